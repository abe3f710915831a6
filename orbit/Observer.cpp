// The observer's place in the inertial frame and what the observer sees of a satellite.
#include <cmath>
#include <numbers>

#include "orbit/OrbitConstants.h"

namespace {

constexpr double kFlatteningTerm = 0.006694317778266722;  // f (2 - f), f = 1/298.26
constexpr double kOneMinusFlattening = 0.9966472205458325;
constexpr double kEarthRotation = 7.292115855228083e-5;  // rad/s

// Direction of the horizontal component (north = -south, east), from north through east.
double AzimuthOf(double south, double east) {
  // Due east or west the general form divides by zero; at the zenith any value will do.
  if (south == 0) {
    if (east > 0) return std::numbers::pi / 2;
    if (east < 0) return 3 * std::numbers::pi / 2;
    return 0;
  }
  double azimuth = std::atan(-east / south);
  if (south > 0) azimuth += std::numbers::pi;
  if (azimuth < 0) azimuth += kTwoPi;
  // A hair west of north rounds up to a full turn.
  if (azimuth >= kTwoPi) azimuth = 0;
  return azimuth;
}

// Rounding can carry Z / range a hair past 1 at the zenith (or -1 at the nadir).
double ElevationOf(double sine) {
  if (sine >= 1) return std::numbers::pi / 2;
  if (sine <= -1) return -std::numbers::pi / 2;
  return ArcSine(sine);
}

// From the observer to the satellite, km, with its length.
TSatVector RangeFrom(const TSatVector& position, const TObserverState& g) {
  TSatVector range{position.x - g.Position.x, position.y - g.Position.y, position.z - g.Position.z,
                   0};
  SetMagnitude(range);
  return range;
}

// The range's component along the observer's zenith.
double ZenithOf(const TSatVector& range, const TObserverState& g) {
  return g.CosLatitude * g.CosSidereal * range.x + g.CosLatitude * g.SinSidereal * range.y +
         g.SinLatitude * range.z;
}

}  // namespace

TSiteConstants SiteConstantsOf(const TObserverSite& site) {
  TSiteConstants k;
  k.Longitude = site.Longitude;
  k.SinLatitude = std::sin(site.Latitude);
  k.CosLatitude = std::cos(site.Latitude);
  const double c = 1 / std::sqrt(1 - kFlatteningTerm * k.SinLatitude * k.SinLatitude);
  const double s = kOneMinusFlattening * kOneMinusFlattening * c;
  k.AxisDistance = (EarthRadiusKm * c + site.Height) * k.CosLatitude;
  k.AxisHeight = (EarthRadiusKm * s + site.Height) * k.SinLatitude;
  return k;
}

TLocalSidereal LocalSiderealAt(const TSiteConstants& site, double julian) {
  TLocalSidereal l;
  l.Angle = Modulo(SiderealAt(julian) + site.Longitude, kTwoPi);
  l.Sine = std::sin(l.Angle);
  l.Cosine = std::cos(l.Angle);
  return l;
}

TObserverState ObserverStateOf(const TSiteConstants& site, const TLocalSidereal& sidereal) {
  TObserverState o;
  o.SinLatitude = site.SinLatitude;
  o.CosLatitude = site.CosLatitude;
  o.SinSidereal = sidereal.Sine;
  o.CosSidereal = sidereal.Cosine;
  o.Position.x = site.AxisDistance * sidereal.Cosine;
  o.Position.y = site.AxisDistance * sidereal.Sine;
  o.Position.z = site.AxisHeight;
  o.Velocity.x = -kEarthRotation * o.Position.y;
  o.Velocity.y = kEarthRotation * o.Position.x;
  o.Velocity.z = 0;
  return o;
}

TObserverState ObserverStateAt(const TObserverSite& site, double julian) {
  const TSiteConstants k = SiteConstantsOf(site);
  return ObserverStateOf(k, LocalSiderealAt(k, julian));
}

void ObserverPosition(TObserverSite& site, double julian, TSatVector& position,
                      TSatVector& velocity) {
  const TSiteConstants k = SiteConstantsOf(site);
  const TLocalSidereal sidereal = LocalSiderealAt(k, julian);
  const TObserverState o = ObserverStateOf(k, sidereal);
  site.SiderealAngle = sidereal.Angle;
  position = o.Position;
  velocity = o.Velocity;
  SetMagnitude(position);
  SetMagnitude(velocity);
}

void LookAngles(const TSatVector& position, const TSatVector& velocity, const TObserverSite& site,
                double julian, TLookAngles& angles) {
  LookAngles(position, velocity, ObserverStateAt(site, julian), angles);
}

void LookAngles(const TSatVector& position, const TSatVector& velocity,
                const TObserverState& observer, TLookAngles& angles) {
  const TObserverState& g = observer;
  const TSatVector range = RangeFrom(position, g);
  const TSatVector rangeRate{velocity.x - g.Velocity.x, velocity.y - g.Velocity.y,
                             velocity.z - g.Velocity.z, 0};

  const double south = g.SinLatitude * g.CosSidereal * range.x +
                       g.SinLatitude * g.SinSidereal * range.y - g.CosLatitude * range.z;
  const double east = -g.SinSidereal * range.x + g.CosSidereal * range.y;

  angles.Azimuth = AzimuthOf(south, east);
  angles.Elevation = ElevationOf(ZenithOf(range, g) / range.w);
  angles.Range = range.w;
  angles.RangeRate = Dot3(range, rangeRate) / range.w;
}

double ElevationAngle(const TSatVector& position, const TObserverState& observer) {
  const TSatVector range = RangeFrom(position, observer);
  return ElevationOf(ZenithOf(range, observer) / range.w);
}

TGeodeticPoint GeodeticPointOf(const TSatVector& positionKm, double julian) {
  const TSatVector& p = positionKm;
  const double axisDistance = std::hypot(p.x, p.y);
  TGeodeticPoint point;
  point.Longitude = Modulo(std::atan2(p.y, p.x) - SiderealAt(julian) + std::numbers::pi, kTwoPi) -
                    std::numbers::pi;
  // The normal's slope moves the ellipsoid's point under it less each pass (by the factor
  // f (2 - f)); kept as a tangent, a pass takes two square roots and no trigonometry.
  double latitude = std::copysign(std::numbers::pi / 2, p.z);
  if (axisDistance > 0) {
    double slope = p.z / axisDistance;
    for (int pass = 0; pass < 10; ++pass) {
      const double secant = std::hypot(1.0, slope);
      const double sine = slope / secant;
      const double c = 1 / std::sqrt(1 - kFlatteningTerm * sine * sine);
      const double next = (p.z + EarthRadiusKm * c * kFlatteningTerm * sine) / axisDistance;
      const bool settled = std::abs(next - slope) <= 1e-15 * (1 + std::abs(slope));
      slope = next;
      if (settled) break;
    }
    latitude = std::atan(slope);
  }
  const double sine = std::sin(latitude);
  point.Latitude = latitude;
  point.HeightKm = axisDistance * std::cos(latitude) + p.z * sine -
                   EarthRadiusKm * std::sqrt(1 - kFlatteningTerm * sine * sine);
  return point;
}
