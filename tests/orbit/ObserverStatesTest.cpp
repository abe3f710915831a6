// The observer's state computed once per instant: the table of scan instants and the look angles
// from a state give the very bits that computing everything for each sample gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "orbit/ObserverStates.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStart = 2461192.0625;  // 31 May 2026, 13:30 UT
constexpr double kStep = 40.0 / 86400;   // a scan at a precision of 10 s

TObserverSite Site(double latitudeDeg, double longitudeDeg, double heightKm) {
  TObserverSite site;
  site.Latitude = latitudeDeg * kPi / 180;
  site.Longitude = longitudeDeg * kPi / 180;
  site.Height = heightKm;
  return site;
}

std::uint64_t Bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

void ExpectSameBits(const TObserverState& a, const TObserverState& b) {
  const double left[] = {a.SinLatitude, a.CosLatitude, a.SinSidereal, a.CosSidereal, a.Position.x,
                         a.Position.y,  a.Position.z,  a.Velocity.x,  a.Velocity.y,  a.Velocity.z};
  const double right[] = {b.SinLatitude, b.CosLatitude, b.SinSidereal, b.CosSidereal, b.Position.x,
                          b.Position.y,  b.Position.z,  b.Velocity.x,  b.Velocity.y,  b.Velocity.z};
  for (std::size_t i = 0; i < std::size(left); ++i) {
    EXPECT_EQ(Bits(left[i]), Bits(right[i])) << "component " << i;
  }
}

// The instants a scan visits: each the one before plus the step.
std::vector<double> ScanInstants(double start, double step, int count) {
  std::vector<double> instants;
  double t = start;
  for (int i = 0; i < count; ++i) {
    instants.push_back(t);
    t += step;
  }
  return instants;
}

struct SiteCase {
  const char* name;
  TObserverSite site;
};

class ObserverStatesTest : public testing::TestWithParam<SiteCase> {};

TEST_P(ObserverStatesTest, ScanInstantsGiveTheComputedStateBitForBit) {
  const TObserverSite site = GetParam().site;
  const TObserverStates table(site, kStart, kStep, kStart + 1);
  ASSERT_GT(table.Count(), 2000u);
  for (const double t : ScanInstants(kStart, kStep, static_cast<int>(table.Count()))) {
    SCOPED_TRACE(t);
    ExpectSameBits(table.At(t), ObserverStateAt(site, t));
  }
}

TEST_P(ObserverStatesTest, OtherInstantsAreComputedForThemselves) {
  const TObserverSite site = GetParam().site;
  const TObserverStates table(site, kStart, kStep, kStart + 1);
  const std::vector<double> scan = ScanInstants(kStart, kStep, 100);
  std::vector<double> others = {kStart - kStep, kStart - 1e-9, kStart + 2, kStart + 1e6, 0};
  for (std::size_t i = 1; i < scan.size(); ++i) {
    others.push_back((scan[i - 1] + scan[i]) * 0.5);  // bisection
    others.push_back(std::nextafter(scan[i], 0.0));   // a hair from a scan instant
    others.push_back(std::nextafter(scan[i], 1e9));
  }
  for (const double t : others) {
    SCOPED_TRACE(t);
    ExpectSameBits(table.At(t), ObserverStateAt(site, t));
  }
}

TEST_P(ObserverStatesTest, LookAnglesFromTheStateMatchThoseFromTheSite) {
  const TObserverSite site = GetParam().site;
  const TObserverStates table(site, kStart, kStep, kStart + 1);
  const TSatVector velocity{-2.1, 6.3, 3.4, 0};
  int sample = 0;
  for (const double t : ScanInstants(kStart, kStep, 500)) {
    // Satellites all round the sky, from low orbit to the geostationary ring.
    const double angle = sample * 0.37;
    const double radius = 6800 + 300 * (sample % 120);
    const TSatVector position{radius * std::cos(angle), radius * std::sin(angle),
                              radius * std::sin(angle * 0.7) * 0.8, 0};
    ++sample;
    TLookAngles fromSite;
    TLookAngles fromState;
    LookAngles(position, velocity, site, t, fromSite);
    LookAngles(position, velocity, table.At(t), fromState);
    SCOPED_TRACE(t);
    EXPECT_EQ(Bits(fromState.Azimuth), Bits(fromSite.Azimuth));
    EXPECT_EQ(Bits(fromState.Elevation), Bits(fromSite.Elevation));
    EXPECT_EQ(Bits(fromState.Range), Bits(fromSite.Range));
    EXPECT_EQ(Bits(fromState.RangeRate), Bits(fromSite.RangeRate));
  }
}

