// Sat.ini, the stored form of SatSettings. Loading takes every
// field from the file (defaults for what is missing); saving writes the whole record
// to a new file and puts it in place of the old one only when it is complete.
#pragma once

#include <QString>

// The path of Sat.ini: beside the executable when its folder is writable (a portable
// copy), otherwise in the user's configuration folder (platform::UserConfigFolder()),
// where the first call writes it from the defaults with the installed sample as the
// element file.
QString SettingsFilePath();

// What the second panel of the status line says while announcements are on.
QString AnnouncingPanelText();

// Fills SatSettings from the file; a missing file gives the defaults. The messages for
// an unreadable latitude or longitude go to the installed dialogs, AnnouncingPanelText()
// to the second panel of the installed status line when announcements are on.
void LoadSettings(const QString& path);
void LoadSettings();

// Writes SatSettings to the file. On failure shows an error naming the file, leaves the
// old file as it was and answers false.
bool SaveSettings(const QString& path);
bool SaveSettings();

// Writes only DownlinkMHz into the file, leaving the rest as the file holds it: the pass
// window remembers the frequency without storing what else the record holds in memory
// (a sort chosen by a title click). False as SaveSettings.
bool SaveDownlink(const QString& path);
