// Reading a file that comes from outside the program (element files, Sat.ini, the download
// log): only a regular file is read, opened without waiting on a FIFO or a device, and only up
// to a size the caller sets, so that no file can hold up or exhaust the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Why a file was not read.
enum class ReadRefusal {
  None,
  Missing,
  NoPermission,
  CannotOpen,
  Folder,
  NotRegularFile,  // a FIFO, a socket or a device
  TooBig,
  ReadFailed,
};

struct GuardedRead {
  QByteArray bytes;  // the whole file when read
  ReadRefusal refusal = ReadRefusal::None;
  bool Succeeded() const { return refusal == ReadRefusal::None; }
};

// The bytes of the regular file at path, refused when it holds more than maxBytes, also when
// it grows past them while it is read.
GuardedRead ReadGuardedFile(const QString& path, qint64 maxBytes);

// As ReadGuardedFile, handing the bytes to take a piece at a time instead of holding them
// whole: a large file is read in little memory. A refusal met part-way comes after the pieces
// before it.
ReadRefusal ReadGuardedPieces(const QString& path, qint64 maxBytes,
                              const std::function<void(const QByteArray& piece)>& take);

// A file opened as ReadGuardedPieces opens it, to be read in pieces more than once: each pass
// reads the file that was opened, even when another is put at its path meanwhile.
class GuardedPieces {
 public:
  GuardedPieces(const QString& path, qint64 maxBytes);
  ~GuardedPieces();
  GuardedPieces(const GuardedPieces&) = delete;
  GuardedPieces& operator=(const GuardedPieces&) = delete;

  // The refusal of the opening; None when the file can be read.
  ReadRefusal Refusal() const { return refusal_; }
  // Hands the bytes to take from the file's start, as ReadGuardedPieces does.
  ReadRefusal ReadPass(const std::function<void(const QByteArray& piece)>& take) const;

 private:
  int fd_ = -1;
  qint64 maxBytes_;
  ReadRefusal refusal_ = ReadRefusal::None;
};

// The reason of a refusal as a Czech sentence; shownName is the file's name as the message
// shows it, quoted, and maxBytes the limit the file was read with.
QString RefusalText(ReadRefusal refusal, const QString& shownName, qint64 maxBytes);

}  // namespace platform
