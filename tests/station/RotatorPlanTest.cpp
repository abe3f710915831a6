/*
 * Checks the planning of a rotator's movement over a pass, with made-up tracks in place of orbits.
 * PlanPass looks at the whole track once and picks a mode; PrePosition and TargetFor then turn
 * that plan into antenna targets, and TargetDue decides whether a target is worth sending. The
 * main test chains them as a station would and checks the limits, the size of the steps and the
 * pointing. The later tests take single rules: the wording, the pre-position, parking, swapped
 * limits and the sending rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "station/RotatorPlan.h"

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kStart = 2461192.0;

// A pass sampled every second: azimuth from azimuthFrom turning by sweep degrees (east is
// positive), elevation a hump up to peak; az/el wrapped as the track gives them.
std::vector<SkyPoint> Pass(double azimuthFrom, double sweep, double peak, int seconds = 600) {
  std::vector<SkyPoint> track;
  // Both ends are included, so 600 seconds give 601 points and a point's index is its second.
  for (int i = 0; i <= seconds; ++i) {
    const double f = double(i) / seconds;
    // fmod keeps the sign of its first argument, so 720 is added to hold westward passes above
    // zero. For 300 turning by 120, the end is 1140 mod 360 = 60, and the middle, 1080, falls
    // exactly on 0.
    const double azimuth = std::fmod(azimuthFrom + sweep * f + 720, 360);
    track.push_back({kStart + i * kSecond, azimuth, peak * std::sin(std::numbers::pi * f)});
  }
  return track;
}

// A pass straight over the zenith: at the top the azimuth turns 180 degrees at once.
std::vector<SkyPoint> ZenithPass(double azimuthFrom) {
  std::vector<SkyPoint> track = Pass(azimuthFrom, 0, 90);
  // Index 300 is the zenith itself and keeps the old azimuth; the turn comes at 301. From 100 the
  // azimuth goes straight to 280.
  for (std::size_t i = track.size() / 2 + 1; i < track.size(); ++i) {
    track[i].azimuth = std::fmod(azimuthFrom + 180, 360);
  }
  return track;
}

// ElevaceMin, Tolerance and the parking fields keep their defaults; tests that need others set
// them afterwards.
TStanice Rotator(double azimuthMin, double azimuthMax, double elevationMax, bool flip) {
  TStanice s;
  s.AzimutMin = azimuthMin;
  s.AzimutMax = azimuthMax;
  s.ElevaceMax = elevationMax;
  s.Flip = flip;
  return s;
}

struct PlanCase {
  const char* name;
  // A function, so the case table holds no track and the points are made when the test runs.
  std::function<std::vector<SkyPoint>()> track;
  TStanice station;
  RotatorMode mode;
  double trackedShare;  // of the pass, followed
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
  *os << c.name;
}

class RotatorPlanning : public ::testing::TestWithParam<PlanCase> {};

double AngularStep(double from, double to) {
  // remainder brings the difference into -180..180, so a step from 359 to 1 counts as 2 degrees
  // and not 358.
  return std::abs(std::remainder(to - from, 360.0));
}

TEST_P(RotatorPlanning, CommandsStayWithinTheLimitsAndNeverJump) {
  const PlanCase& c = GetParam();
  const std::vector<SkyPoint> track = c.track();
  const RotatorPlan plan = PlanPass(track, c.station);
  EXPECT_EQ(plan.mode, c.mode) << plan.text.toStdString();
  EXPECT_NEAR(plan.trackedSeconds / plan.passSeconds, c.trackedShare, 0.01);
  EXPECT_FALSE(plan.text.isEmpty());
  const TStanice& s = c.station;

  // The commands as the station sends them: the pre-position, then each target once due.
  std::vector<std::pair<SkyPoint, RotatorTarget>> commands;
  const RotatorTarget before = PrePosition(plan);
  commands.push_back({{track.front().julian - 60 * kSecond, track.front().azimuth, 0}, before});
  // The pre-position counts as sent 60 s before the rise, so the first target of the track is
  // measured against it and is skipped when the antenna already stands close enough.
  std::optional<SentTarget> last = SentTarget{before, commands.back().first.julian};
  for (const SkyPoint& point : track) {
    const RotatorTarget target = TargetFor(plan, point);
    if (!TargetDue(last, target, point.julian, s.Tolerance)) continue;
    // Only a target really sent becomes the reference. Small moves therefore add up until they
    // exceed the tolerance, instead of being forgotten one by one.
    last = SentTarget{target, point.julian};
    commands.push_back({point, target});
  }
  // Keeps the loops below from passing on a nearly empty list.
  ASSERT_GT(commands.size(), 10u);
  for (const auto& [point, target] : commands) {
    EXPECT_GE(target.azimuth, s.AzimutMin);
    EXPECT_LE(target.azimuth, s.AzimutMax);
    EXPECT_GE(target.elevation, s.ElevaceMin);
    EXPECT_LE(target.elevation, s.ElevaceMax);
  }
  // From the rise on, no step is larger than the satellite's own between the two commands,
  // plus the tolerance; in flip the satellite's step is measured in its own frame as well.
  for (std::size_t i = 2; i < commands.size(); ++i) {
    const auto& [p0, t0] = commands[i - 1];
    const auto& [p1, t1] = commands[i];
    double satelliteAzimuth = 0;
    double satelliteElevation = 0;
    for (const SkyPoint& q : track) {
      if (q.julian <= p0.julian || q.julian > p1.julian) continue;
      // q is later than p0, itself a point of the track, so q is never the first element and the
      // one before it exists.
      const auto previous = &q - 1;
      // Adds up the path second by second, not just its ends. The half turn at the zenith enters
      // the sum too, so the antenna may follow it.
      satelliteAzimuth += AngularStep(previous->azimuth, q.azimuth);
      satelliteElevation += std::abs(q.elevation - previous->elevation);
    }
    // The plain difference is meant here, not AngularStep: a rotator sent from 359 to 1 really
    // turns 358 degrees the long way round, and this must fail.
    EXPECT_LE(std::abs(t1.azimuth - t0.azimuth), satelliteAzimuth + s.Tolerance + 1e-9)
        << "at " << (p1.julian - kStart) * 86400 << " s";
    EXPECT_LE(std::abs(t1.elevation - t0.elevation), satelliteElevation + s.Tolerance + 1e-9);
  }
  // Where the antenna follows, it points at the satellite (in its own frame when flipped).
  for (const SkyPoint& point : track) {
    const RotatorTarget target = TargetFor(plan, point);
    // Turns a flipped target back into sky coordinates: azimuth 240 with elevation 150 points at
    // azimuth 60, elevation 30.
    const double azimuth = plan.flip ? target.azimuth - 180 : target.azimuth;
    const double elevation = plan.flip ? 180 - target.elevation : target.elevation;
    // In LongestPart the antenna waits at the limit for the rest of the pass, so it need not point
    // at the satellite there.
    if (c.mode != RotatorMode::LongestPart) {
      EXPECT_NEAR(AngularStep(azimuth, point.azimuth), 0, 1e-9);
      EXPECT_NEAR(elevation, std::clamp(point.elevation, 0.0, 90.0), 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotatorPlanning,
    ::testing::Values(
        PlanCase{"north_crossing_on_0_360", [] { return Pass(300, 120, 40); },
                 Rotator(0, 360, 90, false), RotatorMode::LongestPart, 0.5},
        PlanCase{"north_crossing_on_0_450", [] { return Pass(300, 120, 40); },
                 Rotator(0, 450, 90, false), RotatorMode::Overlap, 1},
        PlanCase{"north_crossing_on_0_360_with_flip", [] { return Pass(300, 120, 40); },
                 Rotator(0, 360, 180, true), RotatorMode::Flip, 1},
        PlanCase{"north_crossing_flip_not_allowed", [] { return Pass(300, 120, 40); },
                 Rotator(0, 360, 180, false), RotatorMode::LongestPart, 0.5},
        PlanCase{"zenith_pass", [] { return ZenithPass(100); }, Rotator(0, 360, 90, false),
                 RotatorMode::WithinLimits, 1},
        PlanCase{"zenith_pass_with_flip", [] { return ZenithPass(100); },
                 Rotator(0, 360, 180, true), RotatorMode::WithinLimits, 1},
        PlanCase{"wholly_inside", [] { return Pass(100, 100, 60); }, Rotator(0, 360, 90, false),
                 RotatorMode::WithinLimits, 1},
        PlanCase{"westward_inside", [] { return Pass(250, -140, 20); }, Rotator(0, 360, 90, false),
                 RotatorMode::WithinLimits, 1},
        PlanCase{"north_crossing_on_minus_180_180", [] { return Pass(300, 120, 40); },
                 Rotator(-180, 180, 90, false), RotatorMode::WithinLimits, 1},
        PlanCase{"south_crossing_on_minus_180_180", [] { return Pass(120, 120, 40); },
                 Rotator(-180, 180, 90, false), RotatorMode::LongestPart, 0.5},
        PlanCase{"south_crossing_on_minus_180_180_with_flip", [] { return Pass(120, 120, 40); },
                 Rotator(-180, 180, 180, true), RotatorMode::Flip, 1},
        PlanCase{"long_crossing_keeps_the_longer_side", [] { return Pass(340, 100, 30); },
                 Rotator(0, 360, 90, false), RotatorMode::LongestPart, 0.8}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(RotatorPlanning, LongestPartSaysHowMuchOfThePassIsFollowed) {
  // The side after north is 80 of 100 degrees at an even rate, so 480 of 600 seconds, written as
  // 8:00 of 10:00.
  const RotatorPlan plan = PlanPass(Pass(340, 100, 30), Rotator(0, 360, 90, false));
  EXPECT_EQ(plan.text,
            "Rotátor: přelet přechází doraz azimutu; sleduje se nejdelší část, 8:00 z 10:00 min, "
            "zbytek anténa čeká na dorazu.");
}

TEST(RotatorPlanning, PrePositionIsTheRiseAzimuthAtTheLowestElevation) {
  TStanice s = Rotator(0, 450, 90, false);
  s.ElevaceMin = 2;
  const RotatorPlan plan = PlanPass(Pass(300, 120, 40), s);
  const RotatorTarget target = PrePosition(plan);
  EXPECT_DOUBLE_EQ(target.azimuth, 300);
  // The pass starts at elevation 0, which the rotator's lowest of 2 raises.
  EXPECT_DOUBLE_EQ(target.elevation, 2);
}

TEST(RotatorPlanning, ParkIsWithinTheLimitsOrNoneWhenTheAntennaStays) {
  TStanice s = Rotator(0, 360, 90, false);
  s.ParkAzimut = 400;
  s.ParkElevace = -5;
  ASSERT_TRUE(ParkPosition(s));
  // The azimuth is cut to the limit, not wrapped: 400 gives 360 and not 40.
  EXPECT_EQ(ParkPosition(s)->azimuth, 360);
  EXPECT_EQ(ParkPosition(s)->elevation, 0);
  s.Parkovat = false;
  EXPECT_FALSE(ParkPosition(s));
}

TEST(RotatorPlanning, LimitsGivenTheWrongWayRoundStillBoundTheTargets) {
  // AzimutMin=300, AzimutMax=100 and the elevation's the same: taken as 100..300 and 0..90.
  TStanice s = Rotator(300, 100, 0, false);
  s.ElevaceMin = 90;
  const RotatorPlan plan = PlanPass(Pass(150, 100, 60), s);
  for (int i = 0; i <= 600; i += 30) {
    // One point per second makes i both the index and the second of the pass.
    const SkyPoint point = Pass(150, 100, 60)[std::size_t(i)];
    const RotatorTarget target = TargetFor(plan, point);
    EXPECT_GE(target.azimuth, 100) << i;
    EXPECT_LE(target.azimuth, 300) << i;
    // The pass runs from 150 to 250, inside 100..300, so putting the limits in order must leave
    // each azimuth as it is.
    EXPECT_NEAR(target.azimuth, std::clamp(point.azimuth, 100.0, 300.0), 1e-9) << i;
    EXPECT_NEAR(target.elevation, point.elevation, 1e-9) << i;
  }
  s.ParkAzimut = 200;
  s.ParkElevace = 45;
  ASSERT_TRUE(ParkPosition(s));
  // 200 and 45 lie within the ordered limits and must come back unchanged.
  EXPECT_EQ(ParkPosition(s)->azimuth, 200);
  EXPECT_EQ(ParkPosition(s)->elevation, 45);
}

struct DueCase {
  const char* name;
  double secondsLater;
  double azimuthMoved;
  double elevationMoved;
  bool due;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const DueCase& c, std::ostream* os) {
  *os << c.name;
}

class TargetDueRule : public ::testing::TestWithParam<DueCase> {};

TEST_P(TargetDueRule, SendsOnlyMovesBeyondTheToleranceAtMostOnceASecond) {
  const DueCase& c = GetParam();
  const SentTarget last{{100, 20}, kStart};
  EXPECT_EQ(TargetDue(last, {100 + c.azimuthMoved, 20 + c.elevationMoved},
                      kStart + c.secondsLater * kSecond, 1),
            c.due);
}

// The axes are judged separately: 0.9 on both is about 1.27 along the diagonal, yet not due at a
// tolerance of 1. A fall of 1.1 counts like a rise. Exactly one second after the last command is
// late enough, while half a second blocks even a move of 10 degrees.
INSTANTIATE_TEST_SUITE_P(Cases, TargetDueRule,
                         ::testing::Values(DueCase{"within_tolerance", 5, 0.9, -0.9, false},
                                           DueCase{"azimuth_beyond", 1, 1.1, 0, true},
                                           DueCase{"elevation_beyond", 1, 0, -1.1, true},
                                           DueCase{"too_soon", 0.5, 10, 0, false}),
                         [](const ::testing::TestParamInfo<DueCase>& info) {
                           return info.param.name;
                         });

TEST(TargetDueRule, TheFirstTargetIsAlwaysDue) {
  // With nothing sent before, neither the time nor the tolerance has anything to be measured from.
  EXPECT_TRUE(TargetDue(std::nullopt, {0, 0}, kStart, 1));
}

}  // namespace
