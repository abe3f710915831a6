#include "mat/SatMat.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::uint16_t kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Cuts toward zero to a 32-bit integer, as the formulas of the calendar expect. A value
// outside that range (an epoch field of fourteen nines, an instant that is not finite)
// gives the nearest end of the range, NaN gives 0: nonsense in, nonsense out, never a trap.
std::int32_t Trunc(long double x) {
  if (std::isnan(x)) return 0;
  if (x <= -2147483648.0L) return INT32_MIN;
  if (x >= 2147483647.0L) return INT32_MAX;
  return static_cast<std::int32_t>(x);
}
long double Int(long double x) {
  return std::trunc(x);
}
long double Frac(long double x) {
  return x - std::trunc(x);
}

long double CenturyYear(long double epoch) {
  const long double y = Int(epoch * 0.001L);
  return y < 57 ? y + 2000 : y + 1900;
}

// 2 to the power of the significand's bits less one: adding it rounds any smaller number to a
// whole one.
constexpr long double WholeShift() {
  long double shift = 1;
  for (int bit = 1; bit < std::numeric_limits<long double>::digits; ++bit) shift *= 2;
  return shift;
}

// Trunc(q) for |q| < 2^31, without switching the rounding mode of the floating-point unit for
// a conversion to an integer; the orbit models reduce an angle in every propagation. The shift
// rounds only where long double is a binary IEEE format (a pair of doubles would hold q + shift
// exactly); elsewhere the library cuts.
long double TruncWhole(long double q) {
  if constexpr (std::numeric_limits<long double>::is_iec559) {
    constexpr long double kShift = WholeShift();
    long double n = q >= 0 ? (q + kShift) - kShift : (q - kShift) + kShift;
    if (std::fabs(n) > std::fabs(q)) n -= q >= 0 ? 1 : -1;
    return n;
  } else {
    return Int(q);
  }
}

long double ModuloL(long double x, long double m) {
  const long double q = x / m;
  // A quotient beyond 32 bits cannot be cut to an integer; the exact remainder takes its place.
  const long double r = std::fabs(q) < 2147483648.0L ? x - m * TruncWhole(q) : std::fmod(x, m);
  return r < 0 ? r + m : r;
}

// Greenwich mean sidereal angle for 0 h UT of jd0 plus the day fraction ut.
double Sidereal(long double jd0, long double ut) {
  const long double tu = (jd0 - 2451545.0L) * (1.0L / 36525.0L);
  const long double g = 24110.54841L + tu * (8640184.812866L + tu * (0.093104L - tu * 6.2e-6L));
  return static_cast<double>(ModuloL(g + 86636.555366976L * ut, 86400.0L) * kTwoPi *
                             (1.0L / 86400.0L));
}

}  // namespace

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string ThreeDigits(int n) {
  return static_cast<char>('0' + n / 100) + TwoDigits(n % 100);
}

double JulianDayZero(double year) {
  // Whole numbers in long double: exact for every year a calendar knows, and no
  // overflow for the years a nonsense epoch brings.
  const long double y = year - 1.0L;
  const long double a = Int(y * 0.01L);
  const long double b = 2 - a + Int(a * 0.25L);
  return static_cast<double>(Int(365.25L * y) + 428 + 1720994.5L + b);
}

double EpochToJulian(double epoch) {
  const long double day = Frac(epoch * 0.001L) * 1000;
  return static_cast<double>(JulianDayZero(static_cast<double>(CenturyYear(epoch))) + day);
}

std::uint16_t DayOfYear(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  unsigned result = day;
  // A month beyond December (a hand-edited Sat.ini) counts the whole year, not past the table.
  for (unsigned m = 1; m < month && m <= 12; ++m) result += kDaysInMonth[m - 1];
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month > 2 && leap) ++result;
  return static_cast<std::uint16_t>(result);
}

