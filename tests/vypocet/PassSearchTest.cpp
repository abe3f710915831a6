#include <gtest/gtest.h>

#include <cmath>

#include "tests/vypocet/RunFixture.h"

namespace {

constexpr double kStep = 4 * kSecondDays;  // a precision of 1 s
constexpr double kTimeTolerance = 2 * kSecondDays;

class PassSearch : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    SatVypocet.ObserverSite = sky.site();
    SatVypocet.HorizonAngle = sky.horizon();
    SatVypocet.ZoneOffset = 1.0 / 24;
  }

  // The first pass of the satellite after the instant, from the sky.
  TruePass FirstPassAfter(TSatElements& elements, double t) {
    const std::vector<TruePass> passes = sky.Passes(elements, t, t + 1, 10 * kSecondDays);
    for (const TruePass& p : passes) {
      if (!std::isnan(p.rise) && !std::isnan(p.set) && p.set - p.rise > 300 * kSecondDays) {
        return p;
      }
    }
    ADD_FAILURE() << "no pass within a day";
    return {};
  }

  SkyTruth sky{49.661, 18.678, 350, 5};
};

TEST(ParabolaVertex, FindsTheVertexOrTheMiddleOfALine) {
  struct Case {
    const char* label;
    double x1, x2, x3, y1, y2, y3;
    double vertex;
  };
  const Case cases[] = {
      {"symmetric", 1, 2, 3, 4, 5, 4, 2},
      {"vertex between the upper two", 1, 2, 3, -2.25, -0.25, -0.25, 2.5},
      {"highest sample first", 1, 2, 3, 0, -1, -4, 1},
      {"on a straight line", 0, 1, 2, 0, 1, 2, 1},
      {"level", 0, 1, 2, 5, 5, 5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ParabolaVertex(c.x1, c.x2, c.x3, c.y1, c.y2, c.y3), c.vertex) << c.label;
  }
}

// Julian dates four seconds apart, as the search uses them: the vertex one second after
// the middle sample comes out to a small fraction of a second.
TEST(ParabolaVertex, HoldsItsPrecisionAtJulianDates) {
  const double h = kStep;
  const double x2 = 2461192.25;
  const double vertex = x2 + kSecondDays;
  auto y = [&](double x) { return 0.8 - 1e6 * (x - vertex) * (x - vertex); };
  const double found = ParabolaVertex(x2 - h, x2, x2 + h, y(x2 - h), y(x2), y(x2 + h));
  EXPECT_NEAR(found, vertex, 0.05 * kSecondDays);
}

TEST_F(PassSearch, BisectionFindsTheHorizonCrossingWithinTheLastBracket) {
  TSatElements iss = Convert(Iss());
  const TruePass pass = FirstPassAfter(iss, kStart);
  TLookAngles look;
  const double rise = BisectHorizon(host, iss, look, pass.rise - 3 * kSecondDays,
                                    pass.rise + kSecondDays, 0.2 * kStep);
  // The last bracket is half a second; the elevation is straight to far better than that.
  EXPECT_NEAR(rise, pass.rise, 0.05 * kSecondDays);
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PassSearch, BisectionOfABracketThatDoesNotStraddleIsReported) {
  TSatElements geo = Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)")));
  TLookAngles look;
  EXPECT_EQ(BisectHorizon(host, geo, look, kStart, kStart + kStep, 0.2 * kStep), 0);
  EXPECT_EQ(host.messages, QStringList{"Chyba při řešení půlením intervalu"});
}

