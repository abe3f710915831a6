// A satellite's footprint: the circle on the Earth, seen as a sphere of radius EarthRadiusKm,
// within which the satellite stands above a horizon angle.
#pragma once

#include <vector>

#include "map/GeoPoint.h"

// The angle at the Earth's centre from the point under a satellite radiusKm from the centre to
// the footprint's edge for the horizon angle (radians): arccos((R / r) cos h) - h; 0 when the
// satellite is not above the surface.
double FootprintRadius(double radiusKm, double horizonAngle);

// The circle of that angular radius round the centre, `points` points from due north through
// east, the first repeated at the end to close it.
std::vector<GeoPoint> FootprintCircle(const GeoPoint& centre, double angularRadius, int points);
