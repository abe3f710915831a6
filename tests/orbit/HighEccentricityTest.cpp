// Verification set 23333 (e = 0.97) a day either side of its epoch, against positions resolved
// from the same mean elements with Kepler's equation solved by bisection instead of Newton's
// method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DeepSpaceFixtures.h"
#include "orbit/ModelState.h"
#include "orbit/SatModel.h"

namespace deepspace_test {
namespace {

// The iteration stops once a correction is at most 1e-6 rad and keeps the sine and cosine of the
// estimate before it; on an orbit of a = 242,000 km that is at most a (1 + e) 1e-6 = 0.48 km.
constexpr double kToleranceKm = 1;

// E - ax sin E + ay cos E rises steadily with E while ax^2 + ay^2 < 1, and the root lies within
// 1 of U; bisection to 1e-13 cannot wander.
orbit::KeplerSolution BisectedKepler(double U, double ax, double ay) {
  double lo = U - 2;
  double hi = U + 2;
  while (hi - lo > 1e-13) {
    const double m = 0.5 * (lo + hi);
    (m - ax * std::sin(m) + ay * std::cos(m) - U > 0 ? hi : lo) = m;
  }
  const double E = 0.5 * (lo + hi);
  return {E, std::sin(E), std::cos(E)};
}

// Newton's method with unbounded corrections, ten passes at most.
orbit::KeplerSolution UnboundedKepler(double U, double ax, double ay) {
  orbit::KeplerSolution s{U, 0, 0};
  for (int pass = 0; pass < 10; ++pass) {
    s.sinE = std::sin(s.E);
    s.cosE = std::cos(s.E);
    const double next =
        s.E + (U - ay * s.cosE + ax * s.sinE - s.E) / (1 - ax * s.cosE - ay * s.sinE);
    if (std::fabs(next - s.E) <= 1e-6) break;
    s.E = next;
  }
  return s;
}

double DistanceKm(const TSatVector& a, const TSatVector& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) * EarthRadiusKm;
}

TSatElements Set23333() {
  for (const SpanSet& s : ReadVerificationFile(DataPath("SGP4-VER.TLE")))
    if (s.set.name == "23333") return Convert(s.set);
  ADD_FAILURE() << "set 23333 is not in SGP4-VER.TLE";
  return {};
}

// Farthest the model's position lies, over the day either side of the epoch, from the one that
// solver resolves from the same mean elements; a position that cannot be resolved is infinitely
// far.
double LargestMissKm(orbit::KeplerSolver solver) {
  const TSatModel model(Set23333());
  double largest = 0;
  for (double t = -1440; t <= 1440; t += 5) {
    auto [position, velocity, error] = model.Propagate(t);
    const orbit::ModelState& s = model.Internals();
    TSatVector resolved;
    TSatVector resolvedVelocity;
    orbit::PositionFromMeanElements(s.sdp4.common, s.lastDeepMean, resolved, resolvedVelocity,
                                    solver);
    const double miss = DistanceKm(position, resolved);
    largest = std::isfinite(miss) ? std::max(largest, miss) : INFINITY;
  }
  return largest;
}

TEST(HighEccentricity, Set23333LiesWhereKeplersEquationSolvedExactlyPutsIt) {
  ASSERT_GT(Set23333().Eccentricity, 0.97);
  EXPECT_LE(LargestMissKm(BisectedKepler), kToleranceKm);
}

// What the comparison is worth: it tells an iteration that wanders near e = 1 from the exact
// solution, which the unbounded corrections leave far from the orbit somewhere in that day.
TEST(HighEccentricity, UnboundedNewtonStepsWouldMissByFarMoreThanAKilometre) {
  EXPECT_GT(LargestMissKm(UnboundedKepler), 1000);
}

}  // namespace
}  // namespace deepspace_test
