#include "platform/TextFile.h"

#include <QStringDecoder>
#include <array>

#include "platform/GuardedRead.h"
#include "platform/WholeFileWriter.h"

namespace platform {
namespace {

// Code page 1250 from 0x80 to 0xFF; the five bytes the code page leaves undefined
// keep their own value, so every byte stays one character.
constexpr std::array<char16_t, 128> kWindows1250High = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr char16_t kByteOrderMark = 0xFEFF;

}  // namespace

QString DecodeWindows1250(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = QChar(byte < 0x80 ? char16_t(byte) : kWindows1250High[byte - 0x80]);
  }
  return text;
}

QString DecodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) return DecodeWindows1250(bytes);
  if (text.startsWith(QChar(kByteOrderMark))) text.remove(0, 1);
  return text;
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) {
      lines.append(text.mid(start));
      break;
    }
    const bool crlf = end > start && text.at(end - 1) == QLatin1Char('\r');
    lines.append(text.mid(start, end - start - (crlf ? 1 : 0)));
    start = end + 1;
  }
  return lines;
}

void LineSplitter::Add(QByteArrayView piece) {
  while (!piece.isEmpty()) {
    const qsizetype end = piece.indexOf('\n');
    if (end < 0) {
      partial_.append(piece);
      return;
    }
    QByteArrayView line = piece.first(end);
    if (!partial_.isEmpty()) {
      partial_.append(line);
      line = partial_;
    }
    if (line.endsWith('\r')) line.chop(1);
    take_(line);
    partial_.clear();
    piece = piece.sliced(end + 1);
  }
}

void LineSplitter::Finish() {
  // As in SplitLines, text after the last line end is a line, nothing after it is none.
  if (!partial_.isEmpty()) take_(partial_);
  partial_.clear();
}

bool IsUtf8Line(QByteArrayView line) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(line);
  return !utf8.hasError();
}

QString DecodeLine(QByteArrayView line, bool utf8, bool first) {
  if (!utf8) return DecodeWindows1250(line);
  // A byte-order mark is text anywhere but at the start of the file.
  QStringDecoder decoder(QStringDecoder::Utf8, first ? QStringDecoder::Flag::Stateless
                                                     : QStringDecoder::Flag::Stateless |
                                                           QStringDecoder::Flag::ConvertInitialBom);
  QString text = decoder(line);
  if (first && text.startsWith(QChar(kByteOrderMark))) text.remove(0, 1);
  return text;
}

std::optional<QStringList> ReadTextLines(const QString& path) {
  const GuardedRead read = ReadGuardedFile(path, kMaxTextFileBytes);
  if (!read.Succeeded()) return std::nullopt;
  return SplitLines(DecodeText(read.bytes));
}

bool WriteTextFile(const QString& path, const QString& text) {
  return WriteWholeFile(path, text.toUtf8()).Succeeded();
}

}  // namespace platform
