// Kepler's equation near e = 1: the bounded Newton step against a bisection to 1e-13, over the
// whole orbit, up to the eccentricity of verification set 23333 and beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit/OrbitConstants.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// E - ax sin E + ay cos E rises steadily with E when e < 1, and the root lies within 1 of U.
double ReferenceE(double U, double ax, double ay) {
  double lo = U - 2;
  double hi = U + 2;
  while (hi - lo > 1e-13) {
    const double m = 0.5 * (lo + hi);
    if (m - ax * std::sin(m) + ay * std::cos(m) - U > 0) {
      hi = m;
    } else {
      lo = m;
    }
  }
  return 0.5 * (lo + hi);
}

struct KeplerCase {
  const char* name;
  double e;
  double argPerigee;  // rad
};

class Kepler : public ::testing::TestWithParam<KeplerCase> {};

// Everywhere on the orbit the solution lies within the iteration's tolerance of the root; the
// unbounded step leaves e = 0.99 radians away.
TEST_P(Kepler, SolutionLiesWithinTheToleranceOfTheRoot) {
  const KeplerCase& c = GetParam();
  const double ax = c.e * std::cos(c.argPerigee);
  const double ay = c.e * std::sin(c.argPerigee);
  double worst = 0;
  double worstTrig = 0;
  for (int k = 0; k < 4000; ++k) {
    const double U = 2 * kPi * k / 4000;
    const orbit::KeplerSolution s = orbit::SolveKepler(U, ax, ay);
    worst = std::max(worst, std::fabs(std::remainder(s.E - ReferenceE(U, ax, ay), 2 * kPi)));
    worstTrig =
        std::max({worstTrig, std::fabs(s.sinE - std::sin(s.E)), std::fabs(s.cosE - std::cos(s.E))});
  }
  // The last correction was at most the tolerance, and Newton's error is far smaller still.
  EXPECT_LE(worst, 1.1 * orbit::kKeplerTolerance) << c.name;
  // The sine and cosine stepped on from estimate to estimate are still those of the solution.
  EXPECT_LE(worstTrig, 1e-15) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Eccentricities, Kepler,
                         ::testing::Values(KeplerCase{"circular", 0, 0},
                                           KeplerCase{"molniya", 0.74, 4.7},
                                           KeplerCase{"set_23333", 0.9728298, 0.531210},
                                           KeplerCase{"e_0_99", 0.99, 2.5}),
                         [](const ::testing::TestParamInfo<KeplerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
