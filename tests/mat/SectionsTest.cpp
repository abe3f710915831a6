/*
 * Exercises two searches that narrow a bracket: halving towards the place where a condition
 * changes, and golden sections towards a maximum. The functions searched have known answers, so
 * the final bracket can be checked against them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mat/Sections.h"

namespace {

TEST(Sections, HalvingNarrowsToTheChangeAndKeepsItsEndsOnEitherSide) {
  struct Case {
    double a, b, tolerance, root;
  };
  const Case cases[] = {
      {0, 2, 1e-9, std::sqrt(2.0)},
      {2, 0, 1e-9, std::sqrt(2.0)},     // the ends in either order
      {1.41, 1.42, 1, std::sqrt(2.0)},  // wider tolerance than bracket: halved once all the same
  };
  for (const Case& c : cases) {
    const auto below = [](double x) { return x * x - 2 < 0; };
    const bool aBelow = below(c.a);
    int calls = 0;
    // The predicate answers whether m lies on a's side, not whether it is below the root; that
    // lets the same search run from 2 down to 0.
    const TBracket last = Halve(c.a, c.b, c.tolerance, [&](double m) {
      ++calls;
      return below(m) == aBelow;
    });
    EXPECT_GE(calls, 1);
    EXPECT_LT(std::fabs(last.b - last.a), std::max(c.tolerance, std::fabs(c.b - c.a) / 2 + 1e-15));
    EXPECT_EQ(below(last.a), aBelow);
    EXPECT_NE(below(last.b), aBelow);
  }
}

TEST(Sections, HalvingStopsWhereNoInstantIsLeftBetweenTheEnds) {
  // Julian dates far in the future: neighbouring doubles lie further apart than the tolerance.
  const double a = 1e17;
  const double b = std::nextafter(a, 2e17);
  int calls = 0;
  // Doubles near 1e17 are 16 apart, so a midpoint would round to one of the ends and the bracket
  // could never shrink to the tolerance.
  const TBracket last = Halve(a, b, 1e-9, [&](double) { return ++calls > 0; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(last.a, a);
  EXPECT_EQ(last.b, b);
}

TEST(Sections, GoldenSectionsFindTheOneMaximum) {
  struct Case {
    double a, b, top;
  };
  const Case cases[] = {
      {0, 1, 0.3}, {0, 1, 0.999}, {-5, 5, -4.2}, {2461191.5, 2461191.6, 2461191.55}};
  for (const Case& c : cases) {
    // The peak has height 0 and slopes of 1, so a value within 1e-7 of 0 was sampled within 1e-7
    // of the top.
    const auto f = [&](double x) { return -std::fabs(x - c.top); };
    const TGoldenSections last = GoldenSections(c.a, c.b, 1e-7, f);
    EXPECT_LT(last.bracket.b - last.bracket.a, 1e-7);
    EXPECT_NEAR((last.bracket.a + last.bracket.b) / 2, c.top, 1e-7);
    EXPECT_NEAR(std::max(last.fc, last.fd), 0, 1e-7);
  }
}

}  // namespace
