// The observer's place in the inertial frame and what the observer sees of a satellite.
#include <cmath>

#include "orbit/OrbitConstants.h"

namespace {

constexpr double kFlatteningTerm = 0.006694317778266722;  // f (2 - f), f = 1/298.26
constexpr double kOneMinusFlattening = 0.9966472205458325;
constexpr double kEarthRotation = 7.292115855228083e-5;  // rad/s
constexpr double kPi = 3.14159265358979323846;

// Direction of the horizontal component (north = -south, east), from north through east.
double AzimuthOf(double south, double east) {
  // Due east or west the general form divides by zero; at the zenith any value will do.
  if (south == 0) {
    if (east > 0) return kPi / 2;
    if (east < 0) return 3 * kPi / 2;
    return 0;
  }
  double azimuth = std::atan(-east / south);
  if (south > 0) azimuth += kPi;
  if (azimuth < 0) azimuth += orbit::kTwoPi;
  // A hair west of north rounds up to a full turn.
  if (azimuth >= orbit::kTwoPi) azimuth = 0;
  return azimuth;
}

// Rounding can carry Z / range a hair past 1 at the zenith (or -1 at the nadir).
double ElevationOf(double sine) {
  if (sine >= 1) return kPi / 2;
  if (sine <= -1) return -kPi / 2;
  return ArcSine(sine);
}

}  // namespace

void ObserverPosition(TObserverSite& site, double julian, TSatVector& position,
                      TSatVector& velocity) {
  const double theta = Modulo(SiderealAt(julian) + site.Longitude, orbit::kTwoPi);
  site.SiderealAngle = theta;
  const double sinLat = std::sin(site.Latitude);
  const double cosLat = std::cos(site.Latitude);
  const double c = 1 / std::sqrt(1 - kFlatteningTerm * sinLat * sinLat);
  const double s = kOneMinusFlattening * kOneMinusFlattening * c;
  const double rho = (EarthRadiusKm * c + site.Height) * cosLat;
  position.x = rho * std::cos(theta);
  position.y = rho * std::sin(theta);
  position.z = (EarthRadiusKm * s + site.Height) * sinLat;
  velocity.x = -kEarthRotation * position.y;
  velocity.y = kEarthRotation * position.x;
  velocity.z = 0;
  SetMagnitude(position);
  SetMagnitude(velocity);
}

void LookAngles(const TSatVector& position, const TSatVector& velocity, const TObserverSite& site,
                double julian, TLookAngles& angles) {
  TObserverSite here = site;
  TSatVector observer;
  TSatVector observerVelocity;
  ObserverPosition(here, julian, observer, observerVelocity);

  TSatVector range{position.x - observer.x, position.y - observer.y, position.z - observer.z, 0};
  SetMagnitude(range);
  const TSatVector rangeRate{velocity.x - observerVelocity.x, velocity.y - observerVelocity.y,
                             velocity.z - observerVelocity.z, 0};

  const double sinLat = std::sin(here.Latitude);
  const double cosLat = std::cos(here.Latitude);
  const double sinTheta = std::sin(here.SiderealAngle);
  const double cosTheta = std::cos(here.SiderealAngle);
  const double south = sinLat * cosTheta * range.x + sinLat * sinTheta * range.y - cosLat * range.z;
  const double east = -sinTheta * range.x + cosTheta * range.y;
  const double zenith =
      cosLat * cosTheta * range.x + cosLat * sinTheta * range.y + sinLat * range.z;

  angles.Azimuth = AzimuthOf(south, east);
  angles.Elevation = ElevationOf(zenith / range.w);
  angles.Range = range.w;
  angles.RangeRate = Dot3(range, rangeRate) / range.w;
}
