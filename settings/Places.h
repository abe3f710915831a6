// The observer's saved places: several named places (coordinates, height, time zone, horizon)
// kept in Sat.ini beside the observer's own section, which stays the current place. Choosing a
// place copies it into the current one, so that everything that reads the observer reads it.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class IniFile;
struct TSatSettings;

struct TMisto {
  QString Nazev;               // name, at most kMistoMaxLength characters
  double Sirka = 0;            // latitude, degrees, north positive
  double Delka = 0;            // longitude, degrees, east positive
  std::int32_t NadmVyska = 0;  // height above sea level, metres
  QString Pasmo;               // named time zone; empty: the whole hours of CasPasmo
  std::int32_t Obzor = 5;      // horizon elevation, degrees
  bool operator==(const TMisto&) const = default;
};

// The current observer of the settings as a place.
TMisto CurrentPlace(const TSatSettings& settings);
// Makes the place the current observer.
void UsePlace(TSatSettings& settings, const TMisto& place);
// Makes the saved place of that name the current observer; false when none has the name.
bool UsePlace(TSatSettings& settings, const QString& name);
// The saved place of that name (compared without the blanks around it).
std::optional<TMisto> FindPlace(const QList<TMisto>& places, const QString& name);

// The section Mista: Pocet and m1..mN, each "name;latitude;longitude;height;zone;horizon". A
// value that does not read as a place is left out.
QList<TMisto> ReadPlaces(const IniFile& ini);
// Written only when there are places or the section was there, so that a file without places
// saves as it always did.
void WritePlaces(IniFile& ini, const QList<TMisto>& places);
