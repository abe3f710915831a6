#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/TextFile.h"
#include "tests/FileSizeLimit.h"

namespace {

using platform::DecodeText;
using platform::DecodeWindows1250;
using platform::ReadTextLines;
using platform::SplitLines;
using platform::WriteTextFile;

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(TextFile, LinesEndAtLineFeedOrCarriageReturnLineFeed) {
  struct Case {
    const char* name;
    QString text;
    QStringList lines;
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
      {"no line end at the end", "a\r\nb", {"a", "b"}},
      {"empty lines kept", "\n\r\na\n\n", {"", "", "a", ""}},
      {"CR without LF stays in the line", "a\rb\n", {"a\rb"}},
      {"CR CR LF drops one CR", "a\r\r\n", {"a\r"}},
      {"trailing blanks kept", "ISS (ZARYA)   \r\n", {"ISS (ZARYA)   "}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.name;
}

TEST(TextFile, ValidUtf8IsReadAsUtf8) {
  EXPECT_EQ(DecodeText(QByteArray("T\xC5\x99inec")), QString::fromUtf8("Třinec"));
  EXPECT_EQ(DecodeText(QByteArray("\xEF\xBB\xBFMisto")), "Misto") << "byte-order mark dropped";
  EXPECT_EQ(DecodeText(QByteArray("plain ASCII")), "plain ASCII");
}

TEST(TextFile, InvalidUtf8IsReadAsWindows1250) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"Czech letters", QByteArray("T\xF8inec \x8A\x9E\xEC"), QString::fromUtf8("Třinec Šžě")},
      {"one stray byte in UTF-8 text", QByteArray("\xC5\x99 \xF8"), QString::fromUtf8("Ĺ™ ř")},
      {"overlong UTF-8 form", QByteArray("\xC0\x80"), QString::fromUtf8("Ŕ€")},
      {"UTF-8 cut short", QByteArray("\xC5"), QString::fromUtf8("Ĺ")},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.name;
}

// Bytes of code page 1250 for the letters of Czech, Slovak, Hungarian and Polish,
// taken from the published code page table.
TEST(TextFile, Windows1250LettersMatchTheCodePage) {
  struct Case {
    unsigned char byte;
    char16_t letter;
  };
  const Case cases[] = {
      {0xEC, u'ě'}, {0x9A, u'š'}, {0xE8, u'č'}, {0xF8, u'ř'},      {0x9E, u'ž'}, {0xFD, u'ý'},
      {0xE1, u'á'}, {0xED, u'í'}, {0xE9, u'é'}, {0xFA, u'ú'},      {0xF9, u'ů'}, {0x9D, u'ť'},
      {0xEF, u'ď'}, {0xF2, u'ň'}, {0xCC, u'Ě'}, {0x8A, u'Š'},      {0xC8, u'Č'}, {0xD8, u'Ř'},
      {0x8E, u'Ž'}, {0xDD, u'Ý'}, {0xC1, u'Á'}, {0xCD, u'Í'},      {0xC9, u'É'}, {0xDA, u'Ú'},
      {0xD9, u'Ů'}, {0x8D, u'Ť'}, {0xCF, u'Ď'}, {0xD2, u'Ň'},      {0xBE, u'ľ'}, {0xE5, u'ĺ'},
      {0xE0, u'ŕ'}, {0xBC, u'Ľ'}, {0xC5, u'Ĺ'}, {0xC0, u'Ŕ'},      {0xF6, u'ö'}, {0xFC, u'ü'},
      {0xF5, u'ő'}, {0xFB, u'ű'}, {0xB9, u'ą'}, {0xB3, u'ł'},      {0x9C, u'ś'}, {0x9F, u'ź'},
      {0xBF, u'ż'}, {0xA3, u'Ł'}, {0x80, u'€'}, {0xA0, u'\u00A0'},
  };
  for (const Case& c : cases) {
    const QString decoded = DecodeWindows1250(QByteArray(1, static_cast<char>(c.byte)));
    EXPECT_EQ(decoded, QString(QChar(c.letter))) << "byte 0x" << std::hex << int(c.byte);
  }
}

TEST(TextFile, Windows1250AgreesWithTheSystemCodecWhereItKnowsTheCodePage) {
  QStringDecoder system("windows-1250");
  if (!system.isValid()) GTEST_SKIP() << "Qt was built without a Windows-1250 codec";
  for (int byte = 0; byte < 256; ++byte) {
    const QByteArray one(1, static_cast<char>(byte));
    const QString expected = system(one);
    // The code page leaves five bytes undefined; the system codec marks them.
    if (expected == QString(QChar::ReplacementCharacter)) continue;
    EXPECT_EQ(DecodeWindows1250(one), expected) << "byte " << byte;
  }
}

TEST(TextFile, RealElementFileWithCrLfReadsWithoutCarriageReturns) {
  const auto lines = ReadTextLines(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"));
  ASSERT_TRUE(lines.has_value());
  ASSERT_GE(lines->size(), 3);
  EXPECT_EQ(lines->size() % 3, 0);
  for (const QString& line : *lines)
    ASSERT_FALSE(line.contains(QLatin1Char('\r'))) << line.toStdString();
  EXPECT_TRUE(lines->at(1).startsWith("1 ")) << lines->at(1).toStdString();
  EXPECT_TRUE(lines->at(2).startsWith("2 ")) << lines->at(2).toStdString();
  EXPECT_EQ(lines->at(1).size(), 69);
}

// The lines of bytes handed over in two pieces, cut anywhere, decoded line by line.
QStringList LinesInPieces(const QByteArray& bytes, qsizetype cut) {
  QList<QByteArray> raw;
  platform::LineSplitter splitter([&raw](QByteArrayView line) { raw.append(line.toByteArray()); });
  splitter.Add(QByteArrayView(bytes).first(cut));
  splitter.Add(QByteArrayView(bytes).sliced(cut));
  splitter.Finish();
  const bool utf8 = std::all_of(raw.begin(), raw.end(),
                                [](const QByteArray& line) { return platform::IsUtf8Line(line); });
  QStringList lines;
  for (const QByteArray& line : raw)
    lines.append(platform::DecodeLine(line, utf8, lines.isEmpty()));
  return lines;
}

TEST(TextFile, LinesReadInPiecesAreTheLinesOfTheWholeText) {
  const QByteArray cases[] = {
      "",
      "one",
      "one\n",
      "one\r\ntwo\r\n",
      "\n\n\r\n",
      "last line keeps its CR\r",
      "\xEF\xBB\xBFmark only at the start\n\xEF\xBB\xBFstays here\n",
      "P\xC5\x99\xC3\xAD"
      "bram UTF-8\r\n",
      "P\xF8\xED"
      "bram 1250\r\nvalid line\n",
      "cut \xC5\n\x99 sequence\n",
  };
  for (const QByteArray& bytes : cases) {
    const QStringList whole = SplitLines(DecodeText(bytes));
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
      EXPECT_EQ(LinesInPieces(bytes, cut), whole) << bytes.toStdString() << " cut at " << cut;
    }
  }
}

TEST(TextFile, MissingFileReadsAsNothing) {
  EXPECT_FALSE(ReadTextLines(QStringLiteral(KOLVEX_TEST_DATA "/no-such-file.tle")).has_value());
}

TEST(TextFile, WritingStoresUtf8AndReplacesTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("out.txt");
  WriteBytes(path, "old content that is longer than the new one\n");
  ASSERT_TRUE(WriteTextFile(path, QString::fromUtf8("Třinec\r\n")));
  EXPECT_EQ(ReadBytes(path), QByteArray("T\xC5\x99inec\r\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"out.txt"}))
      << "no temporary file left behind";
}

TEST(TextFile, WriteThatRunsOutOfSpaceLeavesTheOldFileByteForByte) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("out.txt");
  const QByteArray old = "the previous table\r\n";
  WriteBytes(path, old);
  bool written = true;
  {
    const FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    written = WriteTextFile(path, QString(4096, QLatin1Char('x')));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"out.txt"}))
      << "no temporary file left behind";
}

TEST(TextFile, WritingIntoAMissingFolderFailsAndCreatesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_FALSE(WriteTextFile(dir.filePath("missing/out.txt"), "x"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
