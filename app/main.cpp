// Kolvex, the windowed program: the four windows in their order, then the message loop.
#include <QApplication>

#include "platform/QtDialogs.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/SettingsWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kolvex"));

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