TEST_P(ObserverStatesTest, StateAgreesWithTheObserverPosition) {
  TObserverSite site = GetParam().site;
  const double t = kStart + 0.3;
  const TObserverState state = ObserverStateAt(site, t);
  TSatVector position;
  TSatVector velocity;
  ObserverPosition(site, t, position, velocity);
  EXPECT_EQ(Bits(state.Position.x), Bits(position.x));
  EXPECT_EQ(Bits(state.Position.y), Bits(position.y));
  EXPECT_EQ(Bits(state.Position.z), Bits(position.z));
  EXPECT_EQ(Bits(state.Velocity.x), Bits(velocity.x));
  EXPECT_EQ(Bits(state.Velocity.y), Bits(velocity.y));
  EXPECT_EQ(Bits(state.SinSidereal), Bits(std::sin(site.SiderealAngle)));
  EXPECT_EQ(Bits(state.CosSidereal), Bits(std::cos(site.SiderealAngle)));
  EXPECT_EQ(Bits(state.SinLatitude), Bits(std::sin(site.Latitude)));
}

INSTANTIATE_TEST_SUITE_P(Sites, ObserverStatesTest,
                         testing::Values(SiteCase{"Ostrava", Site(49.661, 18.678, 0.3)},
                                         SiteCase{"SouthWest", Site(-33.9, -70.6, 2.4)},
                                         SiteCase{"Pole", Site(90, 0, 0)},
                                         SiteCase{"DateLine", Site(0.5, 179.99, 0)}),
                         [](const testing::TestParamInfo<SiteCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ObserverStatesCount, ReachesTheFirstInstantAfterTheEnd) {
  const TObserverSite site = Site(50, 14, 0.3);
  const double end = kStart + 10 * kStep;
  const TObserverStates table(site, kStart, kStep, end);
  // Each instant is the one before plus the step; the last is the first beyond end.
  const std::vector<double> scan = ScanInstants(kStart, kStep, static_cast<int>(table.Count()));
  EXPECT_GT(scan.back(), end);
  EXPECT_LE(scan[scan.size() - 2], end);
}

TEST(ObserverStatesCount, StopsAtTheLimitAndComputesBeyondIt) {
  const TObserverSite site = Site(50, 14, 0.3);
  const TObserverStates table(site, kStart, kStep, kStart + 10, 64);
  EXPECT_EQ(table.Count(), 64u);
  const std::vector<double> scan = ScanInstants(kStart, kStep, 200);
  for (const double t : scan) ExpectSameBits(table.At(t), ObserverStateAt(site, t));
}

// A window waiting for a long table is let through after every piece, and the table it gets is
// the one computed in one go.
TEST(ObserverStatesCount, LongTableIsComputedInPiecesToTheSameStates) {
  const TObserverSite site = Site(50, 14, 0.3);
  const std::size_t instants = 3 * TObserverStates::kInstantsPerPiece + 7;
  const double end = kStart + (static_cast<double>(instants) - 1.5) * kStep;
  int pieces = 0;
  const TObserverStates inPieces(site, kStart, kStep, end, TObserverStates::kDefaultMaxInstants,
                                 [&pieces] { ++pieces; });
  const TObserverStates inOneGo(site, kStart, kStep, end);
  ASSERT_EQ(inPieces.Count(), instants);
  EXPECT_EQ(pieces, 3);
  for (const double t : ScanInstants(kStart, kStep, static_cast<int>(instants))) {
    ExpectSameBits(inPieces.At(t), inOneGo.At(t));
  }
}

TEST(ObserverStatesCount, StepThatDoesNotAdvanceHoldsTheStartAlone) {
  const TObserverSite site = Site(50, 14, 0.3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double step : {0.0, -kStep, nan, std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(step);
    const TObserverStates table(site, kStart, step, kStart + 1);
    EXPECT_EQ(table.Count(), 1u);
    ExpectSameBits(table.At(kStart), ObserverStateAt(site, kStart));
    ExpectSameBits(table.At(kStart + kStep), ObserverStateAt(site, kStart + kStep));
  }
  EXPECT_EQ(TObserverStates(site, nan, kStep, kStart + 1).Count(), 0u);
}

}  // namespace
