#include "platform/WholeFileWriter.h"

namespace platform {

WholeFileWriter::WholeFileWriter(const QString& path) : file_(path) {}

bool WholeFileWriter::Open() {
  return file_.open(QIODevice::WriteOnly);
}

bool WholeFileWriter::Write(const QByteArray& bytes) {
  return file_.write(bytes) == bytes.size();
}

bool WholeFileWriter::Commit() {
  // commit() does not see a failure while it writes out the buffer (Qt 6.4 renames the short
  // file into place), so the buffer goes out here, where a failure is seen.
  return file_.flush() && file_.commit();
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
  WholeFileWriter file(path);
  if (!file.Open()) return {FileWriteResult::Failure::Open, file.Reason()};
  if (!file.Write(bytes) || !file.Commit()) return {FileWriteResult::Failure::Write, file.Reason()};
  return {};
}

}  // namespace platform
