// The window of the "Nastavení" command, created at start after the about box.
#pragma once

#include <optional>

#include "nastaveni/SatNastaveni.h"
#include "settings/SatSettings.h"

class QWidget;

// Creates the settings dialog (third of the program's windows), owned by owner; host is what
// the dialog changes in the main window at once.
void CreateSettingsWindow(QWidget& owner, SettingsDialogHost& host);
// Shows owner's settings dialog modally over current, created first if it is not there yet;
// the edited copy when confirmed.
std::optional<TSatSettings> ShowSettingsWindow(QWidget& owner, SettingsDialogHost& host,
                                               const TSatSettings& current);
