// The element reader on text files: which form a content is, and that three-line files give
// exactly the records the calculation run has always made of them.
#include <gtest/gtest.h>

#include <QFile>

#include "ElementTestSupport.h"
#include "platform/TextFile.h"

namespace elements_test {
namespace {

// One element set that the constants below repeat in other forms, so that the format cases differ
// in form and not in content.
const QByteArray kIss =
    "ISS (ZARYA)\r\n"
    "1 25544U 98067A   26150.50000000  .00016717  00000-0  10270-3 0  9006\r\n"
    "2 25544  51.6400 200.0000 0012345  90.0000 270.0000 15.50000000123459\r\n";
// The last digit is the checksum: the digits before it are added up, each minus sign counting as
// 1, and the sum is taken modulo 10. Here that is 116, which gives 6.
const QByteArray kIssLine1 =
    "1 25544U 98067A   26150.50000000  .00016717  00000-0  10270-3 0  9006";
// The digits before the last add up to 99, so the checksum is 9. The reader wants valid checksums
// before it takes nameless lines for a two-line file, so a changed digit needs a new checksum.
const QByteArray kIssLine2 =
    "2 25544  51.6400 200.0000 0012345  90.0000 270.0000 15.50000000123459";
const QByteArray kCsvHeader =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
    "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT\n";
// The same values as in the two lines, written out: day 150.5 of 2026 is noon on 30 May, 0012345
// has an implied leading "0." and 10270-3 means 0.10270e-3, which is 0.0001027.
const QByteArray kCsvIss =
    "ISS (ZARYA),1998-067A,2026-05-30T12:00:00.000000,15.5,0.0012345,51.64,200,90,270,0,U,"
    "25544,900,12345,0.0001027,0.00016717,0\n";
// The raw strings need a delimiter of their own, since the name ends in a parenthesis followed by
// a quote, which would close a plain raw string.
const QByteArray kJsonIss =
    R"j({"OBJECT_NAME":"ISS (ZARYA)","EPOCH":"2026-05-30T12:00:00","MEAN_MOTION":15.5,)j"
    R"j("ECCENTRICITY":0.0012345,"INCLINATION":51.64,"RA_OF_ASC_NODE":200,"ARG_OF_PERICENTER":90,)j"
    R"j("MEAN_ANOMALY":270,"NORAD_CAT_ID":25544,"ELEMENT_SET_NO":900,"BSTAR":0.0001027,)j"
    R"j("MEAN_MOTION_DOT":0.00016717,"MEAN_MOTION_DDOT":0})j";
// The name, the mean elements and the catalogue number sit in different blocks of the message.
const QByteArray kXmlOmm =
    "<omm><body><segment><metadata><OBJECT_NAME>ISS (ZARYA)</OBJECT_NAME></metadata><data>"
    "<meanElements><EPOCH>2026-05-30T12:00:00</EPOCH><MEAN_MOTION>15.5</MEAN_MOTION>"
    "<ECCENTRICITY>0.0012345</ECCENTRICITY><INCLINATION>51.64</INCLINATION>"
    "<RA_OF_ASC_NODE>200</RA_OF_ASC_NODE><ARG_OF_PERICENTER>90</ARG_OF_PERICENTER>"
    "<MEAN_ANOMALY>270</MEAN_ANOMALY></meanElements><tleParameters>"
    "<NORAD_CAT_ID>25544</NORAD_CAT_ID><ELEMENT_SET_NO>900</ELEMENT_SET_NO>"
    "<BSTAR>0.0001027</BSTAR><MEAN_MOTION_DOT>0.00016717</MEAN_MOTION_DOT>"
    "<MEAN_MOTION_DDOT>0</MEAN_MOTION_DDOT></tleParameters></data></segment></body></omm>";

struct FormatCase {
  const char* name;
  QByteArray bytes;
  TElementFormat format;
  QStringList names;
};

class FormatDetection : public ::testing::TestWithParam<FormatCase> {};

// The bytes are passed without a file name, so the content alone decides the form. No error is
// expected in any case, including the empty one.
TEST_P(FormatDetection, ReadsTheFormTheContentHas) {
  const FormatCase& c = GetParam();
  const TElementFile file = ParseElementData(c.bytes);
  EXPECT_EQ(file.format, c.format);
  EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
  QStringList names;
  for (const TElementRecord& record : file.records) names.append(record.name);
  EXPECT_EQ(names, c.names);
}

// A first line that looks like JSON, XML or CSV must not win when element lines follow it, because
// it may be a satellite's name. Text that fits no other form is read in groups of three lines, so
// "just, some, text" becomes one record named "just"; empty content is Unknown.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormatDetection,
    ::testing::Values(
        FormatCase{"ThreeLine", kIss, TElementFormat::Tle, {"ISS (ZARYA)"}},
        FormatCase{"ThreeLineWithLf",
                   QByteArray(kIss).replace("\r\n", "\n"),
                   TElementFormat::Tle,
                   {"ISS (ZARYA)"}},
        FormatCase{"ThreeLineNamedLikeJson",
                   "[ISS]\n" + kIssLine1 + "\n" + kIssLine2 + "\n",
                   TElementFormat::Tle,
                   {"[ISS]"}},
        FormatCase{"ThreeLineNamedLikeXml",
                   "<ISS>\n" + kIssLine1 + "\n" + kIssLine2,
                   TElementFormat::Tle,
                   {"<ISS>"}},
        FormatCase{"ThreeLineNamedLikeCsv",
                   "OBJECT_NAME,EPOCH\n" + kIssLine1 + "\n" + kIssLine2,
                   TElementFormat::Tle,
                   {"OBJECT_NAME,EPOCH"}},
        FormatCase{"BareTwoLine",
                   kIssLine1 + "\r\n" + kIssLine2 + "\r\n",
                   TElementFormat::TwoLine,
                   {"25544"}},
        FormatCase{"TwoLineWithComments",
                   "# verification\n# near earth\n" + kIssLine1 + "\n" + kIssLine2 + "\n",
                   TElementFormat::TwoLine,
                   {"25544"}},
        FormatCase{"OmmCsv", kCsvHeader + kCsvIss, TElementFormat::OmmCsv, {"ISS (ZARYA)"}},
        FormatCase{"OmmCsvWithByteOrderMark",
                   "\xEF\xBB\xBF" + kCsvHeader + kCsvIss,
                   TElementFormat::OmmCsv,
                   {"ISS (ZARYA)"}},
        FormatCase{"OmmJsonArray",
                   "[" + kJsonIss + "," + kJsonIss + "]",
                   TElementFormat::OmmJson,
                   {"ISS (ZARYA)", "ISS (ZARYA)"}},
        FormatCase{"OmmJsonOneRecord", "\n  " + kJsonIss, TElementFormat::OmmJson, {"ISS (ZARYA)"}},
        FormatCase{
            "OmmXmlInNdm",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ndm>" + kXmlOmm + kXmlOmm + "</ndm>",
            TElementFormat::OmmXml,
            {"ISS (ZARYA)", "ISS (ZARYA)"}},
        FormatCase{"OmmXmlAlone", kXmlOmm, TElementFormat::OmmXml, {"ISS (ZARYA)"}},
        FormatCase{"Empty", {}, TElementFormat::Unknown, {}},
        FormatCase{"NoElementLines", "just\nsome\ntext\n", TElementFormat::Tle, {"just"}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// Every record of the real files, bit for bit as the run converts the text it builds.
TEST(ThreeLineFile, GivesTheRecordsTheRunMakes) {
  for (const char* name : {"weather.tle", "stations.tle", "geo.tle", "science.tle"}) {
    SCOPED_TRACE(name);
    const QString path = DataPath(QString::fromLatin1(name));
    const TElementFile file = ReadElementFile(path);
    ASSERT_TRUE(file.error.isEmpty());
    EXPECT_EQ(file.format, TElementFormat::Tle);
    // Dereferenced without a check, as the same path was read without an error just above.
    const QStringList lines = *platform::ReadTextLines(path);
    // Also requires whole groups: 30 lines must give exactly 10 records, with none skipped.
    ASSERT_EQ(file.records.size() * 3, lines.size());
    for (qsizetype k = 0; k < file.records.size(); ++k) {
      QString name = lines.at(3 * k);
      EXPECT_EQ(file.listedNames.at(k), name);
      while (name.endsWith(u' ')) name.chop(1);
      // The listed name keeps its trailing spaces while the record's name loses them, and the
      // conversion below gets the shortened one.
      EXPECT_EQ(file.records.at(k).name, name);
      EXPECT_TRUE(
          SameBits(file.records.at(k).elements,
                   ElementsAsTheRunConverts(name, lines.at(3 * k + 1), lines.at(3 * k + 2))))
          << name.toStdString();
    }
  }
}

// Odd records as the run has them: padded and blank name lines, a last group cut short, a
// line 1 beyond 70 characters, a name line longer than the key.
TEST(ThreeLineFile, KeepsOddRecordsAsTheRunReadsThem) {
  const QString longLine1 = QString::fromLatin1(kIssLine1) + QStringLiteral("  EXTRA COLUMNS");
  const QByteArray bytes = "PADDED NAME     \r\n" + kIssLine1 + "\r\n" + kIssLine2 +
                           "\r\n   \r\n1 1U\r\n2 1\r\n\r\n1 2U\r\n2 2\r\n" +
                           "A NAME LONGER THAN TWENTY CHARACTERS\r\n" + longLine1.toLatin1() +
                           "\r\n" + kIssLine2 + "\r\nLAST\r\n" + kIssLine1;
  const TElementFile file = ParseElementData(bytes);
  ASSERT_EQ(file.format, TElementFormat::Tle);
  // The name made of spaces is listed but gives no record, and the empty name gives neither.
  // Positions in the two lists therefore differ: the long name is listed at index 2 and its record
  // is at index 1.
  EXPECT_EQ(file.listedNames, (QStringList{"PADDED NAME     ", "   ",
                                           "A NAME LONGER THAN TWENTY CHARACTERS", "LAST"}));
  ASSERT_EQ(file.records.size(), 3);
  EXPECT_EQ(file.records[0].name, QStringLiteral("PADDED NAME"));
  EXPECT_EQ(file.records[1].name, QStringLiteral("A NAME LONGER THAN TWENTY CHARACTERS"));
  EXPECT_TRUE(SameBits(
      file.records[1].elements,
      ElementsAsTheRunConverts(file.records[1].name, longLine1, QString::fromLatin1(kIssLine2))));
  EXPECT_EQ(file.records[2].name, QStringLiteral("LAST"));
  EXPECT_TRUE(SameBits(file.records[2].elements,
                       ElementsAsTheRunConverts("LAST", QString::fromLatin1(kIssLine1), {})));
}

// A damaged file's control characters never reach a list, a message or a terminal.
TEST(ThreeLineFile, ShowsControlCharactersInNamesAsQuestionMarks) {
  // The length is given because the name contains a zero byte, where a plain C string would end.
  // The nine bytes include the trailing space, which only the listed name keeps.
  const QByteArray bytes = QByteArray("ISS\x01\tX\x7f\0 ", 9) + "\n" + kIssLine1 + "\n" + kIssLine2;
  const TElementFile file = ParseElementData(bytes);
  ASSERT_EQ(file.records.size(), 1);
  EXPECT_EQ(file.records[0].name, QStringLiteral("ISS??X??"));
  EXPECT_EQ(file.listedNames, QStringList{QStringLiteral("ISS??X?? ")});
  // U+2028 is a line separator and not a control character by category, but it could break a line
  // of output just the same.
  EXPECT_EQ(VisibleText(QStringLiteral("a\u2028b\u0085c")), QStringLiteral("a?b?c"));
}

TEST(ThreeLineFile, BinaryBytesReadAsThreeLineRecordsWithVisibleNames) {
  QByteArray bytes;
  // Since 37 is odd, each run of 256 steps yields every byte value once, so the 4096 bytes hold
  // each value 16 times, in the same order on every run.
  for (int i = 0; i < 4096; ++i) bytes.append(char((i * 37 + 11) % 256));
  const TElementFile file = ParseElementData(bytes);
  EXPECT_EQ(file.format, TElementFormat::Tle);
  EXPECT_TRUE(file.error.isEmpty());
  for (const TElementRecord& record : file.records) {
    for (const QChar c : record.name) EXPECT_NE(c.category(), QChar::Other_Control);
  }
}

// Bare two-line sets (a public service's default) name each set by its catalogue number; the
// element sets are those of the three-line file they were taken from.
TEST(TwoLineFile, NamesEachSetByItsCatalogueNumber) {
  const QStringList lines = *platform::ReadTextLines(DataPath(QStringLiteral("weather.tle")));
  QByteArray bare;
  for (qsizetype k = 0; k < lines.size(); ++k) {
    if (k % 3 != 0) bare += lines.at(k).toLatin1() + "\r\n";
  }
  const TElementFile twoLine = ParseElementData(bare);
  const TElementFile threeLine = ReadElementFile(DataPath(QStringLiteral("weather.tle")));
  ASSERT_EQ(twoLine.format, TElementFormat::TwoLine);
  ASSERT_EQ(twoLine.records.size(), threeLine.records.size());
  for (qsizetype k = 0; k < twoLine.records.size(); ++k) {
    const TSatElements& elements = threeLine.records.at(k).elements;
    // Both files keep the sets in the same order, so record k of one is compared with record k of
    // the other.
    EXPECT_EQ(twoLine.records.at(k).name, QString::fromStdString(elements.CatalogNumber));
    EXPECT_TRUE(SameBits(twoLine.records.at(k).elements, elements));
  }
  EXPECT_EQ(twoLine.listedNames.size(), twoLine.records.size());
}

// Verification files: comment lines, extra columns after line 2, every set read.
TEST(TwoLineFile, ReadsVerificationSetsBetweenComments) {
  const TElementFile file = ReadElementFile(DataPath(QStringLiteral("SGP4-VER.TLE")));
  EXPECT_EQ(file.format, TElementFormat::TwoLine);
  EXPECT_EQ(file.records.size(), 33);
  // The name is the number as text, with its leading zeros.
  EXPECT_EQ(file.records.first().name, QStringLiteral("00005"));

  const TElementFile vectors = ReadElementFile(DataPath(QStringLiteral("str3-vectors.txt")));
  EXPECT_EQ(vectors.format, TElementFormat::TwoLine);
  ASSERT_EQ(vectors.records.size(), 2);
  EXPECT_EQ(vectors.records[0].name, QStringLiteral("88888"));
  EXPECT_EQ(vectors.records[1].name, QStringLiteral("11801"));
}

// A three-line file whose element sets carry bad checksums stays a three-line file.
TEST(TwoLineFile, WantsValidChecksumsToLeaveTheThreeLineReading) {
  QByteArray line1 = kIssLine1;
  // Index 68 is the last of the 69 characters, the checksum. The correct digit is 6, so 0 makes
  // the line invalid while its elements stay as they were.
  line1[68] = '0';
  const TElementFile file = ParseElementData(line1 + "\n" + kIssLine2 + "\n");
  // The same two lines with the right digit are read as TwoLine in the BareTwoLine case, so the
  // checksum alone makes the difference.
  EXPECT_EQ(file.format, TElementFormat::Tle);
}

}  // namespace
}  // namespace elements_test
