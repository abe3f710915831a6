#include <gtest/gtest.h>

#include <cmath>

#include "tests/vypocet/RunFixture.h"
#include "vypocet/PassSearch.h"

namespace {

constexpr double kStep = 4 * kSecondDays;  // a precision of 1 s
constexpr double kTimeTolerance = 2 * kSecondDays;

class PassSearch : public RunFixture {
 protected:
  // The frame of a scan from start to end at the sky's observer.
  TRunFrame Frame(double start, double end, double earliest, double step) const {
    TRunFrame frame;
    frame.ObserverSite = sky.site();
    frame.HorizonAngle = sky.horizon();
    frame.Zone = TLocalZone::FixedHours(1);
    frame.start = start;
    frame.end = end;
    frame.earliest = earliest;
    frame.step = step;
    return frame;
  }

  TScanOutcome Scan(const TSatModel& model, const QString& name, double start, double end,
                    double earliest, double step) {
    const TSatelliteScan scan = ::ScanSatellite(Frame(start, end, earliest, step), model, name,
                                                [this] { return host.InterruptConfirmed(); });
    host.Record(scan);
    return scan.outcome;
  }

  // The first pass of the satellite after the instant, from the sky.
  TruePass FirstPassAfter(const TSatModel& elements, double t) {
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

// At the default precision the scan samples lie eight minutes apart, longer than a low
// pass lasts above 60 degrees: the culmination must not depend on where the samples fell.
// Over a day of ISS passes, at every precision, the culmination's elevation lies within
// 0.2 degrees of the highest elevation a 1-second scan of the sky finds, and its azimuth
// within a degree of the sky's own culmination where that stays below 80 degrees.
class Culmination : public PassSearch, public ::testing::WithParamInterface<int> {};

TEST_P(Culmination, LiesWhereAOneSecondScanFindsTheHighestElevation) {
  const TSatModel iss(Convert(Iss()));
  const double step = 4 * GetParam() * kSecondDays;
  ASSERT_EQ(Scan(iss, "ISS (ZARYA)", kStart, kStart + 1, kStart - 1, step), TScanOutcome::Done);
  ASSERT_GE(host.passes.size(), 4);
  for (const TPassRecord& pass : host.passes) {
    double highest = -10;
    for (double t = pass.rise; t <= pass.set; t += kSecondDays) {
      highest = std::max(highest, sky.Look(iss, t).Elevation);
    }
    const double kDegree = 3.14159265358979323846 / 180;
    EXPECT_NEAR(pass.elevationCulmination, highest, 0.2 * kDegree);
    if (highest < 80 * kDegree) {
      const double azimuth = sky.Look(iss, sky.Culmination(iss, pass.rise, pass.set)).Azimuth;
      EXPECT_NEAR(std::remainder(pass.azimuthCulmination - azimuth, 2 * 3.14159265358979323846), 0,
                  kDegree);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Precisions, Culmination, ::testing::Values(1, 10, 100, 120),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "s";
                         });

// A geostationary satellite drifting over the horizon and still up at the set-search limit:
// one line with the limit as its set, and no bracket left to bisect after it.
TEST_F(PassSearch, PassCutAtTheLimitEndsTheScanWithoutAMessage) {
  const TleRecord fengyun = FindRecord(weather, QStringLiteral("FENGYUN 2G"));
  ASSERT_FALSE(fengyun.name.isEmpty());
  settings.PocDen_den = 15;
  settings.PocDen_mesic = 12;
  settings.Pochod_hodina = 6;
  settings.DelkaDnu = 2;
  settings.PresnostCasu = 120;
  WriteElementFile(Record(fengyun.name, fengyun));
  settings.Druzice = {fengyun.name};
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  EXPECT_EQ(host.lines.size(), 1);
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PassSearch, BisectionFindsTheHorizonCrossingWithinTheLastBracket) {
  const TSatModel iss(Convert(Iss()));
  const TruePass pass = FirstPassAfter(iss, kStart);
  const TRunFrame frame = Frame(kStart, kStart + 1, kStart - 1, kStep);
  TPassSearch search(frame, iss, QStringLiteral("ISS (ZARYA)"), [] { return false; });
  const double rise =
      search.BisectHorizon(pass.rise - 3 * kSecondDays, pass.rise + kSecondDays, 0.2 * kStep);
  // The last bracket is half a second; the elevation is straight to far better than that.
  EXPECT_NEAR(rise, pass.rise, 0.05 * kSecondDays);
  EXPECT_TRUE(search.Result().items.empty());
}

TEST_F(PassSearch, BisectionOfABracketThatDoesNotStraddleIsReported) {
  const TSatModel geo(Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"))));
  const TRunFrame frame = Frame(kStart, kStart + 1, kStart - 1, kStep);
  TPassSearch search(frame, geo, QStringLiteral("METEOSAT-11"), [] { return false; });
  EXPECT_EQ(search.BisectHorizon(kStart, kStart + kStep, 0.2 * kStep), 0);
  ASSERT_EQ(search.Result().items.size(), 1u);
  EXPECT_EQ(search.Result().items[0].message, QStringLiteral("Chyba při řešení půlením intervalu"));
}

// An inclined geosynchronous satellite: the sample after each set lies a second past it, so
// close to the horizon that the model propagated afresh for the search between samples puts it
// a hair above. Ten whole passes, and no bisection reported as failed.
TEST_F(PassSearch, DeepSpaceSetJustBeforeASampleIsNoPassBetweenSamples) {
  WriteElementFile({QStringLiteral("BEIDOU-2 IGSO-4"),
                    QStringLiteral("1 37763U 11038A   26150.52141150  .00000049  00000+0  "
                                   "00000+0 0  9993"),
                    QStringLiteral("2 37763  54.5966 165.8298 0158682 231.4060 131.0840  "
                                   "1.00288810 54473")});
  settings.Druzice = {QStringLiteral("BEIDOU-2 IGSO-4")};
  settings.Sirka = 50;
  settings.Delka = 14;
  settings.CasPasmo = 0;
  settings.Pochod_hodina = 0;
  settings.DelkaDnu = 10;
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
  ASSERT_EQ(host.lines.size(), 10);
  for (const QString& line : host.lines) {
    EXPECT_TRUE(line.startsWith(QStringLiteral("BEIDOU-2 IGSO-4"))) << line.toStdString();
  }
}

// Up at the start, with an interval of length 0: the pass in progress, its rise
// before the start. Below the horizon at the start: nothing.
TEST_F(PassSearch, PassInProgressAtStartReportsEarlierRise) {
  const TSatModel iss(Convert(Iss()));
  const TruePass pass = FirstPassAfter(iss, kStart);
  const double start = 0.5 * (pass.rise + pass.set);
  EXPECT_EQ(Scan(iss, "ISS (ZARYA)", start, start, start - 1, kStep), TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_LT(line.rise, start);
  EXPECT_NEAR(line.rise, pass.rise, kTimeTolerance);
  EXPECT_NEAR(line.set, pass.set, kTimeTolerance);

  host = RecordingHost{};
  const double below = pass.set + 0.01;
  ASSERT_LT(sky.Above(iss, below), 0);
  EXPECT_EQ(Scan(iss, "ISS (ZARYA)", below, below, below - 1, kStep), TScanOutcome::Done);
  EXPECT_TRUE(host.lines.isEmpty());
}

// The end falls on the first sample above the horizon: the pass is reported whole,
// its set after the end. One step earlier, the pass lies outside the interval.
TEST_F(PassSearch, PassRisingAtTheLastSampleIsFollowedToItsSet) {
  const TSatModel iss(Convert(Iss()));
  const TruePass pass = FirstPassAfter(iss, kStart);
  const double start = pass.rise - 100.3 * kStep;
  int k = 0;
  while (start + k * kStep <= pass.rise) ++k;
  const double lastSample = start + k * kStep;
  ASSERT_GT(sky.Above(iss, lastSample), 0);
  // A tenth of a step past the sample, so that adding the steps up cannot miss it.
  const double end = lastSample + 0.1 * kStep;

  EXPECT_EQ(Scan(iss, "ISS (ZARYA)", start, end, start - 1, kStep), TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_NEAR(line.rise, pass.rise, kTimeTolerance);
  EXPECT_NEAR(line.set, pass.set, kTimeTolerance);
  EXPECT_GT(line.set, lastSample);

  host = RecordingHost{};
  Scan(iss, "ISS (ZARYA)", start, end - kStep, start - 1, kStep);
  EXPECT_TRUE(host.lines.isEmpty());
}

// A geostationary satellite drifting east at 17 degrees a day from 75 W rises over
// Třinec's horizon two days after the element epoch and stays up for days. The set
// search stops one interval (at least a day) after the end, and the line carries the
// set at that limit.
TEST_F(PassSearch, SatelliteThatRisesAndStaysUpIsFollowedToTheLimit) {
  TleRecord drifting = FindRecord(weather, QStringLiteral("GOES 16"));
  drifting.line2.replace(52, 11, QStringLiteral(" 1.05000000"));
  const TSatModel elements(Convert(drifting));
  const double start = kStart + 2;
  const double end = start + 1;
  const double limit = end + 1;
  const std::vector<TruePass> truth = sky.Passes(elements, start, limit + 0.1, 60 * kSecondDays);
  ASSERT_EQ(truth.size(), 1u);
  ASSERT_LT(truth[0].rise, end);
  ASSERT_TRUE(std::isnan(truth[0].set));

  const double step = 120 * kSecondDays;
  EXPECT_EQ(Scan(elements, "DRIFTER", start, end, start - 1, step), TScanOutcome::Done);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_FALSE(line.neverSets);
  EXPECT_NEAR(line.rise, truth[0].rise, kTimeTolerance);
  EXPECT_GT(line.set, limit);
  EXPECT_LE(line.set, limit + step + 1e-6);
  EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PassSearch, InterruptedNeverSetsSamplingAppendsNoLine) {
  const TSatModel geo(Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"))));
  host.PressEscape();
  host.answerYes = true;
  EXPECT_EQ(Scan(geo, "METEOSAT-11", kStart, kStart + 1, kStart - 1, kStep),
            TScanOutcome::Interrupted);
  EXPECT_TRUE(host.lines.isEmpty());
  EXPECT_EQ(host.questions, QStringList{"Přerušit výpočet?"});
}

// A satellite above the horizon at the start is walked back to its rise; Escape is heard on that
// walk, not only once it has gone a whole interval back.
TEST_F(PassSearch, EscapeStopsTheWalkBackToTheRise) {
  const TSatModel geo(Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"))));
  host.PressEscape();
  host.answerYes = true;
  const TSatelliteScan scan =
      ::ScanSatellite(Frame(kStart, kStart + 1, kStart - 1, kSecondDays), geo, "METEOSAT-11",
                      [this] { return host.InterruptConfirmed(); });
  EXPECT_EQ(scan.outcome, TScanOutcome::Interrupted);
  EXPECT_LT(scan.samples, 10u);
  EXPECT_EQ(host.questions, QStringList{"Přerušit výpočet?"});
}

// The never-sets line of a geostationary satellite carries the elevation and azimuth
// ranges from the start to the end, in whole degrees.
TEST_F(PassSearch, NeverSetsLineCarriesTheRangesOverTheInterval) {
  const TSatModel geo(Convert(FindRecord(weather, QStringLiteral("METEOSAT-10 (MSG-3)"))));
  const double end = kStart + 1;
  EXPECT_EQ(Scan(geo, "METEOSAT-10", kStart, end, kStart - 1, 30 * kStep), TScanOutcome::Done);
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
