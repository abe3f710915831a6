// The range of each number of the settings: what Sat.ini, the settings dialog and the command
// line accept, so that no value reaches the run or the station that it cannot compute right
// with. A value outside its range is refused with its key, the value and the range.
#pragma once

#include <QString>
#include <cmath>

struct TSettingRange {
  double low;
  double high;
  // Not a number is in no range.
  bool Contains(double value) const { return value >= low && value <= high; }
};

// The observer. The latitude and longitude as stored: a magnitude with SirkaSJ and DelkaVZ, or a
// signed value.
inline constexpr TSettingRange kSirkaRange{-90, 90};
inline constexpr TSettingRange kDelkaRange{-180, 180};
inline constexpr TSettingRange kNadmVyskaRange{-500, 9000};  // metres
inline constexpr TSettingRange kCasPasmoRange{-12, 14};      // hours

// The start: a date the calendar has, a time of day.
inline constexpr TSettingRange kPocDenDenRange{1, 31};
inline constexpr TSettingRange kPocDenMesicRange{1, 12};
inline constexpr TSettingRange kPocDenRokRange{1, 9999};
inline constexpr TSettingRange kPochodHodinaRange{0, 23};
inline constexpr TSettingRange kPochodMinutaRange{0, 59};

// The interval: at most a hundred years, in days and in further hours each.
inline constexpr int kMaxIntervalHours = 100 * 365 * 24;
inline constexpr TSettingRange kDelkaDnuRange{0, kMaxIntervalHours / 24};
inline constexpr TSettingRange kDelkaHodinRange{0, kMaxIntervalHours};

// The scan samples every 4 PresnostCasu seconds, and between two samples below the horizon the
// search takes the highest point of the elevation by golden sections (TPassSearch::PassBetween),
// as it takes the culmination within a step either side of the highest sample: that finds the
// one pass there only while no step holds both a lowest and a highest elevation. From its lowest
// to its highest elevation a satellite takes at least half the time it needs to come round to the
// observer again: a circular orbit grazing the Earth (84.5 min, the shortest any element set
// gives) flown against the Earth's turn comes round every 79.8 min, so at least 39.9 min. A step
// of 20 min, 300 s of precision, keeps half of that as a margin for the eccentricity, the
// perturbations and the observer's own place.
inline constexpr int kPresnostCasuLargest = 300;
inline constexpr TSettingRange kPresnostCasuRange{1, kPresnostCasuLargest};
// Degrees: a little below the mathematical horizon for a mountain top, up to the zenith.
inline constexpr TSettingRange kObzorRange{-10, 90};

// Frequencies, MHz.
inline constexpr TSettingRange kDownlinkRange{0, 1e6};

// The station's rotator: more than one turn of azimuth either way, elevation over the zenith for
// a rotator that flips; the smaller of each pair below the larger.
inline constexpr TSettingRange kPortRange{1, 65535};
inline constexpr TSettingRange kAzimutRange{-360, 720};
inline constexpr TSettingRange kElevaceRange{0, 180};
inline constexpr TSettingRange kToleranceRange{0.1, 10};  // degrees
inline constexpr TSettingRange kPredstihRange{0, 3600};   // seconds
inline constexpr TSettingRange kKrokHzRange{1, 10000};

// Alarms.
inline constexpr TSettingRange kAlarmPredstihRange{0, 1440};  // minutes
inline constexpr TSettingRange kAlarmElevaceRange{0, 90};
inline constexpr TSettingRange kListaRange{0, 2};

// A number of a setting as the messages show it: whole numbers without decimals.
QString SettingNumberText(double value);

// "Obzor=95 je mimo rozsah -10 až 90"
QString OutOfRangeText(const QString& key, double value, const TSettingRange& range);

// "AzimutMin=300 musí být menší než AzimutMax=100"
QString NotBelowText(const QString& lowKey, double low, const QString& highKey, double high);
