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

QString ProgramFolder(const QString& executableFolder, const QString& toolBuildFolder,
                      const QString& programBuildFolder) {
  const QString here = QFileInfo(executableFolder).canonicalFilePath();
  if (!here.isEmpty() && here == QFileInfo(toolBuildFolder).canonicalFilePath()) {
    return programBuildFolder;
  }
  return executableFolder;
}

QString ProgramFolder() {
  return ProgramFolder(QCoreApplication::applicationDirPath(),
                       QStringLiteral(KOLVEX_BUILD_TOOL_FOLDER),
                       QStringLiteral(KOLVEX_BUILD_PROGRAM_FOLDER));
}

QString FindDataFile(const QString& name, const QString& programFolder) {
  const QDir beside(programFolder);
  const QString portable = beside.filePath(name);
  if (QFileInfo::exists(portable)) return portable;
  const QString installed =
      QDir::cleanPath(beside.filePath(QStringLiteral(KOLVEX_DATA_FROM_BIN "/") + name));
  if (QFileInfo::exists(installed)) return installed;
  return portable;
}

QString FindDataFile(const QString& name) {
  return FindDataFile(name, ProgramFolder());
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

QString SettingsFolder(const QString& executableFolder, const QString& programFolder) {
  if (QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral("Sat.ini"))) &&
      SettingsBesideExecutable(executableFolder)) {
    return executableFolder;
  }
  if (SettingsBesideExecutable(programFolder)) return programFolder;
  return UserConfigFolder();
}

QString DownloadedElementsFolder() {
  const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(kFolderName);
  return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace platform
