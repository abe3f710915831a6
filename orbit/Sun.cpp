// The Sun's apparent place from its mean elements and the equation of the centre (the classic
// low-precision solar theory, with the nutation and aberration of the apparent place reduced to
// the Moon's node), and the Earth's shadow as a pair of cones.
#include "orbit/Sun.h"

#include <cmath>

#include "mat/SatMat.h"

namespace {

constexpr double kAstronomicalUnitKm = 149597870.7;
constexpr double kJ2000 = 2451545.0;  // 2000 January 1, 12 h

}  // namespace

TSunPosition SunPosition(double julian) {
  const double T = (julian - kJ2000) / 36525;  // Julian centuries from J2000.0
  const double L0 =
      (280.46646 + 36000.76983 * T + 0.0003032 * T * T) * kRadiansPerDegree;  // mean longitude
  const double M =
      (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * kRadiansPerDegree;  // mean anomaly
  const double e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;  // orbit's eccentricity
  const double C = ((1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                    (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M)) *
                   kRadiansPerDegree;                                   // equation of the centre
  const double nu = M + C;                                              // true anomaly
  const double R = 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));  // AU
  // Nutation and aberration of the apparent place, by the Moon's node Omega.
  const double omega = (125.04 - 1934.136 * T) * kRadiansPerDegree;
  const double lambda = L0 + C - (0.00569 + 0.00478 * std::sin(omega)) * kRadiansPerDegree;
  const double epsilon =
      (23.43929111 - (46.8150 * T + 0.00059 * T * T - 0.001813 * T * T * T) / 3600 +
       0.00256 * std::cos(omega)) *
      kRadiansPerDegree;  // true obliquity of the ecliptic

  TSunPosition sun;
  sun.direction.x = std::cos(lambda);
  sun.direction.y = std::cos(epsilon) * std::sin(lambda);
  sun.direction.z = std::sin(epsilon) * std::sin(lambda);
  sun.direction.w = 1;
  sun.rightAscension = Reduce2Pi(std::atan2(sun.direction.y, sun.direction.x));
  sun.declination = std::asin(sun.direction.z);
  sun.distanceKm = R * kAstronomicalUnitKm;
  return sun;
}

TSatVector SunPositionKm(const TSunPosition& sun) {
  return {sun.direction.x * sun.distanceKm, sun.direction.y * sun.distanceKm,
          sun.direction.z * sun.distanceKm, sun.distanceKm};
}

double SunElevation(const TObserverSite& site, double julian) {
  TLookAngles angles;
  LookAngles(SunPositionKm(SunPosition(julian)), TSatVector{}, site, julian, angles);
  return angles.Elevation;
}

// Seen from the satellite, the Earth's disc (semi-diameter thetaE) covers the Sun's (thetaS)
// according to the angle between their centres; that is the same as the two shadow cones.
TIllumination Illumination(const TSatVector& satelliteKm, const TSunPosition& sun) {
  const TSatVector s = SunPositionKm(sun);
  const TSatVector toEarth{-satelliteKm.x, -satelliteKm.y, -satelliteKm.z, 0};
  const TSatVector toSun{s.x - satelliteKm.x, s.y - satelliteKm.y, s.z - satelliteKm.z, 0};
  const double earthKm = std::sqrt(Dot3(toEarth, toEarth));
  const double sunKm = std::sqrt(Dot3(toSun, toSun));
  if (!std::isfinite(earthKm) || earthKm <= EarthRadiusKm) return TIllumination::Umbra;

  const double thetaE = std::asin(EarthRadiusKm / earthKm);
  const double thetaS = std::asin(kSunRadiusKm / sunKm);
  const TSatVector cross{toEarth.y * toSun.z - toEarth.z * toSun.y,
                         toEarth.z * toSun.x - toEarth.x * toSun.z,
                         toEarth.x * toSun.y - toEarth.y * toSun.x, 0};
  const double theta = std::atan2(std::sqrt(Dot3(cross, cross)), Dot3(toEarth, toSun));

  if (theta >= thetaE + thetaS) return TIllumination::Sunlit;
  // Beyond the umbra's apex (thetaE < thetaS) the Earth never covers the whole Sun.
  if (theta <= thetaE - thetaS) return TIllumination::Umbra;
  return TIllumination::Penumbra;
}
