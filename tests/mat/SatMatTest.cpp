/*
 * Checks calendar, sidereal time, angle, power, vector and text helpers against fixed values. Most
 * expectations sit in tables of named cases that one loop runs through, so a failure reports the
 * case's name and the remaining cases still run. Modulo is also compared bit for bit with a second
 * computation written here, over many quotients of both signs. Power's message needs a test of its
 * own, because standard output has to be captured around the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "mat/SatMat.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct NumberCase {
  const char* name;
  // Holds the call rather than its result, so the function runs inside the loop. TextCase differs:
  // its texts are computed while the table is being built.
  std::function<double()> compute;
  double expected;
  // Zero demands the exact double; the other cases allow for rounding.
  double tolerance;
};

TEST(SatMat, CalendarSiderealAndAngleValues) {
  // JulianDayZero is midnight at the start of 31 December of the year before, so that adding the
  // day of the year, counted from 1, gives the date: 2451543.5 + 1 = 2451544.5 is 1 January 2000.
  // Epochs are written as two digits of the year and the day with its fraction: 99285.5 is
  // 2451178.5 + 285.5 = 2451464.0. Years up to 56 belong to 2000 and those from 57 to 1900.
  // ArcTanQuadrant answers from -pi/2 up to 3 pi/2, and Power gives 0 for a base that is not
  // positive, even for (-2, 2).
  const NumberCase cases[] = {
      {"JulianDayZero(2000)", [] { return JulianDayZero(2000); }, 2451543.5, 0},
      {"JulianDayZero(2001), leap 2000", [] { return JulianDayZero(2001); }, 2451909.5, 0},
      {"JulianDayZero(1999)", [] { return JulianDayZero(1999); }, 2451178.5, 0},
      {"JulianDayZero(1900)", [] { return JulianDayZero(1900); }, 2415019.5, 0},
      {"EpochToJulian(00001.5)", [] { return EpochToJulian(1.5); }, 2451545.0, 1e-9},
      {"EpochToJulian(99285.5)", [] { return EpochToJulian(99285.5); }, 2451464.0, 1e-9},
      {"EpochToJulian(56001) is 2056", [] { return EpochToJulian(56001.0); }, 2471998.5, 1e-9},
      {"EpochToJulian(57001) is 1957", [] { return EpochToJulian(57001.0); }, 2435839.5, 1e-9},
      {"DayOfYear(1999,10,12)", [] { return double(DayOfYear(1999, 10, 12)); }, 285, 0},
      {"DayOfYear(2000,3,1)", [] { return double(DayOfYear(2000, 3, 1)); }, 61, 0},
      {"DayOfYear(1900,3,1)", [] { return double(DayOfYear(1900, 3, 1)); }, 60, 0},
      {"DayOfYear(2000,2,29)", [] { return double(DayOfYear(2000, 2, 29)); }, 60, 0},
      {"DayFraction 480 s", [] { return DayFraction(0, 0, 480, 0); }, 480.0 / 86400, 1e-15},
      {"DayFraction 30 h", [] { return DayFraction(30, 0, 0, 0); }, 1.25, 1e-15},
      {"SiderealAt(J2000)", [] { return SiderealAt(2451545.0); }, 4.8949612128, 1e-9},
      {"SiderealAtEpoch(00001.5)", [] { return SiderealAtEpoch(1.5); }, 4.8949612128, 1e-9},
      {"DaysSince1950 after 00001.5",
       [] {
         // This overload hands the day count back through its second argument. The count starts at
         // JulianDayZero(1950), not at 1 January: 2451545.0 - 2433281.5 = 18263.5.
         double days = 0;
         SiderealAtEpoch(1.5, days);
         return days;
       },
       18263.5, 1e-9},
      {"ArcTanQuadrant(-1,1)", [] { return ArcTanQuadrant(-1, 1); }, -kPi / 4, 1e-15},
      {"ArcTanQuadrant(1,-1)", [] { return ArcTanQuadrant(1, -1); }, 3 * kPi / 4, 1e-15},
      {"ArcTanQuadrant(-1,-1)", [] { return ArcTanQuadrant(-1, -1); }, 5 * kPi / 4, 1e-15},
      {"ArcTanQuadrant(0,0)", [] { return ArcTanQuadrant(0, 0); }, 3 * kPi / 2, 1e-15},
      {"ArcTanQuadrant(1,0)", [] { return ArcTanQuadrant(1, 0); }, kPi / 2, 1e-15},
      {"Modulo(-30,360)", [] { return Modulo(-30, 360); }, 330, 0},
      {"Modulo(370,360)", [] { return Modulo(370, 360); }, 10, 0},
      {"Modulo(-360,360)", [] { return Modulo(-360, 360); }, 0, 0},
      {"Modulo(720,360)", [] { return Modulo(720, 360); }, 0, 0},
      {"Modulo(-0.5,360)", [] { return Modulo(-0.5, 360); }, 359.5, 0},
      {"Reduce2Pi(-pi/2)", [] { return Reduce2Pi(-kPi / 2); }, 3 * kPi / 2, 1e-15},
      {"Power(10,-5)", [] { return Power(10, -5); }, 1e-5, 1e-20},
      {"Power(0,2)", [] { return Power(0, 2); }, 0, 0},
      {"Power(-2,2)", [] { return Power(-2, 2); }, 0, 0},
      {"Cube(-3)", [] { return Cube(-3); }, -27, 0},
      {"DegToRad(180)", [] { return DegToRad(180); }, kPi, 1e-15},
      {"RadToDeg(pi/2)", [] { return RadToDeg(kPi / 2); }, 90, 1e-13},
      {"ArcSine(0.5)", [] { return ArcSine(0.5); }, kPi / 6, 1e-15},
      {"MaxReal(-1,2)", [] { return MaxReal(-1, 2); }, 2, 0},
  };
  for (const NumberCase& c : cases) {
    EXPECT_NEAR(c.compute(), c.expected, c.tolerance) << c.name;
  }
}

TEST(SatMat, PowerOfBadBaseWritesLineToStandardOutput) {
  // The capture must start before the call and ends when the text is fetched. The whole output is
  // compared, so a second message or a missing line end fails too.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Power(0, 2), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Invalid argument in Function Power!\n");
}

// x less m times x / m cut toward zero, worked in long double and brought into [0, m): the
// remainder every table so far was computed with.
double CutRemainder(double x, double m) {
  // The quotient and the product stay in long double until the end, since rounding them to double
  // earlier could change the last bits that the test compares.
  const long double q = static_cast<long double>(x) / m;
  const long double r = x - static_cast<long double>(m) * std::trunc(q);
  // Truncation leaves a remainder with the sign of x, so a negative one is lifted by m: -30 mod
  // 360 has quotient 0 and remainder -30, which becomes 330.
  return static_cast<double>(r < 0 ? r + m : r);
}

// Whole turns come off to the last bit as they always did, whatever the sign and the fraction,
// up to the largest quotient cut to an integer; the remainder stays in [0, m).
TEST(SatMat, ModuloTakesOffWholeTurnsToTheLastBit) {
  // The largest whole plus 1 - 1e-12 rounds to 2147483647, the largest 32-bit signed integer, so
  // the truncated quotient fits such an integer with either sign.
  const double wholes[] = {0, 1, 7, 1e6, 123456789, 2147483646};
  const double fractions[] = {0, 1e-12, 0.1, 0.3, 0.5, 0.7, 0.9, 1 - 1e-12};
  for (const double m : {2 * kPi, 360.0, 86400.0}) {
    for (const double whole : wholes) {
      for (const double fraction : fractions) {
        for (const double sign : {1.0, -1.0}) {
          // The product is already rounded, so x need not be an exact number of turns even for
          // fraction 0. Both computations get this same x, which is why their results can be
          // compared for equality.
          const double x = sign * (whole + fraction) * m;
          const double reduced = Modulo(x, m);
          EXPECT_EQ(reduced, CutRemainder(x, m)) << x << " mod " << m;
          EXPECT_GE(reduced, 0) << x << " mod " << m;
          EXPECT_LT(reduced, m) << x << " mod " << m;
        }
      }
    }
  }
}

TEST(SatMat, VectorDotIgnoresLengthAndMagnitudeSetsIt) {
  TSatVector a{3, 4, 12, 99};
  // The 99 in w is overwritten with sqrt(9 + 16 + 144) = 13. Dot3 then has to leave w out: 3 + 4 +
  // 12 = 19, where including it would add 13000.
  SetMagnitude(a);
  EXPECT_DOUBLE_EQ(a.w, 13);
  EXPECT_DOUBLE_EQ(Dot3(a, TSatVector{1, 1, 1, 1000}), 19);
}

struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

// Composes the date from the helpers checked above: 12 October 1999 at 12 h is 2451178.5 + 285 +
// 0.5 = 2451464.0.
double JulianAt(int year, int month, int day, double hours) {
  return JulianDayZero(year) + DayOfYear(year, month, day) + hours / 24;
}

TEST(SatMat, DigitDateAndTimeTexts) {
  // Days and hours below ten are padded with a space, months, minutes and seconds with a zero.
  // Julian dates of this size step by about 40 microseconds, so a whole second may be stored
  // slightly short and still has to print as itself. The time is rounded to the second while the
  // date is cut, so just before midnight the pair reads 31.05.26 and 0:00:00.
  const TextCase cases[] = {
      {"TwoDigits(7)", TwoDigits(7), "07"},
      {"ThreeDigits(7)", ThreeDigits(7), "007"},
      {"ThreeDigits(123)", ThreeDigits(123), "123"},
      {"date 12.10.99 at any hour", JulianToDateText(JulianAt(1999, 10, 12, 23.9)), "12.10.99"},
      {"date 1.1.2000", JulianToDateText(2451544.5), " 1.01.00"},
      {"date just before 2000", JulianToDateText(2451544.49999), "31.12.99"},
      {"time 17:55:00", JulianToTimeText(JulianAt(2026, 5, 31, 17 + 55 / 60.0)), "17:55:00"},
      {"time 8:05:09", JulianToTimeText(JulianAt(2026, 5, 31, 8 + 5 / 60.0 + 9 / 3600.0)),
       " 8:05:09"},
      {"time 8:05:09.6 rounds up",
       JulianToTimeText(JulianAt(2026, 5, 31, 8 + 5 / 60.0 + 9.6 / 3600.0)), " 8:05:10"},
      {"time 8:05:09.4 rounds down",
       JulianToTimeText(JulianAt(2026, 5, 31, 8 + 5 / 60.0 + 9.4 / 3600.0)), " 8:05:09"},
      {"time 23:59:59.6 rounds to midnight",
       JulianToTimeText(JulianAt(2026, 5, 31, 24 - 0.4 / 3600.0)), " 0:00:00"},
      {"date 23:59:59.6 is not rounded", JulianToDateText(JulianAt(2026, 5, 31, 24 - 0.4 / 3600.0)),
       "31.05.26"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(c.text, c.expected) << c.name;
  }
}

}  // namespace
