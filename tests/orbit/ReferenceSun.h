// An independent ephemeris of the Sun for the tests: the truncated VSOP87 series of the Earth as
// printed in J. Meeus, "Astronomical Algorithms" (2nd ed., 1998), appendix III, with the FK5
// correction, the nutation (chapter 22, the 0.5" terms) and the aberration of chapter 25. That
// series is good to about 1"; the ephemeris under test promises 0.01 degree (36").
#pragma once

#include <cmath>
#include <cstddef>

namespace reference_sun {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDeg = kPi / 180;
inline constexpr double kArcsec = kDeg / 3600;

struct Term {
  double a, b, c;
};

// Earth's heliocentric longitude L0..L5, latitude B0..B1 and radius R0..R4; units 1e-8.
inline constexpr Term kL0[] = {{175347046, 0, 0},
                               {3341656, 4.6692568, 6283.0758500},
                               {34894, 4.62610, 12566.15170},
                               {3497, 2.7441, 5753.3849},
                               {3418, 2.8289, 3.5231},
                               {3136, 3.6277, 77713.7715},
                               {2676, 4.4181, 7860.4194},
                               {2343, 6.1352, 3930.2097},
                               {1324, 0.7425, 11506.7698},
                               {1273, 2.0371, 529.6910},
                               {1199, 1.1096, 1577.3435},
                               {990, 5.233, 5884.927},
                               {902, 2.045, 26.298},
                               {857, 3.508, 398.149},
                               {780, 1.179, 5223.694},
                               {753, 2.533, 5507.553},
                               {505, 4.583, 18849.228},
                               {492, 4.205, 775.523},
                               {357, 2.920, 0.067},
                               {317, 5.849, 11790.629},
                               {284, 1.899, 796.298},
                               {271, 0.315, 10977.079},
                               {243, 0.345, 5486.778},
                               {206, 4.806, 2544.314},
                               {205, 1.869, 5573.143},
                               {202, 2.458, 6069.777},
                               {156, 0.833, 213.299},
                               {132, 3.411, 2942.463},
                               {126, 1.083, 20.775},
                               {115, 0.645, 0.980},
                               {103, 0.636, 4694.003},
                               {102, 0.976, 15720.839},
                               {102, 4.267, 7.114},
                               {99, 6.21, 2146.17},
                               {98, 0.68, 155.42},
                               {86, 5.98, 161000.69},
                               {85, 1.30, 6275.96},
                               {85, 3.67, 71430.70},
                               {80, 1.81, 17260.15},
                               {79, 3.04, 12036.46},
                               {75, 1.76, 5088.63},
                               {74, 3.50, 3154.69},
                               {74, 4.68, 801.82},
                               {70, 0.83, 9437.76},
                               {62, 3.98, 8827.39},
                               {61, 1.82, 7084.90},
                               {57, 2.78, 6286.60},
                               {56, 4.39, 14143.50},
                               {56, 3.47, 6279.55},
                               {52, 0.19, 12139.55},
                               {52, 1.33, 1748.02},
                               {51, 0.28, 5856.48},
                               {49, 0.49, 1194.45},
                               {41, 5.37, 8429.24},
                               {41, 2.40, 19651.05},
                               {39, 6.17, 10447.39},
                               {37, 6.04, 10213.29},
                               {37, 2.57, 1059.38},
                               {36, 1.71, 2352.87},
                               {36, 1.78, 6812.77},
                               {33, 0.59, 17789.85},
                               {30, 0.44, 83996.85},
                               {30, 2.74, 1349.87},
                               {25, 3.16, 4690.48}};
inline constexpr Term kL1[] = {{628331966747, 0, 0},       {206059, 2.678235, 6283.075850},
                               {4303, 2.6351, 12566.1517}, {425, 1.590, 3.523},
                               {119, 5.796, 26.298},       {109, 2.966, 1577.344},
                               {93, 2.59, 18849.23},       {72, 1.14, 529.69},
                               {68, 1.87, 398.15},         {67, 4.41, 5507.55},
                               {59, 2.89, 5223.69},        {56, 2.17, 155.42},
                               {45, 0.40, 796.30},         {36, 0.47, 775.52},
                               {29, 2.65, 7.11},           {21, 5.34, 0.98},
                               {19, 1.85, 5486.78},        {19, 4.97, 213.30},
                               {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
                               {16, 1.43, 2146.17},        {15, 1.21, 10977.08},
                               {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
                               {12, 5.27, 1194.45},        {12, 2.08, 4694.00},
                               {11, 0.77, 553.57},         {10, 1.30, 6286.60},
                               {10, 4.24, 1349.87},        {9, 2.70, 242.73},
                               {9, 5.64, 951.72},          {8, 5.30, 2352.87},
                               {6, 2.65, 9437.76},         {6, 4.67, 4690.48}};
inline constexpr Term kL2[] = {
    {52919, 0, 0},     {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.30}, {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52}, {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.30}, {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15}, {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98}};
inline constexpr Term kL3[] = {{289, 5.844, 6283.076}, {35, 0, 0},      {17, 5.49, 12566.15},
                               {3, 5.20, 155.42},      {1, 4.72, 3.52}, {1, 5.30, 18849.23},
                               {1, 5.97, 242.73}};
inline constexpr Term kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
inline constexpr Term kL5[] = {{1, 3.14, 0}};
inline constexpr Term kB0[] = {{280, 3.199, 84334.662},
                               {102, 5.422, 5507.553},
                               {80, 3.88, 5223.69},
                               {44, 3.70, 2352.87},
                               {32, 4.00, 1577.34}};
inline constexpr Term kB1[] = {{9, 3.90, 5507.55}, {6, 1.73, 5223.69}};
inline constexpr Term kR0[] = {{100013989, 0, 0},
                               {1670700, 3.0984635, 6283.0758500},
                               {13956, 3.05525, 12566.15170},
                               {3084, 5.1985, 77713.7715},
                               {1628, 1.1739, 5753.3849},
                               {1576, 2.8469, 7860.4194},
                               {925, 5.453, 11506.770},
                               {542, 4.564, 3930.210},
                               {472, 3.661, 5884.927},
                               {346, 0.964, 5507.553},
                               {329, 5.900, 5223.694},
                               {307, 0.299, 5573.143},
                               {243, 4.273, 11790.629},
                               {212, 5.847, 1577.344},
                               {186, 5.022, 10977.079},
                               {175, 3.012, 18849.228},
                               {110, 5.055, 5486.778},
                               {98, 0.89, 6069.78},
                               {86, 5.69, 15720.84},
                               {86, 1.27, 161000.69},
                               {65, 0.27, 17260.15},
                               {63, 0.92, 529.69},
                               {57, 2.01, 83996.85},
                               {56, 5.24, 71430.70},
                               {49, 3.25, 2544.31},
                               {47, 2.58, 775.52},
                               {45, 5.54, 9437.76},
                               {43, 6.01, 6275.96},
                               {39, 5.36, 4694.00},
                               {38, 2.39, 8827.39},
                               {37, 0.83, 19651.05},
                               {37, 4.90, 12139.55},
                               {36, 1.67, 12036.46},
                               {35, 1.84, 2942.46},
                               {33, 0.24, 7084.90},
                               {32, 0.18, 5088.63},
                               {32, 1.78, 398.15},
                               {28, 1.21, 6286.60},
                               {28, 1.90, 6279.55},
                               {26, 4.59, 10447.39}};
inline constexpr Term kR1[] = {{103019, 1.107490, 6283.075850},
                               {1721, 1.0644, 12566.1517},
                               {702, 3.142, 0},
                               {32, 1.02, 18849.23},
                               {31, 2.84, 5507.55},
                               {25, 1.32, 5223.69},
                               {18, 1.42, 1577.34},
                               {10, 5.91, 10977.08},
                               {9, 1.42, 6275.96},
                               {9, 0.27, 5486.78}};
inline constexpr Term kR2[] = {
    {4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0},
    {9, 3.63, 77713.77},       {6, 1.87, 5573.14},      {3, 5.47, 18849.23}};
inline constexpr Term kR3[] = {{145, 4.273, 6283.076}, {7, 3.92, 12566.15}};
inline constexpr Term kR4[] = {{4, 2.56, 6283.08}};

template <std::size_t N>
inline double Series(const Term (&terms)[N], double tau) {
  double sum = 0;
  for (const Term& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

// The Sun's apparent place by the series above, at a Julian ephemeris day (TD).
struct ReferenceSun {
  double rightAscension = 0;  // radians
  double declination = 0;     // radians
  double distanceAu = 0;
};

inline ReferenceSun ReferenceSunAt(double jde) {
  const double tau = (jde - 2451545.0) / 365250;  // Julian millennia from J2000.0
  const double T = tau * 10;                      // Julian centuries
  const double L =
      (Series(kL0, tau) +
       tau *
           (Series(kL1, tau) +
            tau * (Series(kL2, tau) +
                   tau * (Series(kL3, tau) + tau * (Series(kL4, tau) + tau * Series(kL5, tau)))))) /
      1e8;
  const double B = (Series(kB0, tau) + tau * Series(kB1, tau)) / 1e8;
  const double R =
      (Series(kR0, tau) +
       tau * (Series(kR1, tau) +
              tau * (Series(kR2, tau) + tau * (Series(kR3, tau) + tau * Series(kR4, tau))))) /
      1e8;

  // Geocentric, then from the dynamical to the FK5 system.
  double theta = L + kPi;
  double beta = -B;
  const double lambdaP = theta - (1.397 * T + 0.00031 * T * T) * kDeg;
  theta += -0.09033 * kArcsec;
  beta += 0.03916 * kArcsec * (std::cos(lambdaP) - std::sin(lambdaP));

  // Nutation to 0.5" and the mean obliquity of date.
  const double omega = (125.04452 - 1934.136261 * T) * kDeg;
  const double Lsun = (280.4665 + 36000.7698 * T) * kDeg;
  const double Lmoon = (218.3165 + 481267.8813 * T) * kDeg;
  const double dPsi = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * Lsun) -
                       0.23 * std::sin(2 * Lmoon) + 0.21 * std::sin(2 * omega)) *
                      kArcsec;
  const double dEps = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * Lsun) +
                       0.10 * std::cos(2 * Lmoon) - 0.09 * std::cos(2 * omega)) *
                      kArcsec;
  const double eps0 = (84381.448 - 46.8150 * T - 0.00059 * T * T + 0.001813 * T * T * T) * kArcsec;
  const double eps = eps0 + dEps;
  const double lambda = theta + dPsi - 20.4898 * kArcsec / R;

  ReferenceSun sun;
  sun.rightAscension = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps),
                                  std::cos(lambda));
  if (sun.rightAscension < 0) sun.rightAscension += 2 * kPi;
  sun.declination =
      std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));
  sun.distanceAu = R;
  return sun;
}

// TD - UT in seconds: about 64 s in 2000 and 69 s in 2020, extrapolated on. The Sun moves
// 0.04" a second, so even a guess 30 s off for 2050 shifts it by about 1".
inline double DeltaTSeconds(double julianUt) {
  const double years = (julianUt - 2451545.0) / 365.25;
  return 64 + 0.25 * years;
}

// Greenwich mean sidereal time (IAU 1982), written here apart from the orbit model's.
inline double MeanSiderealRadians(double julianUt) {
  const double d = julianUt - 2451545.0;
  const double T = d / 36525;
  const double degrees =
      280.46061837 + 360.98564736629 * d + 0.000387933 * T * T - T * T * T / 38710000;
  return std::fmod(degrees, 360) * kDeg;
}

}  // namespace reference_sun
