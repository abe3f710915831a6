// Day and night on the map: the Sun's height over any place, seen from the Earth's centre, and
// the line where it is 0.
#pragma once

#include "map/GeoPoint.h"

// The sine of the Sun's elevation over the place, with the Sun at the zenith over subsolar.
double SunHeightSine(const GeoPoint& place, const GeoPoint& subsolar);

// The latitude on the meridian of longitude where the Sun is on the horizon. A declination of 0
// exactly is taken as a hair north of it: the meridians then end at a pole.
double TerminatorLatitude(double longitude, const GeoPoint& subsolar);

// How dark the place is drawn, 0 in daylight to 1 in night: the change spreads over the civil
// twilight, from the Sun on the horizon to 6 degrees below it.
double NightShade(double sunHeightSine);
