// Sine and cosine stepped on from a known angle, against the extended-precision library at the
// sum: the series and the library's steps alike, across the steps the models take.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orbit/AngleStep.h"

namespace {

double Ulp(double x) {
  const double a = std::fabs(x);
  return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

// The stepped value may carry what its inputs carry, and two ulps of its own.
void ExpectStepped(double stepped, long double exact, double inputError, const char* what,
                   double angle, double step) {
  const double error = static_cast<double>(std::fabs(stepped - exact));
  EXPECT_LE(error, 2 * Ulp(stepped) + inputError)
      << what << " of " << angle << " + " << step << " is off by " << error;
}

TEST(AngleStep, SineAndCosineOfTheSumWithinTwoUlps) {
  // 100.3: the drag terms step an unreduced mean anomaly.
  const double angles[] = {0, 0.7, 2.0, -2.6, 4.4, 100.3};
  // Up to the series' limit and just past it, and the large corrections of Kepler's iteration.
  const double steps[] = {0,         1e-12,  -2.5e-7, 8e-4, -3e-3, 1.0 / 64,
                          -1.0 / 64, 0.0157, -0.016,  0.5,  -0.95};
  for (const double angle : angles) {
    const orbit::SineCosine a = orbit::SineCosineOf(angle);
    const long double exactAngle = angle;
    const double inputError = static_cast<double>(std::fabs(a.sin - std::sin(exactAngle)) +
                                                  std::fabs(a.cos - std::cos(exactAngle)));
    for (const double step : steps) {
      const orbit::SineCosine s = orbit::SineCosineAfterStep(a, step);
      const long double sum = exactAngle + step;
      ExpectStepped(s.sin, std::sin(sum), inputError, "sin", angle, step);
      ExpectStepped(s.cos, std::cos(sum), inputError, "cos", angle, step);
    }
  }
}

// From zero the step's own sine and versine come out whole, so the series' every term counts.
TEST(AngleStep, SeriesCarriesEveryDigitOfASmallStep) {
  for (const double step : {1e-9, 3e-5, -7e-4, 0.004, -1.0 / 64}) {
    const orbit::SineCosine s = orbit::SineCosineAfterStep({0, 1}, step);
    EXPECT_LE(std::fabs(s.sin - std::sin(static_cast<long double>(step))), Ulp(s.sin)) << step;
    EXPECT_LE(std::fabs(s.cos - std::cos(static_cast<long double>(step))), Ulp(s.cos)) << step;
  }
}

}  // namespace
