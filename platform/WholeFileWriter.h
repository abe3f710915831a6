// Files put in place whole or not at all: the bytes go to a new file beside the target, which
// replaces the target only once every byte is on disk. On any failure the target keeps what it
// held, and a file the user made read-only is not replaced.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace platform {

// How writing a file whole ended.
struct FileWriteResult {
  enum class Failure {
    None,
    Open,   // the new file could not be made: a folder missing, no permission, a read-only file
    Write,  // writing it or putting it in place failed: a full disk, a size limit
  };
  Failure failure = Failure::None;
  QString reason;  // why, naming the cause (WriteFailureText)
  bool Succeeded() const { return failure == Failure::None; }
};

// A file written in pieces as they come (a download) and put in place by Commit(); dropped,
// with the target untouched, unless committed.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(const QString& path);
  bool Open();
  bool Write(const QByteArray& bytes);
  bool Commit();
  // Why the last call failed, naming the cause.
  QString Reason() const;

 private:
  bool Failed();

  QSaveFile file_;
  int errorNumber_ = 0;  // errno of the failed write; 0 when none failed
};

// A full disk, a spent quota or the size limit, the causes of a failed write Qt loses (it says
// "Unknown error"), in Czech words of their own; an empty text for any other errorNumber.
QString WriteFailureText(int errorNumber);

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
