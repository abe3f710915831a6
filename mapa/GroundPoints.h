// The points of the Earth under a satellite and under the Sun at an instant (Julian date, UT),
// on the observer's ellipsoid and in the orbit model's frame, as the pass window sees them.
#pragma once

#include <vector>

#include "mapa/GeoPoint.h"
#include "orbit/SatModel.h"

// Under the satellite's model position; nothing when the model cannot propagate to julian.
struct TSubSatellite {
  bool valid = false;
  TGeoPoint point;
  double radiusKm = 0;  // from the Earth's centre, for the footprint
};

TSubSatellite SubSatellitePoint(const TSatModel& model, double julian);

// Where the Sun stands at the zenith: its declination, and its right ascension less the
// sidereal angle of Greenwich.
TGeoPoint SubsolarPoint(double julian);

// The points under the satellite from start to end every stepDays, end included; instants the
// model cannot propagate to are left out.
std::vector<TGeoPoint> GroundTrack(const TSatModel& model, double start, double end,
                                   double stepDays);
