#include "platform/GuardedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace platform {
namespace {

ReadRefusal OpenRefusal(int error) {
  if (error == ENOENT || error == ENOTDIR) return ReadRefusal::Missing;
  if (error == EACCES) return ReadRefusal::NoPermission;
  return ReadRefusal::CannotOpen;
}

ReadRefusal KindRefusal(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return ReadRefusal::Folder;
  if (!S_ISREG(status.st_mode)) return ReadRefusal::NotRegularFile;
  return ReadRefusal::None;
}

// Whole megabytes as such, any other size in bytes.
QString SizeText(qint64 bytes) {
  constexpr qint64 kMegabyte = 1 << 20;
  return bytes % kMegabyte == 0 ? QStringLiteral("%1 MB").arg(bytes / kMegabyte)
                                : QStringLiteral("%1 B").arg(bytes);
}

}  // namespace

GuardedPieces::GuardedPieces(const QString& path, qint64 maxBytes) : maxBytes_(maxBytes) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer that may never come.
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    refusal_ = OpenRefusal(errno);
    return;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    refusal_ = ReadRefusal::CannotOpen;
  } else if (const ReadRefusal kind = KindRefusal(status); kind != ReadRefusal::None) {
    refusal_ = kind;
  } else if (status.st_size > maxBytes) {
    refusal_ = ReadRefusal::TooBig;
  }
}

GuardedPieces::~GuardedPieces() {
  if (fd_ >= 0) ::close(fd_);
}

ReadRefusal GuardedPieces::ReadPass(
    const std::function<void(const QByteArray& piece)>& take) const {
  if (refusal_ != ReadRefusal::None) return refusal_;
  if (::lseek(fd_, 0, SEEK_SET) != 0) return ReadRefusal::ReadFailed;
  // The file may grow while it is read: read in pieces up to the limit.
  constexpr qsizetype kPieceBytes = 1 << 20;
  QByteArray piece(kPieceBytes, Qt::Uninitialized);
  qint64 read = 0;
  for (;;) {
    const ssize_t got = ::read(fd_, piece.data(), std::size_t(kPieceBytes));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadRefusal::ReadFailed;
    if (got == 0) return ReadRefusal::None;
    read += got;
    if (read > maxBytes_) return ReadRefusal::TooBig;
    take(got == kPieceBytes ? piece : piece.first(got));
  }
}

ReadRefusal ReadGuardedPieces(const QString& path, qint64 maxBytes,
                              const std::function<void(const QByteArray& piece)>& take) {
  return GuardedPieces(path, maxBytes).ReadPass(take);
}

GuardedRead ReadGuardedFile(const QString& path, qint64 maxBytes) {
  GuardedRead read;
  read.refusal = ReadGuardedPieces(path, maxBytes, [&read, &path](const QByteArray& piece) {
    // One allocation for a file that does not grow while it is read.
    if (read.bytes.isEmpty()) read.bytes.reserve(qsizetype(QFileInfo(path).size()));
    read.bytes += piece;
  });
  if (!read.Succeeded()) read.bytes.clear();
  return read;
}

QString RefusalText(ReadRefusal refusal, const QString& shownName, qint64 maxBytes) {
  switch (refusal) {
    case ReadRefusal::None:
      break;
    case ReadRefusal::Missing:
      return QCoreApplication::translate("GuardedRead", "Soubor %1 neexistuje.").arg(shownName);
    case ReadRefusal::NoPermission:
      return QCoreApplication::translate("GuardedRead",
                                         "Soubor %1 nelze otevřít: chybí oprávnění ke čtení.")
          .arg(shownName);
    case ReadRefusal::CannotOpen:
      return QCoreApplication::translate("GuardedRead", "Soubor %1 nelze otevřít.").arg(shownName);
    case ReadRefusal::Folder:
      return QCoreApplication::translate("GuardedRead", "%1 je složka, ne soubor.").arg(shownName);
    case ReadRefusal::NotRegularFile:
      return QCoreApplication::translate(
                 "GuardedRead", "%1 není obyčejný soubor (je to roura, soket nebo zařízení).")
          .arg(shownName);
    case ReadRefusal::TooBig:
      return QCoreApplication::translate("GuardedRead", "Soubor %1 je větší než %2.")
          .arg(shownName, SizeText(maxBytes));
    case ReadRefusal::ReadFailed:
      return QCoreApplication::translate("GuardedRead", "Soubor %1 nelze přečíst.").arg(shownName);
  }
  return QString();
}

}  // namespace platform
