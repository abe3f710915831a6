// Numeric and calendar helpers: angles, powers, vectors, Julian dates,
// sidereal time and the date and time texts of the pass table.
// Angles are radians unless a name says degrees; instants are Julian dates (days).
#pragma once

#include <cstdint>
#include <numbers>
#include <string>

inline constexpr double kTwoPi = 2 * std::numbers::pi;  // a whole turn, radians
// Factors between degrees and radians. DegToRad and RadToDeg round differently (the tables of
// the pass search were fixed with theirs); everything else multiplies by one of these.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
inline constexpr double kMinutesPerDay = 1440;

struct TSatVector {
  double x = 0;
  double y = 0;
  double z = 0;
  double w = 0;  // length of (x, y, z), valid after SetMagnitude
};

std::string TwoDigits(int n);    // 0..99 -> "07"
std::string ThreeDigits(int n);  // 0..999 -> "007"

double JulianDayZero(double year);   // 0 h UT of 0 January of the year (Gregorian rule)
double EpochToJulian(double epoch);  // yyddd.dddddddd; years 57..99 are 19xx, 00..56 20xx
std::uint16_t DayOfYear(std::uint16_t year, std::uint16_t month, std::uint16_t day);
double DayFraction(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                   std::uint16_t hundredths);

double SiderealAtEpoch(double epoch);  // 0 <= result < 2*pi
// The same, and the days from 1950 January 0.0 UT to the epoch.
double SiderealAtEpoch(double epoch, double& daysSince1950);
double SiderealAt(double jd);  // 0 <= result < 2*pi

double Cube(double x);
// base^exponent; a base of 0 or below writes a line to standard output and gives 0.
double Power(double base, double exponent);
double DegToRad(double degrees);
double RadToDeg(double radians);
double ArcSine(double x);                   // |x| < 1
double Modulo(double x, double m);          // 0 <= result < m for finite x, m > 0
double Reduce2Pi(double angle);             // 0 <= result < 2*pi
double ArcTanQuadrant(double y, double x);  // -pi/2 .. 3*pi/2, not reduced further
double Dot3(TSatVector a, TSatVector b);
void SetMagnitude(TSatVector& v);
double MaxReal(double a, double b);

std::string JulianToDateText(double jd);  // "dd.mm.yy", day right-aligned, not rounded
std::string JulianToTimeText(double jd);  // "hh:mm:ss", hour right-aligned, nearest second
