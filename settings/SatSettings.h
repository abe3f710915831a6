// The settings record of the program: the observer's place, the interval to compute, the
// options, the ordering of the pass table, the table font, the element file, the selected
// satellites and the output file name. It is a value: the main window owns the current one and
// hands it, or a copy, to the run, the sorting, the settings dialog and the announcements; the
// command-line tool builds its own. Sat.ini is its stored form (SettingsFile.h).
// The record checks nothing itself: loading Sat.ini keeps each number within its range
// (SettingRanges.h).
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "settings/Places.h"

// The table font as the core knows it; the windows turn it into a QFont.
struct FontRecord {
  QString face = QStringLiteral("Courier New");
  int points = 10;
  bool bold = false;
  bool italic = false;
};

// Output parameters of the "Tisk" command.
struct TParTisk {
  QString Soubor = QStringLiteral("sat.txt");  // output file name, any length
};

// A satellite's own downlink and uplink frequencies, MHz; 0 for none.
struct LinkFrequencies {
  double DownlinkMHz = 0;
  double UplinkMHz = 0;
  bool operator==(const LinkFrequencies&) const = default;
};

// The station that works a pass: where rotctld and rigctld listen, what the rotator can turn to
// and how it is driven. Stored in the section Stanice, written only once it differs from these
// defaults, so that a file without it reads and saves as it always did.
struct TStanice {
  QString RotctldHost = QStringLiteral("127.0.0.1");
  std::int32_t RotctldPort = 4533;
  QString RigctldHost = QStringLiteral("127.0.0.1");
  std::int32_t RigctldPort = 4532;
  double AzimutMin = 0;         // degrees; the rotator's azimuth range, -180..450
  double AzimutMax = 360;       // degrees
  double ElevaceMin = 0;        // degrees
  double ElevaceMax = 90;       // degrees; up to 180 for a rotator that can flip
  bool Flip = false;            // a pass may be worked at azimuth + 180 and elevation 180 - el
  double Tolerance = 1;         // degrees the target moves before it is sent again
  std::int32_t Predstih = 120;  // seconds before the rise the antenna goes to the rise azimuth
  bool Parkovat = true;         // after the set, turn to the park position; else stay
  double ParkAzimut = 0;        // degrees
  double ParkElevace = 0;       // degrees
  double KrokHz = 10;           // a dial is retuned once the Doppler moved it more than this

  bool operator==(const TStanice&) const = default;
};

// Alarms before a pass: a desktop notification at the lead time and a command at the alarm, the
// rise (AOS) and the set (LOS). Stored in the section Alarmy, written only once it differs from
// these defaults, so that a file without it reads and saves as it always did.
struct TAlarmy {
  // Alarms for every qualifying pass. Off unless the user turns them on, so that a program
  // updated in place announces nothing it did not before; a pass marked on its own alarms anyway.
  bool Zapnuto = false;
  std::int32_t Predstih = 5;     // minutes before the rise; 0 turns alarms off, marks included
  double ElevaceMin = 0;         // degrees; the lowest culmination worth an alarm
  bool JenViditelne = false;     // only passes an observer can see
  bool JenOznacene = false;      // only passes marked in the table, else every selected satellite's
  QStringList Prikaz;            // program and its arguments, each on its own; empty for none
  bool PrikazPriAlarmu = false;  // the command runs at the alarm too, not only at AOS and LOS
  // Closing the main window while alarms are on: 0 asks, 1 keeps running in the tray, 2 quits.
  std::int32_t Lista = 0;

  bool operator==(const TAlarmy&) const = default;
};

// MinPodil of a first start and of a file without the key, percent.
constexpr std::int32_t kMinPodilDefault = 50;

// Field names are the keys of Sat.ini; the defaults are those of a first start.
struct TSatSettings {
  QString Misto = QStringLiteral("Trinec");  // place name, at most 16 characters
  double Sirka = 49.661;                     // latitude magnitude, degrees 0..90
  std::uint16_t SirkaSJ = 0;                 // 0 north, 1 south
  double Delka = 18.678;                     // longitude magnitude, degrees 0..180
  std::uint16_t DelkaVZ = 0;                 // 0 east, 1 west
  std::int32_t NadmVyska = 350;              // height above sea level, metres 0..8000
  std::int32_t CasPasmo = 1;                 // local time = GMT + CasPasmo hours, -12..12
  // The named time zone (IANA, "Europe/Prague") whose offset at each instant gives the local
  // times, as the user wrote it (ZoneIdFor reads it); empty, or a name of no zone: CasPasmo's
  // whole hours, which loading the file announces. Stored as Pasmo only once set.
  QString Pasmo;

