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

// The observer's place with the sines and cosines that the look angles use again.
struct SiteGeometry {
  double theta = 0;  // local sidereal angle, [0, 2 pi)
  double sinLat = 0;
  double cosLat = 0;
  double sinTheta = 0;
  double cosTheta = 0;
  TSatVector position;  // km
  TSatVector velocity;  // km/s
};

SiteGeometry GeometryOf(const TObserverSite& site, double julian) {
  SiteGeometry g;
  g.theta = Modulo(SiderealAt(julian) + site.Longitude, orbit::kTwoPi);
  g.sinLat = std::sin(site.Latitude);
  g.cosLat = std::cos(site.Latitude);
  g.sinTheta = std::sin(g.theta);
  g.cosTheta = std::cos(g.theta);
  const double c = 1 / std::sqrt(1 - kFlatteningTerm * g.sinLat * g.sinLat);
  const double s = kOneMinusFlattening * kOneMinusFlattening * c;
  const double rho = (EarthRadiusKm * c + site.Height) * g.cosLat;
  g.position.x = rho * g.cosTheta;
  g.position.y = rho * g.sinTheta;
  g.position.z = (EarthRadiusKm * s + site.Height) * g.sinLat;
  g.velocity.x = -kEarthRotation * g.position.y;
  g.velocity.y = kEarthRotation * g.position.x;
  g.velocity.z = 0;
  return g;
}

}  // namespace

void ObserverPosition(TObserverSite& site, double julian, TSatVector& position,
                      TSatVector& velocity) {
  const SiteGeometry g = GeometryOf(site, julian);
  site.SiderealAngle = g.theta;
  position = g.position;
  velocity = g.velocity;
  SetMagnitude(position);
  SetMagnitude(velocity);
}

// Works on its own copy of the site's geometry, so the site itself stays as it was given.
void LookAngles(const TSatVector& position, const TSatVector& velocity, const TObserverSite& site,
                double julian, TLookAngles& angles) {
  const SiteGeometry g = GeometryOf(site, julian);
  TSatVector range{position.x - g.position.x, position.y - g.position.y, position.z - g.position.z,
                   0};
  SetMagnitude(range);
  const TSatVector rangeRate{velocity.x - g.velocity.x, velocity.y - g.velocity.y,
                             velocity.z - g.velocity.z, 0};

  const double south =
      g.sinLat * g.cosTheta * range.x + g.sinLat * g.sinTheta * range.y - g.cosLat * range.z;
  const double east = -g.sinTheta * range.x + g.cosTheta * range.y;
  const double zenith =
      g.cosLat * g.cosTheta * range.x + g.cosLat * g.sinTheta * range.y + g.sinLat * range.z;

  angles.Azimuth = AzimuthOf(south, east);
  angles.Elevation = ElevationOf(zenith / range.w);
  angles.Range = range.w;
  angles.RangeRate = Dot3(range, rangeRate) / range.w;
}