// Up at the start, with an interval of length 0: the pass in progress, its rise
// before the start. Below the horizon at the start: nothing.
TEST_F(PassSearch, PassInProgressAtStartReportsEarlierRise) {
  TSatElements iss = Convert(Iss());
  const TruePass pass = FirstPassAfter(iss, kStart);
  const double start = 0.5 * (pass.rise + pass.set);
  EXPECT_EQ(ScanSatellite(host, iss, "ISS (ZARYA)", start, start, start - 1, kStep),
            TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_LT(line.rise, start);
  EXPECT_NEAR(line.rise, pass.rise, kTimeTolerance);
  EXPECT_NEAR(line.set, pass.set, kTimeTolerance);

  host = RecordingHost{};
  const double below = pass.set + 0.01;
  ASSERT_LT(sky.Above(iss, below), 0);
  EXPECT_EQ(ScanSatellite(host, iss, "ISS (ZARYA)", below, below, below - 1, kStep),
            TScanOutcome::Done);
  EXPECT_TRUE(host.lines.isEmpty());
}

// The end falls on the first sample above the horizon: the pass is reported whole,
// its set after the end. One step earlier, the pass lies outside the interval.
TEST_F(PassSearch, PassRisingAtTheLastSampleIsFollowedToItsSet) {
  TSatElements iss = Convert(Iss());
  const TruePass pass = FirstPassAfter(iss, kStart);
  const double start = pass.rise - 100.3 * kStep;
  int k = 0;
  while (start + k * kStep <= pass.rise) ++k;
  const double lastSample = start + k * kStep;
  ASSERT_GT(sky.Above(iss, lastSample), 0);
  // A tenth of a step past the sample, so that adding the steps up cannot miss it.
  const double end = lastSample + 0.1 * kStep;

  EXPECT_EQ(ScanSatellite(host, iss, "ISS (ZARYA)", start, end, start - 1, kStep),
            TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_NEAR(line.rise, pass.rise, kTimeTolerance);
  EXPECT_NEAR(line.set, pass.set, kTimeTolerance);
  EXPECT_GT(line.set, lastSample);

  host = RecordingHost{};
  ScanSatellite(host, iss, "ISS (ZARYA)", start, end - kStep, start - 1, kStep);
  EXPECT_TRUE(host.lines.isEmpty());
}

// A geostationary satellite drifting east at 17 degrees a day from 75 W rises over
// Třinec's horizon two days after the element epoch and stays up for days. The set
// search stops one interval (at least a day) after the end, and the line carries the
// set at that limit.
TEST_F(PassSearch, SatelliteThatRisesAndStaysUpIsFollowedToTheLimit) {
  TleRecord drifting = FindRecord(weather, QStringLiteral("GOES 16"));
  drifting.line2.replace(52, 11, QStringLiteral(" 1.05000000"));
  TSatElements elements = Convert(drifting);
  const double start = kStart + 2;
  const double end = start + 1;
  const double limit = end + 1;
  const std::vector<TruePass> truth = sky.Passes(elements, start, limit + 0.1, 60 * kSecondDays);
  ASSERT_EQ(truth.size(), 1u);
  ASSERT_LT(truth[0].rise, end);
  ASSERT_TRUE(std::isnan(truth[0].set));

  const double step = 120 * kSecondDays;
  EXPECT_EQ(ScanSatellite(host, elements, "DRIFTER", start, end, start - 1, step),
            TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_FALSE(line.neverSets);
  EXPECT_NEAR(line.rise, truth[0].rise, kTimeTolerance);
  EXPECT_GT(line.set, limit);
  EXPECT_LE(line.set, limit + step + 1e-6);
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PassSearch, InterruptedNeverSetsSamplingAppendsNoLine) {
  TSatElements geo = Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)")));
  host.PressEscape();
  host.answerYes = true;
  EXPECT_EQ(ScanSatellite(host, geo, "METEOSAT-11", kStart, kStart + 1, kStart - 1, kStep),
            TScanOutcome::Interrupted);
  EXPECT_TRUE(host.lines.isEmpty());
  EXPECT_EQ(host.questions, QStringList{"Upozornění|Přerušit výpočet?"});
}

// The never-sets line of a geostationary satellite carries the elevation and azimuth
// ranges from the start to the end, in whole degrees.
TEST_F(PassSearch, NeverSetsLineCarriesTheRangesOverTheInterval) {
  TSatElements geo = Convert(FindRecord(weather, QStringLiteral("METEOSAT-10 (MSG-3)")));
  const double end = kStart + 1;
  EXPECT_EQ(ScanSatellite(host, geo, "METEOSAT-10", kStart, end, kStart - 1, 30 * kStep),
            TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  ASSERT_TRUE(line.neverSets);
  double elevationMax = -90, elevationMin = 90, azimuthMax = 0, azimuthMin = 360;
  for (double t = kStart - 1; t <= end; t += 60 * kSecondDays) {
    const TLookAngles look = sky.Look(geo, t);
    elevationMax = std::max(elevationMax, Degrees(look.Elevation));
    elevationMin = std::min(elevationMin, Degrees(look.Elevation));
    azimuthMax = std::max(azimuthMax, Degrees(look.Azimuth));
    azimuthMin = std::min(azimuthMin, Degrees(look.Azimuth));
  }
  // Whole degrees, and samples ten minutes apart against a minute's scan here.
  EXPECT_NEAR(line.elevationMax, elevationMax, 1);
  EXPECT_NEAR(line.elevationMin, elevationMin, 1);
  EXPECT_NEAR(line.azimuthMax, azimuthMax, 1);
  EXPECT_NEAR(line.azimuthMin, azimuthMin, 1);
  EXPECT_EQ(host.lines[0].size(), 116);
}

}  // namespace