  std::int32_t PocDen_den = 12;     // start date, day 1..31 (local time)
  std::int32_t PocDen_mesic = 10;   // start date, month 1..12
  std::int32_t PocDen_rok = 1999;   // start date, year with all its digits
  std::int32_t Pochod_hodina = 18;  // start time, hour 0..23
  std::int32_t Pochod_minuta = 55;  // start time, minute 0..59
  std::int32_t DelkaDnu = 1;        // interval, whole days 0..30
  std::int32_t DelkaHodin = 0;      // interval, further hours 0..500
  std::int32_t PresnostCasu = 120;  // time precision, seconds (the dialog gives 1..100)
  std::int32_t Obzor = 5;           // horizon elevation, degrees 0..80
  // Sample every scan instant, even where a satellite cannot be up: slower, the same table.
  // Stored in the section Cas only once set.
  bool KazdyKrok = false;

  bool Vypocet = false;    // run the calculation once after start
  bool Tisk = true;        // offer the output file after a complete run with passes
  bool Ohlasovat = false;  // announce rises
  bool Cas = true;         // take the zone, start date and time from the clock at start
  // The interface's language from the next start: "cs" or "en"; empty follows the locale.
  // Stored in the section Ruzne only once set.
  QString Jazyk;

  // The satellite's name as 0 the first sort key, 1 the second, 2 not a key (with TrideniPol 0
  // the table is in plain rise order, and the announcements select the risen line).
  std::int32_t TrideniSat = 0;
  // Ordered by 0 rise, 1 set, 2 maximum elevation, kTrideniPolHighestFirst the maximum elevation
  // highest first (chosen in the table).
  std::int32_t TrideniPol = 0;

  FontRecord TableFont;  // font of the pass table and its header

  // Element file. Kept whole: paths here are often longer than the 60 characters older
  // settings files allowed, and a cut path names a file that is not there.
  QString Soubor = QStringLiteral("Noaa.tle");
  // Where the element file is downloaded from (http or https); empty when nowhere.
  QString Zdroj;
  // A download replaces the element file only with at least this many element sets, in percent
  // of the file's (0..100). Stored as MinPodil in the section Druzice once it differs from 50.
  std::int32_t MinPodil = kMinPodilDefault;
  // Selected satellites in computing order, each by its name.
  QStringList Druzice;
  TParTisk ParTisk;

  // The settings dialog's size as the user left it, pixels; 0 keeps the designed size.
  std::int32_t NastaveniSirka = 0;
  std::int32_t NastaveniVyska = 0;
  // Downlink frequency whose Doppler shift the pass window shows, MHz; 0 for none.
  // Stored as Downlink in the section Prelet.
  // The last one given is the default of satellites without their own.
  double DownlinkMHz = 0;
  // Each satellite's own frequencies by its name, stored in the section Kmitocty.
  QMap<QString, LinkFrequencies> Kmitocty;
  TStanice Stanice;
  TAlarmy Alarmy;
  // The saved places, stored in the section Mista only once there are any.
  QList<TMisto> Mista;
};

// What a pass window of the satellite starts from: its own frequencies, else the default
// downlink and no uplink.
LinkFrequencies LinkFrequenciesOf(const QMap<QString, LinkFrequencies>& own,
                                  double defaultDownlinkMHz, const QString& name);

// TrideniPol: the maximum elevation, highest first, equal ones in time order.
constexpr std::int32_t kTrideniPolHighestFirst = 3;

// Limit on the place name that loading and the dialog keep.
constexpr int kMistoMaxLength = 16;

// The time precision the dialog's field gives, seconds; the command line takes the same.
constexpr int kPresnostCasuMin = 1;
constexpr int kPresnostCasuMax = 100;

// What the program's start does when Cas is on: the time zone in whole hours from the
// local and universal clocks (platform::CurrentClock), the system's named zone when no zone is
// named yet, and the start from the date and time now in the named zone (the local clock's
// without one).
void TakeStartFromClocks(TSatSettings& settings);

// The status line's second panel: "Ohlašování zapnuto" while rises are announced, else empty.
QString AnnouncingText(bool ohlasovat);

// What "Výpočet" says instead of leaving an empty table when Druzice is empty.
QString NoSatellitesSelected();
