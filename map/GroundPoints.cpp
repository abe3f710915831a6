/*
 * Turns model and Sun positions into places on the Earth. GroundTrack samples SubSatellitePoint
 * and drops invalid instants, so points on either side of a gap become neighbours in the track.
 */
#include "map/GroundPoints.h"

#include <cmath>
#include <numbers>

#include "orbit/Sun.h"

SubSatellite SubSatellitePoint(const TSatModel& model, double julian) {
  const TSatVector position = model.PositionKm(julian);
  SubSatellite sub;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
    return sub;
  }
  const TGeodeticPoint geodetic = GeodeticPointOf(position, julian);
  sub.valid = true;
  sub.point = {geodetic.Latitude, geodetic.Longitude};
  sub.radiusKm =
      std::sqrt(position.x * position.x + position.y * position.y + position.z * position.z);
  return sub;
}

GeoPoint SubsolarPoint(double julian) {
  const TSunPosition sun = SunPosition(julian);
  // Adding pi before Modulo and taking it off afterwards centres the result on Greenwich: 270
  // degrees becomes -90.
  const double longitude =
      Modulo(sun.rightAscension - SiderealAt(julian) + std::numbers::pi, kTwoPi) - std::numbers::pi;
  return {sun.declination, longitude};
}

std::vector<GeoPoint> GroundTrack(const TSatModel& model, double start, double end,
                                  double stepDays) {
  std::vector<GeoPoint> track;
  // The negated tests refuse NaN as well.
  if (!(stepDays > 0) || !(end >= start)) return track;
  const auto steps = static_cast<long long>(std::ceil((end - start) / stepDays));
  track.reserve(std::size_t(steps + 1));
  for (long long i = 0; i <= steps; ++i) {
    // The last step may be shorter: a span of 1.0 with step 0.4 samples 0, 0.4, 0.8 and exactly
    // 1.0.
    const double t = i == steps ? end : start + double(i) * stepDays;
    const SubSatellite sub = SubSatellitePoint(model, t);
    if (sub.valid) track.push_back(sub.point);
  }
  return track;
}
