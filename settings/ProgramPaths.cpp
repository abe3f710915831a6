#include "settings/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/AppFolders.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"

namespace {

// A shipped file's path where it was found; a file in neither place is not named.
QString ShownDataFile(const QString& name) {
  const QString path = platform::FindDataFile(name);
  return QFileInfo::exists(path) ? QDir::toNativeSeparators(path)
                                 : QCoreApplication::translate("WindowOptions", "nenalezen");
}

}  // namespace

QString HelpPageName() {
  return QCoreApplication::translate("HelpWindow", "Napoveda.htm",
                                     "the help page in this language");
}

QString LinksPageName() {
  return QCoreApplication::translate("LinksPage", "Kolvex.htm", "the links page in this language");
}

QString ProgramPathsText() {
  return QCoreApplication::translate("WindowOptions",
                                     "Nápověda: %1\nOdkazy: %2\nVzorek: %3\nNastavení: %4\n")
      .arg(ShownDataFile(HelpPageName()), ShownDataFile(LinksPageName()),
           ShownDataFile(TSatSettings{}.Soubor), QDir::toNativeSeparators(SettingsFilePath()));
}
