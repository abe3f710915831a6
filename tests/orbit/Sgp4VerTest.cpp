// The near-Earth records of the revised model's verification set, over their listed time ranges
// and a month either side: finite states, or NaN once the satellite has decayed; never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "TestSupport.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kSweepMinutes = 30 * 1440;
constexpr double kSweepStep = 10;

// Times of one direction from the epoch (sign +1 or -1), nearest first: the listed ones and a
// coarse sweep.
std::vector<double> OutwardTimes(const orbit_test::VerificationRecord& r, int sign) {
  std::vector<double> times;
  for (double t = r.start; t <= r.stop + 1e-9; t += r.step) {
    if (t * sign >= 0) times.push_back(t);
  }
  if (r.stop * sign >= 0) times.push_back(r.stop);
  for (double t = 0; t <= kSweepMinutes; t += kSweepStep) times.push_back(sign * t);
  std::sort(times.begin(), times.end(),
            [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  return times;
}

TEST(Sgp4Verification, NearEarthRecordsStayFiniteUntilTheyDecay) {
  const std::vector<orbit_test::VerificationRecord> records = orbit_test::ReadVerificationRecords();
  const std::set<std::string> expectedNearEarth = {"00005", "06251", "22312", "28057", "28350",
                                                   "28872", "29141", "29238", "88888"};
  std::set<std::string> nearEarth;
  for (const orbit_test::VerificationRecord& r : records) {
    TSatElements el;
    ConvertElements(el, orbit_test::CombinedText("", r.line1, r.line2));
    if (el.DeepSpace != 0) continue;
    nearEarth.insert(el.CatalogNumber);
    const TSatModel model(el);
    for (const int sign : {1, -1}) {
      bool sunk = false;     // seen below the surface on the way out
      double decayedAt = 0;  // first time without a state, 0 while there is one
      for (const double t : OutwardTimes(r, sign)) {
        auto [position, velocity, error] = model.Propagate(t);
        ScaleToKm(position, velocity);
        const bool finite = std::isfinite(position.w) && std::isfinite(velocity.w);
        if (finite) {
          ASSERT_EQ(decayedAt, 0) << el.CatalogNumber << " has a state at minute " << t
                                  << " after decaying at " << decayedAt;
          sunk = sunk || position.w < EarthRadiusKm;
          continue;
        }
        ASSERT_TRUE(std::isnan(position.x) && std::isnan(position.y) && std::isnan(position.z) &&
                    std::isnan(velocity.x) && std::isnan(velocity.y) && std::isnan(velocity.z))
            << el.CatalogNumber << " minute " << t;
        ASSERT_TRUE(sunk) << el.CatalogNumber << " cannot be propagated at minute " << t
                          << " though it never went below the surface";
        if (decayedAt == 0) decayedAt = t;
      }
    }
  }
  EXPECT_EQ(nearEarth, expectedNearEarth);
}

}  // namespace
