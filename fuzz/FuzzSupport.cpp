#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "vypocet/TableSort.h"

namespace fuzz {

void CountingDialogs::ShowMessage(const QString& text) {
  ++messages;
  lastMessage = text;
}

bool CountingDialogs::AskYesNo(const QString&) {
  ++questions;
  return false;
}

bool CountingDialogs::InputQuery(const QString&, const QString&, QString& value) {
  if (inputAnswers.isEmpty()) return false;
  value = inputAnswers.takeFirst();
  return true;
}

void QuietHost::SortTable() {
  // The sorting reports through the installed dialogs; the host collects those too.
  CountingDialogs dialogs;
  const platform::ScopedDialogs use(dialogs);
  SortTableLines(lines, TSortMode::Display);
  if (dialogs.messages > 0) messages.append(dialogs.lastMessage);
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken property: %s\n", property);
  std::abort();
}

QString BytesToText(const std::uint8_t* data, std::size_t size) {
  return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString WriteTempFile(const QString& name, const std::uint8_t* data, std::size_t size) {
  // One folder for the process's life; removed when it ends normally.
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kolvex-fuzz-XXXXXX"));
  Check(folder.isValid(), "a temporary folder can be made");
  const QString path = folder.filePath(name);
  QFile file(path);
  Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the temporary file opens");
  Check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
        "the temporary file takes every byte");
  file.close();
  return path;
}

QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace fuzz
