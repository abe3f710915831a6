// The observer's place as a user types it on the command line: degrees with a sign or with
// the letter of the hemisphere before or after them, and Maidenhead grid squares.
#pragma once

#include <QString>
#include <optional>

struct GeoPosition {
  double latitude;   // degrees, north positive, -90..90
  double longitude;  // degrees, east positive, -180..180
};

// "49.5", "-49.5", "49,5N", "S 33.9": degrees of magnitude at most limit, the letter positive
// or negative (either case) before or after the number in place of a sign; "." or "," as the
// decimal sign. Nothing for any other text, and for a sign together with a letter.
std::optional<double> ReadCoordinate(const QString& text, char positive, char negative,
                                     double limit);

// The centre of a Maidenhead square of 4 characters (JN99: 49.5 N, 19 E) or of its
// subsquare of 6 (JN99ax); letters in either case. Nothing for any other text.
std::optional<GeoPosition> LocatorCentre(const QString& locator);
