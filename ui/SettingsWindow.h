// The window of the "Nastavení" command, created at start after the about box.
#pragma once

#include <QString>

#include "settings/SatNastaveni.h"
#include "settings/SettingsFile.h"

class QWidget;

// Creates the settings dialog (third of the program's windows), owned by owner; confirming it
// saves to settingsPath, the Sat.ini the main window was loaded from. host is what the dialog
// changes in the main window.
void CreateSettingsWindow(QWidget& owner, SettingsDialogHost& host,
                          const QString& settingsPath = SettingsFilePath());
// Shows owner's settings dialog modally, created first if it is not there yet.
void ShowSettingsWindow(QWidget& owner, SettingsDialogHost& host);
