// Sat.ini, the stored form of the settings record. Loading takes every
// field from the file (defaults for what is missing); saving writes the whole record
// to a new file and puts it in place of the old one only when it is complete.
#pragma once

#include <QString>

#include "settings/SatSettings.h"

// The path of Sat.ini, the same for the program and the tool (platform::SettingsFolder):
// beside the program in a portable copy, otherwise in the user's configuration folder
// (platform::UserConfigFolder()), where the first call writes it from the defaults with the
// installed sample as the element file and its satellites selected.
QString SettingsFilePath();

// Where SettingsFilePath() is, without writing anything there.
QString SettingsFileLocation();
// A file named in the Sat.ini at settingsPath (Soubor of Druzice or of Tisk) as the program
// opens it: a relative name is taken from the folder of Sat.ini, never from the folder the
// program was started in. An empty name stays empty.
QString FileBesideSettings(const QString& settingsPath, const QString& name);

// A first start, before there is any Sat.ini: every satellite of the element file selected,
// so that the first "Výpočet" gives a table instead of asking what to compute.
void SelectEverySatellite(TSatSettings& settings, const QString& elementFile);

// A loaded record with the text it puts in the status line's second panel.
struct TLoadedSettings {
  TSatSettings settings;
  QString announcing;  // AnnouncingText of its Ohlasovat
};

// The record of the file, each field read over base (a missing file gives base as it is,
// the defaults unless the caller says otherwise: a font style the file does not give stays
// base's). The messages for an unreadable latitude or longitude, and for a Pasmo that names no
// zone (the times then follow CasPasmo), go to the installed dialogs, and one message each for a
// file that is there but cannot be read (a FIFO, a folder, one over
// platform::kMaxTextFileBytes: the defaults) and for the values outside their ranges
// (SettingRanges.h: the defaults instead, a park brought within the rotator's limits).
TLoadedSettings LoadSettings(const QString& path, TSatSettings base = {});

// Only Jazyk of the file, before anything is shown in a language: nothing is reported, and a
// file that cannot be read gives the empty text (follow the locale).
QString ReadLanguageSetting(const QString& path);

// Writes the record to the file, keeping whatever else it holds. On failure shows an error naming
// the file, leaves the old file as it was and answers false. A file that is there but cannot be
// read is never written, as it would lose everything the save does not write: the error says why.
bool SaveSettings(const QString& path, const TSatSettings& settings);

// Writes only the downlink frequency into the file, leaving the rest as the file holds it: the
// pass window remembers the frequency without storing what else the record holds in memory
// (a sort chosen by a title click). False as SaveSettings.
bool SaveDownlink(const QString& path, double megahertz);

// Writes only the element file's name into the file, as SaveDownlink: a download keeps the
// path of the file it wrote.
bool SaveElementFile(const QString& path, const QString& elementFile);

// Writes only one satellite's own frequencies into the file, as SaveDownlink.
bool SaveLinkFrequencies(const QString& path, const QString& name, const LinkFrequencies& links);

// Writes only the observer's place, zone and horizon, as SaveDownlink: a place chosen from the
// saved ones.
bool SaveObserver(const QString& path, const TSatSettings& settings);

// Writes only the answer to whether the program stays in the tray, as SaveDownlink.
bool SaveTrayChoice(const QString& path, std::int32_t lista);
