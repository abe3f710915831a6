// The window of the "Nastavení" command, created at start after the about box.
#pragma once

class TSatMainf;

// Creates the settings window (third of the program's windows).
void CreateSettingsWindow(TSatMainf& mainWindow);
// Shows it modally; NastaveniMIClick calls this.
void ShowSettingsWindow(TSatMainf& mainWindow);
