// Kolvex, the windowed program: the four windows in their order, then the message loop.
#include <QApplication>

#include "platform/QtDialogs.h"
#include "platform/QtTranslation.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/SettingsWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kolvex"));
  platform::InstallQtTranslation(application);

  platform::QtDialogs dialogs;
  const platform::ScopedDialogs dialogsInstalled(dialogs);

  // The main window first: its creation loads the settings before the others exist.
  TSatMainf mainWindow;
  TSatInfoF infoWindow(&mainWindow);
  CreateSettingsWindow(mainWindow);
  TSatVyslaf announceWindow(&mainWindow);

  mainWindow.show();
  // A program started from the desktop comes up as the active one; where no window
  // manager hands out the focus (a bare X server), it takes it itself.
  mainWindow.raise();
  mainWindow.activateWindow();
  return QApplication::exec();
}
