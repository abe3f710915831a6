// The Sun as the observer and a satellite see it: its place from a low-precision solar
// ephemeris (good to 0.01 degree over 1950-2050), its elevation at the observer, and whether a
// satellite lies in the Earth's shadow. Standard C++ only.
//
// Directions are in the frame the orbit model and LookAngles use (equator of date, the x axis at
// the equinox, sidereal angle SiderealAt + longitude); instants are Julian dates in UT.
#pragma once

#include "mat/SatMat.h"
#include "orbit/SatOrbit.h"

struct TSunPosition {
  TSatVector direction;       // unit vector from the Earth's centre, w = 1
  double rightAscension = 0;  // radians, [0, 2*pi)
  double declination = 0;     // radians
  double distanceKm = 0;      // from the Earth's centre
};

// Where a satellite stands with respect to the Earth's shadow cones.
enum class TIllumination {
  Umbra,     // no part of the Sun's disc is seen
  Penumbra,  // the Earth covers part of the disc
  Sunlit,    // the whole disc is seen
};

inline constexpr double kSunRadiusKm = 696000;

// The Sun's apparent place at a Julian date (UT).
TSunPosition SunPosition(double julian);

// The Sun's place in km from the Earth's centre (direction times distance), w the distance.
TSatVector SunPositionKm(const TSunPosition& sun);

// The Sun's geometric elevation (radians, no refraction) above the observer's horizon plane, with
// the observer's conventions of LookAngles.
double SunElevation(const TObserverSite& site, double julian);

// The satellite (km from the Earth's centre, as PropagateKm gives it) against the shadow of an
// Earth of radius EarthRadiusKm lit by a Sun of radius kSunRadiusKm: conical umbra and
// penumbra. A position that is not finite counts as Umbra.
TIllumination Illumination(const TSatVector& satelliteKm, const TSunPosition& sun);
