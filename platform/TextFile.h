// Text files, for every reader and writer in the program (element files, Sat.ini, the
// output file). A line ends at LF or at CR LF, and the CR is not part of it. A file
// whose bytes are valid UTF-8 is UTF-8; any other was written on Windows and is
// Windows-1250. Written files are UTF-8, put in place whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped),
// Windows-1250 otherwise; one character per byte in that case.
QString DecodeText(const QByteArray& bytes);

// The Windows-1250 reading of bytes, for files whose UTF-8 is known to be invalid.
QString DecodeWindows1250(QByteArrayView bytes);

// Lines of a text; the end of the last line needs no line end.
QStringList SplitLines(const QString& text);

// Splits bytes handed over a piece at a time into the lines SplitLines gives of their text, so
// that a large file is read without holding it: each line's bytes go to take once its end is
// read, the last one at Finish.
class LineSplitter {
 public:
  explicit LineSplitter(std::function<void(QByteArrayView line)> take) : take_(std::move(take)) {}
  void Add(QByteArrayView piece);
  void Finish();

 private:
  std::function<void(QByteArrayView line)> take_;
  QByteArray partial_;
};

// Whether a line's bytes are valid UTF-8. A line end never falls inside a character, so bytes
// are valid UTF-8 exactly when each of their lines is.
bool IsUtf8Line(QByteArrayView line);

// A line's text as DecodeText reads the whole file: utf8 tells whether every line of the file
// is valid UTF-8; the first line loses its byte-order mark.
QString DecodeLine(QByteArrayView line, bool utf8, bool first);

// Far more than any text file of the program holds; a bigger one is not read.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// The lines of a file, or nothing when it cannot be opened or read, or is no regular file
// (a folder, a FIFO, a device) or holds more than kMaxTextFileBytes.
std::optional<QStringList> ReadTextLines(const QString& path);

// Writes the text as UTF-8, whole or not at all (WriteWholeFile); on failure path keeps what
// it held and the answer is false.
bool WriteTextFile(const QString& path, const QString& text);

}  // namespace platform
