// Kolvex, the windowed program: the four windows in their order, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "platform/AppFolders.h"
#include "platform/QtDialogs.h"
#include "platform/QtTranslation.h"
#include "settings/SettingsFile.h"
#include "ui/HelpWindow.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/SettingsWindow.h"

namespace {

// Where this copy of the program finds its pages, its sample and its settings, for a
// user looking for Sat.ini and for checking an installed tree.
void PrintPaths() {
  const QString lines =
      QStringLiteral("Nápověda: %1\nOdkazy: %2\nVzorek: %3\nNastavení: %4\n")
          .arg(QDir::toNativeSeparators(
                   platform::FindDataFile(QString::fromLatin1(HelpWindow::kFileName))),
               QDir::toNativeSeparators(platform::FindDataFile(QStringLiteral("Kolvex.htm"))),
               QDir::toNativeSeparators(platform::FindDataFile(QStringLiteral("Noaa.tle"))),
               QDir::toNativeSeparators(SettingsFilePath()));
  std::fputs(lines.toUtf8().constData(), stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kolvex"));
  platform::InstallQtTranslation(application);
  // Ties the windows to the installed desktop entry (its icon and name in the panel).
  QGuiApplication::setDesktopFileName(QStringLiteral(KOLVEX_APP_ID));

  // Options other than this one are left to Qt, as they always were.
  QCommandLineParser parser;
  const QCommandLineOption paths(QStringLiteral("paths"),
                                 QStringLiteral("Vypíše, kde program hledá své soubory."));
  parser.addOption(paths);
  parser.parse(QApplication::arguments());
  if (parser.isSet(paths)) {
    PrintPaths();
    return 0;
  }

  platform::QtDialogs dialogs;
  const platform::ScopedDialogs dialogsInstalled(dialogs);

  // The main window first: its creation loads the settings before the others exist.
  TSatMainf mainWindow;
  TSatInfoF infoWindow(&mainWindow);
  CreateSettingsWindow(mainWindow);
  TSatVyslaf announceWindow(&mainWindow);

  // For pictures of the pass window (app/screenshot.sh --pass): the first pass's window
  // opens once the start's run has filled the table.
  if (qEnvironmentVariableIsSet("KOLVEX_SHOW_PASS")) {
    QObject::connect(&mainWindow, &TSatMainf::RunFinished, &mainWindow,
                     &TSatMainf::OpenFirstPassWindow, Qt::SingleShotConnection);
  }

  mainWindow.show();
  // A program started from the desktop comes up as the active one; where no window
  // manager hands out the focus (a bare X server), it takes it itself.
  mainWindow.raise();
  mainWindow.activateWindow();
  return QApplication::exec();
}
