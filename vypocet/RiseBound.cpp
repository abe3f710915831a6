#include "vypocet/RiseBound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The satellite can be up only where the angle between its direction and the observer's, seen
// from the Earth's centre, is within the cap from which the highest point of its orbit clears
// the horizon. How fast that angle can shrink, and how fast its cosine can curve, follows from
// the ellipse through the state and the Earth's turn.
namespace {

// Margins against what the ellipse of one state leaves out: the short-period terms and drag
// move the radius by tens of km at most, the other forces bend the path by well under a
// percent of gravity's pull, and the geodetic vertical leans from the geocentric one by less
// than 0.2 degrees.
constexpr double kRadiusMarginKm = 20;
constexpr double kVerticalMargin = 0.2 * std::numbers::pi / 180;
constexpr double kRateMargin = 1.05;
constexpr double kCurvatureMargin = 1.1;
// Gravitational parameter of the orbit model (GravityRate² in earth radii³/min²), km³/s².
constexpr double kMuKm3PerS2 =
    GravityRate * GravityRate * EarthRadiusKm * EarthRadiusKm * EarthRadiusKm / 3600;
constexpr double kEarthRotation = 7.292115855e-5;  // rad/s, sidereal
constexpr double kSecondsPerDay = 86400;

struct Vector {
  double x;
  double y;
  double z;
};

Vector Of(const TSatVector& v) {
  return {v.x, v.y, v.z};
}

double Dot(const Vector& a, const Vector& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(const Vector& a) {
  return std::sqrt(Dot(a, a));
}

Vector Scaled(const Vector& a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}

Vector Minus(const Vector& a, const Vector& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// How fast a unit vector along position turns when position moves at velocity.
Vector UnitRate(const Vector& unit, double length, const Vector& velocity) {
  return Scaled(Minus(velocity, Scaled(unit, Dot(unit, velocity))), 1 / length);
}

// The ellipse through the state, with the radii widened by the margin.
struct Ellipse {
  double apogeeKm = 0;
  double perigeeKm = 0;
  double eccentricity = 0;
  double momentum = 0;  // km²/s
};

bool EllipseOf(const Vector& r, const Vector& v, Ellipse& ellipse) {
  const double energy = Dot(v, v) / 2 - kMuKm3PerS2 / Length(r);
  if (!(energy < 0)) return false;
  const double a = -kMuKm3PerS2 / (2 * energy);
  ellipse.momentum = Length(Cross(r, v));
  const double p = ellipse.momentum * ellipse.momentum / kMuKm3PerS2;
  ellipse.eccentricity = std::sqrt(std::fmax(0.0, 1 - p / a));
  ellipse.apogeeKm = a * (1 + ellipse.eccentricity) + kRadiusMarginKm;
  ellipse.perigeeKm = a * (1 - ellipse.eccentricity) - kRadiusMarginKm;
  return ellipse.perigeeKm > 0;
}

// The time after which a quantity that starts `room` below its limit, changes at `rate` and
// curves by at most `curvature`, can first reach the limit.
double TimeToReach(double room, double rate, double curvature) {
  if (curvature <= 0) return rate > 0 ? room / rate : INFINITY;
  return (std::sqrt(rate * rate + 2 * curvature * room) - rate) / curvature;
}

}  // namespace

TRiseBound RiseBoundOf(const TSatVector& position, const TSatVector& velocity,
                       const TObserverState& observer, double horizonAngle) {
  const Vector r = Of(position);
  const Vector v = Of(velocity);
  Ellipse ellipse;
  if (!EllipseOf(r, v, ellipse)) return {};

  const Vector o = Of(observer.Position);
  const double rLength = Length(r);
  const double oLength = Length(o);
  const Vector s = Scaled(r, 1 / rLength);
  const Vector u = Scaled(o, 1 / oLength);
  const double h = horizonAngle - kVerticalMargin;
  const double cap = std::acos(std::clamp(oLength / ellipse.apogeeKm * std::cos(h), -1.0, 1.0)) - h;
  const double apart = std::atan2(Length(Cross(s, u)), Dot(s, u));
  if (!(apart > cap)) return {};

  // First order: the angle shrinks no faster than the two directions turn.
  const double turn = ellipse.momentum / (ellipse.perigeeKm * ellipse.perigeeKm);
  const double rate = kRateMargin * (turn + kEarthRotation);
  const double linear = (apart - cap) / rate;

  // Second order: the cosine of the angle, from its rate now and a bound on its curvature.
  const double radialRate = kMuKm3PerS2 * ellipse.eccentricity / ellipse.momentum;
  const double rp = ellipse.perigeeKm;
  const double turnRate = 2 * ellipse.momentum * radialRate / (rp * rp * rp);
  const double curvature =
      kCurvatureMargin * ((turn + kEarthRotation) * (turn + kEarthRotation) + turnRate);
  const double cosineRate =
      Dot(UnitRate(s, rLength, v), u) + Dot(s, UnitRate(u, oLength, Of(observer.Velocity)));
  const double room = std::cos(cap) - Dot(s, u);
  const double after = TimeToReach(room, cosineRate, curvature);
  const double before = TimeToReach(room, -cosineRate, curvature);

  return {std::max(linear, after) / kSecondsPerDay, std::max(linear, before) / kSecondsPerDay};
}
