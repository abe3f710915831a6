// The track of a pass and its visible part against an independent computation: the Sun from the
// VSOP87 reference of the orbit tests with its own sidereal time, the Earth's shadow by the cone
// geometry along the Sun line (D. Vallado, "Fundamentals of Astrodynamics and Applications",
// the SHADOW algorithm), and every condition sampled every 0.1 s.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "orbit/SatModel.h"
#include "orbit/Sun.h"
#include "tests/orbit/ReferenceSun.h"
#include "tests/vypocet/SkyTruth.h"
#include "vypocet/PassTrack.h"

namespace {

using reference_sun::kDeg;

constexpr double kAuKm = 149597870.7;
constexpr double kSampleDays = 0.1 / 86400;

TSatModel ModelOf(const QString& file, const QString& name) {
  return TSatModel(Convert(FindRecord(ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/") + file), name)));
}

TObserverSite Site(double latitudeDeg, double longitudeDeg, double heightKm = 0) {
  TObserverSite site;
  site.Latitude = latitudeDeg * kDeg;
  site.Longitude = longitudeDeg * kDeg;
  site.Height = heightKm;
  return site;
}

// ---- The independent computation ----

TSatVector ReferenceSunKm(double julian) {
  const reference_sun::ReferenceSun sun =
      reference_sun::ReferenceSunAt(julian + reference_sun::DeltaTSeconds(julian) / 86400);
  const double r = sun.distanceAu * kAuKm;
  return {r * std::cos(sun.declination) * std::cos(sun.rightAscension),
          r * std::cos(sun.declination) * std::sin(sun.rightAscension),
          r * std::sin(sun.declination), r};
}

double ReferenceSunElevation(const TObserverSite& site, double julian) {
  const reference_sun::ReferenceSun sun =
      reference_sun::ReferenceSunAt(julian + reference_sun::DeltaTSeconds(julian) / 86400);
  const double hourAngle =
      reference_sun::MeanSiderealRadians(julian) + site.Longitude - sun.rightAscension;
  return std::asin(std::sin(site.Latitude) * std::sin(sun.declination) +
                   std::cos(site.Latitude) * std::cos(sun.declination) * std::cos(hourAngle));
}

// True inside the umbra: behind the Earth along the Sun line, nearer that line than the umbral
// cone, whose apex lies Re / sin(alphaUmbra) beyond the Earth.
bool ReferenceInUmbra(const TSatVector& r, const TSatVector& sun) {
  const double sunKm = std::sqrt(Dot3(sun, sun));
  const double alphaUmbra = std::asin((kSunRadiusKm - EarthRadiusKm) / sunKm);
  const double along = -Dot3(r, sun) / sunKm;  // distance behind the Earth along the Sun line
  if (along <= 0) return false;
  const double rKm = std::sqrt(Dot3(r, r));
  const double across = std::sqrt(std::max(0.0, rKm * rKm - along * along));
  const double apex = EarthRadiusKm / std::sin(alphaUmbra);
  return across <= std::tan(alphaUmbra) * (apex - along);
}

struct ReferenceSample {
  bool up = false;
  bool lit = false;
  bool dark = false;
  double elevation = 0;
};

ReferenceSample ReferenceAt(const TSatModel& model, const TObserverSite& site, double horizon,
                            double julian) {
  TSatVector position, velocity;
  model.PropagateKm(julian, position, velocity);
  TLookAngles look;
  LookAngles(position, velocity, site, julian, look);
  ReferenceSample s;
  s.elevation = look.Elevation;
  s.up = look.Elevation > horizon;
  s.lit = !ReferenceInUmbra(position, ReferenceSunKm(julian));
  s.dark = ReferenceSunElevation(site, julian) < -6 * kDeg;
  return s;
}

struct ReferencePass {
  double rise = 0;
  double set = 0;
  std::optional<double> shadowChange;  // where lit changes while up under a dark sky
  std::optional<double> visibleStart;
  std::optional<double> visibleEnd;
  double visibleMaxElevation = -1;
};

// The passes above the horizon in [from, to], each followed every 0.1 s.
std::vector<ReferencePass> ReferencePasses(const TSatModel& model, const TObserverSite& site,
                                           double horizon, double from, double to) {
  std::vector<ReferencePass> passes;
  const double coarse = 10.0 / 86400;
  auto elevation = [&](double t) { return ReferenceAt(model, site, horizon, t).elevation; };
  auto crossing = [&](double a, double b) {  // a below, b above or the other way round
    const bool risingAtA = elevation(a) <= horizon;
    while (b - a > 1e-4 / 86400) {
      const double m = (a + b) / 2;
      if ((elevation(m) <= horizon) == risingAtA)
        a = m;
      else
        b = m;
    }
    return b;
  };
  for (double t = from; t < to; t += coarse) {
    if (!(elevation(t) <= horizon && elevation(t + coarse) > horizon)) continue;
    ReferencePass pass;
    pass.rise = crossing(t, t + coarse);
    double u = t + coarse;
    while (elevation(u + coarse) > horizon) u += coarse;
    pass.set = crossing(u, u + coarse);
    t = u;
    std::optional<bool> litBefore;
    for (double s = pass.rise; s <= pass.set; s += kSampleDays) {
      const ReferenceSample r = ReferenceAt(model, site, horizon, s);
      const bool visible = r.up && r.lit && r.dark;
      if (r.up && r.dark && litBefore && *litBefore != r.lit) pass.shadowChange = s;
      litBefore = r.lit;
      if (!visible) continue;
      if (!pass.visibleStart) pass.visibleStart = s;
      pass.visibleEnd = s;
      pass.visibleMaxElevation = std::max(pass.visibleMaxElevation, r.elevation);
    }
    passes.push_back(pass);
  }
  return passes;
}

// ---- Visibility ----

struct ShadowCase {
  const char* name;
  double latitudeDeg;
  double longitudeDeg;
  double fromJulian;  // UT; three days are searched
};

class IssShadow : public testing::TestWithParam<ShadowCase> {};

// How far the visible part's boundary at t may lie from the reference's. 2 s for the shadow and
// the horizon (the reference's own 0.1 s and the two Sun ephemerides' difference); where the Sun's
// elevation sets the boundary, the 0.01 degree the ephemeris promises, in time at the rate the Sun
// climbs or sinks there.
double BoundaryTolerance(const TObserverSite& site, double t) {
  const double h = ReferenceSunElevation(site, t);
  if (std::abs(h + 6 * kDeg) > 0.02 * kDeg) return 2 * kSecondDays;
  const double rate = std::abs(ReferenceSunElevation(site, t + 30 * kSecondDays) -
                               ReferenceSunElevation(site, t - 30 * kSecondDays)) /
                      (60 * kSecondDays);
  return 2 * kSecondDays + 0.01 * kDeg / rate;
}

// The visible part's ends agree with the independent sampling, and at least one pass of the case
// enters or leaves the shadow while visible, where the boundary agrees to 2 s.
TEST_P(IssShadow, VisiblePartMatchesIndependentSampling) {
  const ShadowCase& c = GetParam();
  const TSatModel model = ModelOf(QStringLiteral("stations.tle"), QStringLiteral("ISS (ZARYA)"));
  const TObserverSite site = Site(c.latitudeDeg, c.longitudeDeg, 0.3);
  const double horizon = 0;
  int shadowBoundaries = 0;
  for (const ReferencePass& ref :
       ReferencePasses(model, site, horizon, c.fromJulian, c.fromJulian + 3)) {
    const TPassVisibility v = PassVisibility(model, site, horizon, ref.rise, ref.set);
    SCOPED_TRACE("pass rising at " + std::to_string(ref.rise));
    ASSERT_EQ(v.visible, ref.visibleStart.has_value());
    if (!v.visible) continue;
    EXPECT_NEAR(v.start, *ref.visibleStart, BoundaryTolerance(site, *ref.visibleStart));
    EXPECT_NEAR(v.end, *ref.visibleEnd, BoundaryTolerance(site, *ref.visibleEnd));
    EXPECT_NEAR(v.maxElevation, ref.visibleMaxElevation, 0.05 * kDeg);
    if (!ref.shadowChange) continue;
    ++shadowBoundaries;
    const bool atEnd = std::abs(*ref.shadowChange - *ref.visibleEnd) <
                       std::abs(*ref.shadowChange - *ref.visibleStart);
    EXPECT_NEAR(atEnd ? v.end : v.start, *ref.shadowChange, 2 * kSecondDays);
  }
  EXPECT_GT(shadowBoundaries, 0);
}

INSTANTIATE_TEST_SUITE_P(Observers, IssShadow,
                         testing::Values(ShadowCase{"Sydney", -33.87, 151.21, 2461190.5},
                                         ShadowCase{"CapeTown", -33.92, 18.42, 2461190.5},
                                         ShadowCase{"Santiago", -33.45, -70.67, 2461190.5},
                                         ShadowCase{"Singapore", 1.35, 103.82, 2461190.5}),
                         [](const testing::TestParamInfo<ShadowCase>& info) {
                           return info.param.name;
                         });

// ---- The track ----

struct RateCase {
  const char* name;
  const char* file;
  const char* satellite;
  double julian;  // UT
};

class RangeRate : public testing::TestWithParam<RateCase> {};

// The model's velocity against its own positions 0.5 s either side: the range rate and the
// Doppler shift it gives agree with the change of the range to 1 m/s.
TEST_P(RangeRate, AgreesWithTheDerivativeOfTheRange) {
  const RateCase& c = GetParam();
  const TSatModel model = ModelOf(QString::fromLatin1(c.file), QString::fromLatin1(c.satellite));
  const TObserverSite site = Site(50.08, 14.42, 0.3);
  const double frequencyHz = 437.8e6;
  const double hSeconds = 0.5;
  const double h = hSeconds * kSecondDays;
  // Each instant on a model of its own: a deep-space model reuses its periodic terms within
  // half an hour, which would leave them out of the difference.
  const auto fresh = [&] { return TSatModel(model.Elements()); };
  const double derivative = (TrackSampleAt(fresh(), site, c.julian + h, 0).rangeKm -
                             TrackSampleAt(fresh(), site, c.julian - h, 0).rangeKm) /
                            (2 * hSeconds);
  const TTrackSample sample = TrackSampleAt(fresh(), site, c.julian, frequencyHz);
  EXPECT_NEAR(sample.rangeRateKmS, derivative, 0.001);
  EXPECT_NEAR(sample.dopplerHz, -frequencyHz * derivative / kSpeedOfLightKmS,
              frequencyHz * 0.001 / kSpeedOfLightKmS);
  EXPECT_DOUBLE_EQ(sample.dopplerHz, -frequencyHz * sample.rangeRateKmS / 299792.458);
}

INSTANTIATE_TEST_SUITE_P(
    Satellites, RangeRate,
    testing::Values(RateCase{"IssApproaching", "stations.tle", "ISS (ZARYA)", 2461190.90},
                    RateCase{"IssBelowHorizon", "stations.tle", "ISS (ZARYA)", 2461191.37},
                    RateCase{"HubbleNearEpoch", "science.tle", "HST", 2461190.61},
                    RateCase{"ChandraDeepSpace", "science.tle", "CXO", 2461191.2},
                    RateCase{"Geostationary", "weather.tle", "METEOSAT-9 (MSG-2)", 2461190.75}),
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST(Doppler, ApproachingRaisesTheFrequencyAndZeroGivesZero) {
  EXPECT_GT(DopplerShiftHz(145.8e6, -7.0), 0);
  EXPECT_LT(DopplerShiftHz(145.8e6, 7.0), 0);
  EXPECT_NEAR(DopplerShiftHz(145.8e6, -7.0), 145.8e6 * 7.0 / 299792.458, 1e-6);
  EXPECT_EQ(DopplerShiftHz(0, -7.0), 0);
}

TEST(SampleTrack, SamplesEveryStepFromStartToEndInclusive) {
  const TSatModel model = ModelOf(QStringLiteral("stations.tle"), QStringLiteral("ISS (ZARYA)"));
  const TObserverSite site = Site(50.08, 14.42);
  const double start = 2461190.9;
  const std::vector<TTrackSample> samples =
      SampleTrack(model, site, start, start + 60 * kSecondDays, 10, 145.8e6);
  ASSERT_EQ(samples.size(), 7u);
  for (std::size_t k = 0; k < samples.size(); ++k) {
    EXPECT_NEAR(samples[k].julian, start + 10.0 * double(k) * kSecondDays, 1e-9);
    const TTrackSample alone = TrackSampleAt(model, site, samples[k].julian, 145.8e6);
    EXPECT_EQ(samples[k].azimuth, alone.azimuth);
    EXPECT_EQ(samples[k].dopplerHz, alone.dopplerHz);
  }
  EXPECT_EQ(SampleTrack(model, site, start, start + 59 * kSecondDays, 10, 0).size(), 6u);
  EXPECT_TRUE(SampleTrack(model, site, start, start - kSecondDays, 10, 0).empty());
  EXPECT_TRUE(SampleTrack(model, site, start, start + 1, 0, 0).empty());
  EXPECT_TRUE(SampleTrack(model, site, start, start + 1, -5, 0).empty());
}

// Mean motion 0 cannot be propagated: the satellite's numbers are NaN, the Sun's are not.
TEST(TrackSample, UnpropagatedSatelliteGivesNaNAndNoLight) {
  TleRecord record = FindRecord(ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle")),
                                QStringLiteral("ISS (ZARYA)"));
  TSatElements elements = Convert(record);
  elements.MeanMotion = 0;
  const TSatModel model(elements);
  const TTrackSample sample = TrackSampleAt(model, Site(50.08, 14.42), 2461190.9, 145.8e6);
  EXPECT_TRUE(std::isnan(sample.elevation));
  EXPECT_TRUE(std::isnan(sample.rangeRateKmS));
  EXPECT_TRUE(std::isnan(sample.dopplerHz));
  EXPECT_FALSE(sample.sunlit);
  EXPECT_TRUE(std::isfinite(sample.sunElevation));
  EXPECT_FALSE(PassVisibility(model, Site(50.08, 14.42), 0, 2461190.9, 2461190.91).visible);
}

// A pass in daylight is not visible, and the same pass gives the same answer twice.
TEST(PassVisibility, DaylightPassIsNotVisibleAndResultsRepeat) {
  const TSatModel model = ModelOf(QStringLiteral("stations.tle"), QStringLiteral("ISS (ZARYA)"));
  const TObserverSite sydney = Site(-33.87, 151.21, 0.3);
  const std::vector<ReferencePass> passes = ReferencePasses(model, sydney, 0, 2461190.5, 2461191.5);
  int daylight = 0;
  for (const ReferencePass& p : passes) {
    const TPassVisibility first = PassVisibility(model, sydney, 0, p.rise, p.set);
    const TPassVisibility second = PassVisibility(model, sydney, 0, p.rise, p.set);
    EXPECT_EQ(first.visible, second.visible);
    EXPECT_EQ(first.start, second.start);
    EXPECT_EQ(first.end, second.end);
    EXPECT_EQ(first.maxElevation, second.maxElevation);
    if (ReferenceSunElevation(sydney, (p.rise + p.set) / 2) > 0) {
      ++daylight;
      EXPECT_FALSE(first.visible);
    }
  }
  EXPECT_GT(daylight, 0);
}

// A visible part shorter than 10 s is not a visible pass; one of 10 s or more is, from where it
// begins.
TEST(PassVisibility, ShortestVisiblePartLastsTenSeconds) {
  const TSatModel model = ModelOf(QStringLiteral("stations.tle"), QStringLiteral("ISS (ZARYA)"));
  const TObserverSite site = Site(-33.87, 151.21, 0.3);
  std::optional<double> visibleFrom;
  for (const ReferencePass& ref : ReferencePasses(model, site, 0, 2461190.5, 2461193.5)) {
    if (ref.visibleStart && *ref.visibleEnd - *ref.visibleStart > 120 * kSecondDays) {
      visibleFrom = *ref.visibleStart + 30 * kSecondDays;
      break;
    }
  }
  ASSERT_TRUE(visibleFrom.has_value());
  struct Case {
    double seconds;
    bool visible;
  };
  for (const Case c :
       {Case{0, false}, Case{4, false}, Case{9.5, false}, Case{10.5, true}, Case{60, true}}) {
    const double end = *visibleFrom + c.seconds * kSecondDays;
    const TPassVisibility v = PassVisibility(model, site, 0, *visibleFrom, end);
    EXPECT_EQ(v.visible, c.visible) << c.seconds << " s";
    if (c.visible) {
      EXPECT_EQ(v.start, *visibleFrom) << c.seconds << " s";
      EXPECT_EQ(v.end, end) << c.seconds << " s";
    }
  }
}

// A record's visibility covers its pass; a never-setting record's, the run's interval.
TEST(FillVisibility, TakesThePassOrTheNeverSetsInterval) {
  const TSatModel model = ModelOf(QStringLiteral("stations.tle"), QStringLiteral("ISS (ZARYA)"));
  const TObserverSite site = Site(-33.87, 151.21, 0.3);
  const std::vector<ReferencePass> passes = ReferencePasses(model, site, 0, 2461192.2, 2461192.4);
  ASSERT_FALSE(passes.empty());
  TPassRecord pass;
  pass.rise = passes.front().rise;
  pass.set = passes.front().set;
  FillVisibility(model, site, 0, 0, pass);
  const TPassVisibility expected = PassVisibility(model, site, 0, pass.rise, pass.set);
  EXPECT_EQ(pass.visibility.visible, expected.visible);
  EXPECT_EQ(pass.visibility.start, expected.start);

  TPassRecord neverSets;
  neverSets.neverSets = true;
  neverSets.rangeStart = pass.rise - 0.01;
  FillVisibility(model, site, 0, pass.set + 0.01, neverSets);
  const TPassVisibility whole = PassVisibility(model, site, 0, pass.rise - 0.01, pass.set + 0.01);
  EXPECT_EQ(neverSets.visibility.visible, whole.visible);
  EXPECT_EQ(neverSets.visibility.end, whole.end);
}

}  // namespace
