#include "platform/WholeFileWriter.h"

#include <QCoreApplication>
#include <cerrno>

namespace platform {

WholeFileWriter::WholeFileWriter(const QString& path) : file_(path) {}

bool WholeFileWriter::Open() {
  return file_.open(QIODevice::WriteOnly);
}

bool WholeFileWriter::Write(const QByteArray& bytes) {
  errno = 0;
  return file_.write(bytes) == bytes.size() || Failed();
}

bool WholeFileWriter::Commit() {
  errno = 0;
  // commit() does not see a failure while it writes out the buffer (Qt 6.4 renames the short
  // file into place), so the buffer goes out here, where a failure is seen.
  return (file_.flush() && file_.commit()) || Failed();
}

// The failed call's errno, before anything else can change it.
bool WholeFileWriter::Failed() {
  errorNumber_ = errno;
  return false;
}

QString WholeFileWriter::Reason() const {
  if (const QString named = WriteFailureText(errorNumber_); !named.isEmpty()) return named;
  // Qt forgets the cause of a short write and calls it unknown; the system still knows it.
  if (file_.error() == QFileDevice::NoError && errorNumber_ != 0) {
    return qt_error_string(errorNumber_);
  }
  return file_.errorString();
}

QString WriteFailureText(int errorNumber) {
  switch (errorNumber) {
    case 0:
      return QString();
    case ENOSPC:
      return QCoreApplication::translate("WholeFileWriter", "na disku došlo místo");
    case EDQUOT:
      return QCoreApplication::translate("WholeFileWriter", "byla vyčerpána kvóta disku");
    case EFBIG:
      return QCoreApplication::translate("WholeFileWriter",
                                         "soubor by byl větší, než systém dovoluje");
    default:
      return QString();
  }
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
  WholeFileWriter file(path);
  if (!file.Open()) return {FileWriteResult::Failure::Open, file.Reason()};
  if (!file.Write(bytes) || !file.Commit()) return {FileWriteResult::Failure::Write, file.Reason()};
  return {};
}

}  // namespace platform
