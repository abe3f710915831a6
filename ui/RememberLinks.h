// Keeps what the user gives in a pass window's downlink and uplink fields: in the window's
// settings record and in Sat.ini, as the satellite's own frequencies.
#pragma once

#include <QString>

#include "settings/SatSettings.h"

class PassWindow;

// settings and settingsPath belong to the window that owns the pass window and outlive it.
void RememberLinks(PassWindow& window, TSatSettings& settings, const QString& settingsPath);
