/*
 * Works out a footprint on a sphere in radians: FootprintRadius gives the angle that
 * FootprintCircle can then draw round a centre.
 */
#include "map/Footprint.h"

#include <algorithm>
#include <cmath>

#include "mat/SatMat.h"
#include "orbit/SatOrbit.h"

double FootprintRadius(double radiusKm, double horizonAngle) {
  // Written as a negation so that NaN also gives 0. With a horizon of 0, twice the Earth's radius
  // gives acos(0.5), or 60 degrees.
  if (!(radiusKm > EarthRadiusKm)) return 0;
  return std::acos(EarthRadiusKm / radiusKm * std::cos(horizonAngle)) - horizonAngle;
}

std::vector<GeoPoint> FootprintCircle(const GeoPoint& centre, double angularRadius, int points) {
  std::vector<GeoPoint> circle;
  if (points < 1) return circle;
  circle.reserve(std::size_t(points) + 1);
  const double sinLat = std::sin(centre.latitude);
  const double cosLat = std::cos(centre.latitude);
  const double sinRadius = std::sin(angularRadius);
  const double cosRadius = std::cos(angularRadius);
  for (int i = 0; i < points; ++i) {
    const double bearing = kTwoPi * i / points;
    const double sinLatitude = sinLat * cosRadius + cosLat * sinRadius * std::cos(bearing);
    // Rounding near a pole can push the sine just past 1, where asin would return NaN.
    const double latitude = std::asin(std::clamp(sinLatitude, -1.0, 1.0));
    const double east =
        std::atan2(std::sin(bearing) * sinRadius * cosLat, cosRadius - sinLat * sinLatitude);
    // The longitude is not wrapped, so it can pass half a turn.
    circle.push_back({latitude, centre.longitude + east});
  }
  const GeoPoint first = circle.front();
  circle.push_back(first);
  return circle;
}
