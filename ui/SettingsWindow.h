// The window of the "Nastavení" command, created at start after the about box.
#pragma once

#include <QString>

#include "settings/SettingsFile.h"

class TSatMainf;

// Creates the settings dialog (third of the program's windows); confirming it saves
// to settingsPath, the Sat.ini the main window was loaded from.
void CreateSettingsWindow(TSatMainf& mainWindow, const QString& settingsPath = SettingsFilePath());
// Shows it modally; NastaveniMIClick calls this.
void ShowSettingsWindow(TSatMainf& mainWindow);
