#include "vypocet/RiseBound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The satellite can be up only where the angle between its direction and the observer's, seen
// from the Earth's centre, is within the cap from which the highest point of its orbit clears
// the horizon. How fast that angle can shrink, and how fast its cosine can curve, follows from
// the ellipse through the state and the Earth's turn. Nor can the angle be smaller than the
// observer's from the plane of the orbit, which turns slowly, nor can the satellite, which only
// moves forward along its orbit, be within the cap before it has come round to the observer's
// side of it.
namespace {

// Margins against what the ellipse of one state leaves out: the short-period terms and drag
// move the radius by tens of km at most and at some metres a second, and the other forces bend
// the path by well under a percent of gravity's pull; and against the rounding of the vertical.
constexpr double kRadiusMarginKm = 20;
constexpr double kRadialSpeedMargin = 0.03;  // km/s
constexpr double kVerticalMargin = 0.01 * std::numbers::pi / 180;
constexpr double kRateMargin = 1.05;
constexpr double kCurvatureMargin = 1.1;
// The orbit model turns the plane of a near-Earth orbit only by the regression of its node and
// the short-period terms of its node and inclination: at most 9 k2 / p² times the orbit's
// fastest angular rate, under 6e-6 rad/s for the lowest orbits. Twice that, for drag.
constexpr double kPlaneTurn = 1.2e-5;  // rad/s
// Gravitational parameter of the orbit model (GravityRate² in earth radii³/min²), km³/s².
constexpr double kMuKm3PerS2 =
    GravityRate * GravityRate * EarthRadiusKm * EarthRadiusKm * EarthRadiusKm / 3600;
constexpr double kEarthRotation = 7.292115855e-5;  // rad/s, sidereal
constexpr double kSecondsPerDay = 86400;
constexpr double kFullTurn = 2 * std::numbers::pi;
// Where the observer is this far from the plane of the orbit, the point of the orbit nearest the
// observer moves too fast for the bound along the orbit to say much; the plane's own bound holds.
constexpr double kFarthestFromPlane = 80 * std::numbers::pi / 180;

struct Vector {
  double x;
  double y;
  double z;
};

Vector AsVector(const TSatVector& v) {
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

// How the angle between the satellite's direction and the observer's moves: what the time to
// reach any cap follows from.
struct Approach {
  double apart = 0;       // the angle now
  double cosine = 0;      // its cosine
  double rate = 0;        // the most the angle can shrink by, rad/s
  double cosineRate = 0;  // how fast the cosine grows now, 1/s
  double curvature = 0;   // the most the cosine's rate can change by, 1/s²
};

struct Seconds {
  double after = 0;
  double before = 0;
};

// Seconds after and before the instant within which the angle stays outside the cap.
Seconds OutsideCap(const Approach& a, double cap) {
  if (!(a.apart > cap)) return {};
  const double linear = (a.apart - cap) / a.rate;
  const double room = std::cos(cap) - a.cosine;
  return {std::max(linear, TimeToReach(room, a.cosineRate, a.curvature)),
          std::max(linear, TimeToReach(room, -a.cosineRate, a.curvature))};
}

// Seconds either side of the instant within which the site's direction, apart (rad) from the
// plane of the orbit, stays further than the cap from it, while it turns towards it at siteTurn
// (rad/s).
double OutsidePlane(double apart, double cap, double siteTurn) {
  if (!(apart > cap)) return 0;
  return (apart - cap) / (siteTurn + kPlaneTurn);
}

// Seconds within which the satellite cannot come within the cap of the site's direction, from
// ahead (rad) behind the point of the orbit nearest that direction, the other way round from
// behind (rad) beyond it: within the cap, it is within the cap of that point too. The satellite
// moves forward round the orbit at between least and most (rad/s); the point moves along the
// orbit either way as the site and the plane turn, the faster the further the site is from the
// plane, apart (rad) now.
double RoundTheOrbit(double ahead, double behind, double apart, double cap, double least,
                     double most, double siteTurn) {
  if (!(ahead > cap)) return 0;
  const double drift = siteTurn + kPlaneTurn;  // the most the site's angle from the plane changes
  const double widest = apart + drift * ahead / most;
  if (!(widest < kFarthestFromPlane)) return 0;
  const double pointRate = (siteTurn + 2 * kPlaneTurn) / std::cos(widest);
  const double round = (ahead - cap) / (most + pointRate);
  if (behind > cap) {
    // Only a point that outruns the satellite catches it up from behind.
    return pointRate > least ? std::min(round, (behind - cap) / (pointRate - least)) : round;
  }
  // Just past the point, the satellite is out of the site's cap where the site is far enough
  // from the plane; it must leave the point's cap behind before the site's cap reaches it.
  if (!(least > pointRate)) return 0;
  const double nearest = apart - drift * (cap - behind) / (least - pointRate);
  if (!(nearest > 0)) return 0;
  const double half = std::acos(std::fmin(1.0, std::cos(cap) / std::cos(nearest)));
  return behind > half ? round : 0;
}

// Seconds after and before the instant within which the satellite, in direction s on the orbit
// with this normal, cannot come round to the site's direction.
Seconds AroundOrbit(const Vector& s, const Vector& normal, const Vector& site, double apart,
                    double cap, double least, double most, double siteTurn) {
  // Beyond a quarter turn the cap of the point no longer holds the site's.
  if (!(cap < std::numbers::pi / 2)) return {};
  const Vector foot = Minus(site, Scaled(normal, Dot(site, normal)));
  const Vector f = Scaled(foot, 1 / Length(foot));
  double ahead = std::atan2(Dot(Cross(s, f), normal), Dot(s, f));
  if (ahead < 0) ahead += kFullTurn;
  return {RoundTheOrbit(ahead, kFullTurn - ahead, apart, cap, least, most, siteTurn),
          RoundTheOrbit(kFullTurn - ahead, ahead, apart, cap, least, most, siteTurn)};
}

// The angular radius of the cap from which a satellite at radiusKm clears horizon h, whose
// cosine is cosH.
double CapRadius(double observerKm, double radiusKm, double h, double cosH) {
  return std::acos(std::clamp(observerKm / radiusKm * cosH, -1.0, 1.0)) - h;
}

// The horizon angle from the geocentric vertical that a satellite at range (km) from the observer
// must clear to be up within windowSeconds, moving at speed (km/s) at most; -inf where the range
// gives none. The sines of its elevations from the two verticals differ by the range's direction
// along lean, the geodetic vertical less the geocentric one: the lean lowers the horizon on one
// side of the sky and raises it on the other. Within the window the range's direction turns
// little, by the satellite's speed across it and by the Earth's turn.
double WindowHorizon(double sinHorizon, double windowSeconds, const Vector& range,
                     const Vector& lean, double speed) {
  const double rangeKm = Length(range);
  const double nearestKm = rangeKm - speed * windowSeconds;
  if (!(nearestKm > 0)) return -INFINITY;
  const double turned = speed * windowSeconds / nearestKm + kEarthRotation * windowSeconds;
  const double sine = sinHorizon - Dot(range, lean) / rangeKm - Length(lean) * turned;
  if (!(sine > -1 && sine < 1)) return -INFINITY;
  return std::asin(sine) - kVerticalMargin;
}

}  // namespace

TRiseBounds::TRiseBounds(const TObserverSite& site, double horizonAngle, double windowDays)
    : sinHorizon_(std::sin(horizonAngle)), windowSeconds_(windowDays * kSecondsPerDay) {
  // The elevation is measured from the geodetic vertical, the cap from the geocentric one: the
  // angle between them, the same at every instant, narrows the cap.
  const TSiteConstants k = SiteConstantsOf(site);
  const Vector up = {k.CosLatitude, 0, k.SinLatitude};
  const Vector toSite = {k.AxisDistance, 0, k.AxisHeight};
  const double lean = std::acos(std::clamp(Dot(up, Scaled(toSite, 1 / Length(toSite))), -1.0, 1.0));
  h_ = horizonAngle - lean - kVerticalMargin;
  cosH_ = std::cos(h_);
  siteTurn_ = kRateMargin * kEarthRotation * k.AxisDistance / Length(toSite);
}

TRiseBound TRiseBounds::Of(const TSatVector& position, const TSatVector& velocity,
                           const TObserverState& observer) const {
  const Vector r = AsVector(position);
  const Vector v = AsVector(velocity);
  Ellipse ellipse;
  if (!EllipseOf(r, v, ellipse)) return {};

  const Vector o = AsVector(observer.Position);
  const double rLength = Length(r);
  const double oLength = Length(o);
  const Vector s = Scaled(r, 1 / rLength);
  const Vector u = Scaled(o, 1 / oLength);

  Approach approach;
  approach.cosine = Dot(s, u);
  approach.apart = std::atan2(Length(Cross(s, u)), approach.cosine);
  // First order: the angle shrinks no faster than the two directions turn.
  const double turn = ellipse.momentum / (ellipse.perigeeKm * ellipse.perigeeKm);
  // The slowest its direction turns, at the apogee.
  const double slowest = ellipse.momentum / (ellipse.apogeeKm * ellipse.apogeeKm) / kRateMargin;
  approach.rate = kRateMargin * (turn + kEarthRotation);
  // Second order: the cosine of the angle, from its rate now and a bound on its curvature.
  const double radialRate = kMuKm3PerS2 * ellipse.eccentricity / ellipse.momentum;
  const double rp = ellipse.perigeeKm;
  const double turnRate = 2 * ellipse.momentum * radialRate / (rp * rp * rp);
  approach.curvature =
      kCurvatureMargin * ((turn + kEarthRotation) * (turn + kEarthRotation) + turnRate);
  approach.cosineRate =
      Dot(UnitRate(s, rLength, v), u) + Dot(s, UnitRate(u, oLength, AsVector(observer.Velocity)));

  // Anywhere on its orbit the satellite stays below the apogee, in the plane of its orbit, and
  // goes round it one way.
  const double cap = CapRadius(oLength, ellipse.apogeeKm, h_, cosH_);
  const Seconds far = OutsideCap(approach, cap);
  const Vector normal = Scaled(Cross(r, v), 1 / ellipse.momentum);
  const double apart = std::asin(std::fmin(1.0, std::fabs(Dot(u, normal))));
  const double plane = OutsidePlane(apart, cap, siteTurn_);
  const Seconds around =
      AroundOrbit(s, normal, u, apart, cap, slowest, kRateMargin * turn, siteTurn_);
  Seconds clear = {std::max({far.after, plane, around.after}),
                   std::max({far.before, plane, around.before})};
  // Within the window it cannot climb faster than its radial speed allows: a smaller cap, which
  // can only add to a bound shorter than the window.
  if (!(clear.after >= windowSeconds_ && clear.before >= windowSeconds_)) {
    const double reachKm =
        std::min(ellipse.apogeeKm, rLength + (radialRate + kRadialSpeedMargin) * windowSeconds_);
    // Fastest at the perigee, its speed across the range adds the observer's.
    const double speed =
        kRateMargin * ellipse.momentum / ellipse.perigeeKm + Length(AsVector(observer.Velocity));
    const Vector up = {observer.CosLatitude * observer.CosSidereal,
                       observer.CosLatitude * observer.SinSidereal, observer.SinLatitude};
    const double h =
        std::max(h_, WindowHorizon(sinHorizon_, windowSeconds_, Minus(r, o), Minus(up, u), speed));
    const Seconds near = OutsideCap(approach, CapRadius(oLength, reachKm, h, std::cos(h)));
    clear = {std::max(clear.after, std::min(near.after, windowSeconds_)),
             std::max(clear.before, std::min(near.before, windowSeconds_))};
  }
  return {clear.after / kSecondsPerDay, clear.before / kSecondsPerDay};
}