double DayFraction(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                   std::uint16_t hundredths) {
  return static_cast<double>(
      (((second + hundredths * 0.01L) * (1.0L / 60) + minute) * (1.0L / 60) + hour) * (1.0L / 24));
}

double SiderealAtEpoch(double epoch, double& daysSince1950) {
  const long double f = Frac(epoch * 0.001L) * 1000;
  const long double jd0 = JulianDayZero(static_cast<double>(CenturyYear(epoch))) + Int(f);
  const long double ut = Frac(f);
  daysSince1950 = static_cast<double>(jd0 - 2433281.5L + ut);
  return Sidereal(jd0, ut);
}

double SiderealAtEpoch(double epoch) {
  double daysSince1950 = 0;
  return SiderealAtEpoch(epoch, daysSince1950);
}

double SiderealAt(double jd) {
  const long double ut = Frac(jd + 0.5L);
  return Sidereal(jd - ut, ut);
}

double Cube(double x) {
  return x * x * x;
}

double Power(double base, double exponent) {
  if (base <= 0) {
    std::puts("Invalid argument in Function Power!");
    return 0;
  }
  return static_cast<double>(std::exp(exponent * std::log(static_cast<long double>(base))));
}

double DegToRad(double degrees) {
  return degrees * std::numbers::pi * (1.0 / 180);
}

double RadToDeg(double radians) {
  return radians * 180 * (1.0 / std::numbers::pi);
}

double ArcSine(double x) {
  return std::atan(x / std::sqrt(1 - x * x));
}

double Modulo(double x, double m) {
  return static_cast<double>(ModuloL(x, m));
}

double Reduce2Pi(double angle) {
  return Modulo(angle, kTwoPi);
}

double ArcTanQuadrant(double y, double x) {
  if (x == 0) return y > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  if (x > 0) return std::atan(y / x);
  return std::atan(y / x) + std::numbers::pi;
}

double Dot3(TSatVector a, TSatVector b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

void SetMagnitude(TSatVector& v) {
  v.w = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double MaxReal(double a, double b) {
  return a > b ? a : b;
}

std::string JulianToDateText(double jd) {
  // A whole number in long double, so that an instant beyond 32 bits of days cannot overflow.
  const long double z = Int(jd + 0.5L);
  const long double f = Frac(jd + 0.5L);
  long double a = z;
  if (z >= 2299161) {
    const long double alpha = Int((z - 1867216.25L) * (1.0L / 36524.25L));
    a = z + 1 + alpha - Int(alpha * 0.25L);
  }
  const long double b = a + 1524;
  const long double c = Int((b - 122.1L) * (1.0L / 365.25L));
  const long double d = Int(365.25L * c);
  const long double e = Int((b - d) * (1.0L / 30.6001L));
  const long double day = b - d - Int(30.6001L * e) + f;
  const long month = e < 13.5L ? std::lround(e - 1) : std::lround(e - 13);
  const long double year = month > 2.5 ? c - 4716 : c - 4715;
  const std::int32_t dayNumber = Trunc(day);
  const std::string dayText = dayNumber < 10
                                  ? " " + std::string(1, static_cast<char>('0' + dayNumber))
                                  : TwoDigits(dayNumber);
  return dayText + "." + TwoDigits(static_cast<int>(month)) + "." + TwoDigits(Trunc(year) % 100);
}

std::string JulianToTimeText(double jd) {
  const long double h = Frac(jd - 0.5L + 1.0L / 172800) * 24;
  const std::int32_t hh = Trunc(h);
  const long double m = Frac(h) * 60;
  const std::int32_t mm = Trunc(m);
  const long double s = Frac(m) * 60 - 0.5L;
  const long number = std::lround(1000000 + hh * 10000 + mm * 100 + s);
  std::string digits = std::to_string(number).substr(1);
  if (digits[0] == '0') digits[0] = ' ';
  return digits.substr(0, 2) + ":" + digits.substr(2, 2) + ":" + digits.substr(4, 2);
}
