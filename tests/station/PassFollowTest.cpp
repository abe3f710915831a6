/*
 * Checks what PassFollow gives for an instant of a real pass: where the satellite is, what the two
 * dials should show, which phase applies and where the antenna should point. The fixture finds a
 * pass from the test's element file, and Follow builds a PassFollow over it for a given station.
 * Expected values come from the track functions or from a numerical derivative of the range, so
 * the Doppler formula is compared with an independent calculation. The track gives radians and a
 * FollowPoint degrees, hence the conversions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "station/PassFollow.h"
#include "tests/station/StationFixture.h"
#include "vypocet/PassTrack.h"

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kDownlinkHz = 437.8e6;
constexpr double kUplinkHz = 145.99e6;

class PassFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    found = FirstPass(StationSettings(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle")), 20);
  }

  PassFollow Follow(const TStanice& station = {}) const {
    return PassFollow(found.pass, TSatModel(found.elements), found.site, station, kDownlinkHz,
                      kUplinkHz);
  }

  // The range rate as the change of the range over a second around the instant, km/s.
  double RangeRateByDifference(double julian) const {
    // The two samples lie exactly one second apart, half a second to each side, so their
    // difference in km is already the rate in km/s and needs no division. A range falling from
    // 1000 to 994 km gives -6, negative while approaching.
    const TSatModel model(found.elements);
    const double before = TrackSampleAt(model, found.site, julian - 0.5 * kSecond, 0).rangeKm;
    const double after = TrackSampleAt(model, found.site, julian + 0.5 * kSecond, 0).rangeKm;
    return after - before;
  }

  FoundPass found;
};

TEST_F(PassFollowTest, SatelliteIsWhereThePassWindowsTrackPutsIt) {
  const PassFollow follow = Follow();
  const TSatModel model(found.elements);
  for (const TTrackSample& sample :
       SampleTrack(model, found.site, found.pass.rise, found.pass.set, 10, 0)) {
    const FollowPoint point = follow.At(sample.julian);
    EXPECT_NEAR(point.azimuth, sample.azimuth * 180 / M_PI, 1e-9);
    EXPECT_NEAR(point.elevation, sample.elevation * 180 / M_PI, 1e-9);
  }
}

TEST_F(PassFollowTest, DialsFollowTheDopplerOfTheRangeRate) {
  const PassFollow follow = Follow();
  int approaching = 0;
  int receding = 0;
  for (double t = found.pass.rise; t <= found.pass.set; t += 7 * kSecond) {
    const FollowPoint point = follow.At(t);
    const double rangeRate = RangeRateByDifference(t);
    // The range over a second gives the rate to about a millimetre a second: 0.01 Hz here.
    EXPECT_NEAR(point.downlinkHz, kDownlinkHz * (1 - rangeRate / kSpeedOfLightKmS), 1);
    EXPECT_NEAR(point.uplinkHz, kUplinkHz / (1 - rangeRate / kSpeedOfLightKmS), 1);
    (rangeRate < 0 ? approaching : receding)++;
    // Approaching, the downlink is heard higher and the uplink is sent lower.
    if (rangeRate < -0.1) {
      // The sign is checked only beyond 0.1 km/s, clear of the closest approach where the shift
      // passes through zero.
      EXPECT_GT(point.downlinkHz, kDownlinkHz);
      EXPECT_LT(point.uplinkHz, kUplinkHz);
    }
  }
  // Without both halves of the pass in the loop, the checks of direction could pass unused.
  EXPECT_GT(approaching, 0);
  EXPECT_GT(receding, 0);
}

TEST_F(PassFollowTest, NoFrequencyGivesNoDial) {
  EXPECT_EQ(DownlinkDialHz(0, 5), 0);
  EXPECT_EQ(UplinkDialHz(0, -5), 0);
}

TEST_F(PassFollowTest, PhasesRunFromWaitingThroughPrePositionAndTrackingToPark) {
  TStanice station;
  station.Predstih = 90;
  station.ParkAzimut = 180;
  station.ParkElevace = 45;
  const PassFollow follow = Follow(station);
  // A Julian date in a double resolves about 40 microseconds, so the difference is compared to a
  // millisecond and not exactly.
  EXPECT_NEAR((found.pass.rise - follow.PrePositionStart()) / kSecond, 90, 1e-3);

  // One second outside the lead of 90 s; the next instant checked, 89 s before the rise, is one
  // second inside it.
  const FollowPoint waiting = follow.At(found.pass.rise - 91 * kSecond);
  EXPECT_EQ(waiting.phase, FollowPhase::Waiting);
  EXPECT_FALSE(waiting.target);

  const FollowPoint early = follow.At(found.pass.rise - 89 * kSecond);
  EXPECT_EQ(early.phase, FollowPhase::PrePosition);
  ASSERT_TRUE(early.target);
  const FollowPoint rise = follow.At(found.pass.rise);
  EXPECT_EQ(rise.phase, FollowPhase::Tracking);
  EXPECT_NEAR(early.target->azimuth, rise.azimuth, 0.01);
  // Exactly the horizon: the antenna waits at the rise azimuth, not at the satellite's own
  // elevation, which is still negative.
  EXPECT_EQ(early.target->elevation, 0);

  const FollowPoint top = follow.At(found.pass.culmination);
  ASSERT_TRUE(top.target);
  EXPECT_NEAR(top.target->elevation, found.pass.elevationCulmination * 180 / M_PI, 0.01);

  const FollowPoint after = follow.At(found.pass.set + kSecond);
  EXPECT_EQ(after.phase, FollowPhase::After);
  ASSERT_TRUE(after.target);
  EXPECT_EQ(after.target->azimuth, 180);
  EXPECT_EQ(after.target->elevation, 45);

  station.Parkovat = false;
  // A new PassFollow is built so that the changed station applies. The phase is still After, but
  // without parking there is no target.
  EXPECT_FALSE(Follow(station).At(found.pass.set + kSecond).target);
}

}  // namespace
