#include "platform/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

// The windowed program and the command-line tool carry different application names but
// read one Sat.ini, so the folder is named here rather than after the application.
const QString kFolderName = QStringLiteral("kolvex");

}  // namespace

QString FindDataFile(const QString& name, const QString& executableFolder) {
  const QDir beside(executableFolder);
  const QString portable = beside.filePath(name);
  if (QFileInfo::exists(portable)) return portable;
  const QString installed =
      QDir::cleanPath(beside.filePath(QStringLiteral(KOLVEX_DATA_FROM_BIN "/") + name));
  if (QFileInfo::exists(installed)) return installed;
  return portable;
}

QString FindDataFile(const QString& name) {
  return FindDataFile(name, QCoreApplication::applicationDirPath());
}

bool IsSystemFolder(const QString& folder) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  for (const QString& root : {QStringLiteral("/usr"), QStringLiteral("/opt")}) {
    if (path == root || path.startsWith(root + QLatin1Char('/'))) return true;
  }
  return false;
}

bool SettingsBesideExecutable(const QString& executableFolder) {
  if (!QFileInfo(executableFolder).isWritable()) return false;
  return QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral("Sat.ini"))) ||
         !IsSystemFolder(executableFolder);
}

QString UserConfigFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(kFolderName);
}

QString DownloadedElementsFolder() {
  const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(kFolderName);
  return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace platform
