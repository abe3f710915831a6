// The points of the Earth under a satellite and under the Sun at an instant (Julian date, UT),
// on the observer's ellipsoid and in the orbit model's frame, as the pass window sees them.
#pragma once

#include <vector>

#include "map/GeoPoint.h"
#include "orbit/SatModel.h"

// Under the satellite's model position; nothing when the model cannot propagate to julian.
struct SubSatellite {
  bool valid = false;
  GeoPoint point;
  double radiusKm = 0;  // from the Earth's centre, for the footprint
};

SubSatellite SubSatellitePoint(const TSatModel& model, double julian);

// Where the Sun stands at the zenith: its declination, and its right ascension less the
// sidereal angle of Greenwich.
GeoPoint SubsolarPoint(double julian);

// The points under the satellite from start to end every stepDays, end included; instants the
// model cannot propagate to are left out.
std::vector<GeoPoint> GroundTrack(const TSatModel& model, double start, double end,
                                  double stepDays);
