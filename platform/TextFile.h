// Text files, for every reader and writer in the program (element files, Sat.ini, the
// output file). A line ends at LF or at CR LF, and the CR is not part of it. A file
// whose bytes are valid UTF-8 is UTF-8; any other was written on Windows and is
// Windows-1250. Written files are UTF-8, put in place whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace platform {

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped),
// Windows-1250 otherwise; one character per byte in that case.
QString DecodeText(const QByteArray& bytes);

// The Windows-1250 reading of bytes, for files whose UTF-8 is known to be invalid.
QString DecodeWindows1250(const QByteArray& bytes);

// Lines of a text; the end of the last line needs no line end.
QStringList SplitLines(const QString& text);

// Far more than any text file of the program holds; a bigger one is not read.
inline constexpr qint64 kMaxTextFileBytes = 64LL * 1024 * 1024;

// The lines of a file, or nothing when it cannot be opened or read, or is no regular file
// (a folder, a FIFO, a device) or holds more than kMaxTextFileBytes.
std::optional<QStringList> ReadTextLines(const QString& path);

// Writes the text as UTF-8, whole or not at all (WriteWholeFile); on failure path keeps what
// it held and the answer is false.
bool WriteTextFile(const QString& path, const QString& text);

// Hands out the lines of a file one at a time; past the end it gives empty lines,
// as reading past the end of a text file does.
class TextLineReader {
 public:
  explicit TextLineReader(QStringList lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  QString ReadLine() { return AtEnd() ? QString() : lines_.at(next_++); }

 private:
  QStringList lines_;
  qsizetype next_ = 0;
};

}  // namespace platform
