// The run's passes against the sky: every rise and set within 2 s of the true crossing
// of the horizon, the culmination elevation within 1 degree, the azimuths within 2
// degrees (written whole degrees, so half a degree of that is rounding).
#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <set>

#include "settings/SatSettings.h"
#include "tests/vypocet/RecordingHost.h"
#include "tests/vypocet/SkyTruth.h"
#include "vypocet/SatVypocet.h"

namespace {

// 31.5.2026 12:00 in zone 1 is 11:00 UT; 2461191.5 is 0 h UT of that day.
constexpr double kStart = 2461191.5 + 11.0 / 24;
constexpr double kDays = 2;
constexpr double kEnd = kStart + kDays;
constexpr double kEarliest = kStart - kDays;
constexpr double kStep = 4 * kSecondDays;   // four times the precision of 1 s
constexpr double kSetLimit = kEnd + kDays;  // where a set search gives up
constexpr double kTimeTolerance = 2 * kSecondDays;
constexpr double kElevationTolerance = 1;  // degrees
constexpr double kAzimuthTolerance = 2;    // degrees

// A day of every satellite of the file over Třinec at a precision of 1 s.
TSatSettings RunSettings(const QString& tleFile, const std::vector<TleRecord>& records) {
  TSatSettings settings;
  settings.Sirka = 49.661;
  settings.Delka = 18.678;
  settings.NadmVyska = 350;
  settings.CasPasmo = 1;
  settings.PocDen_den = 31;
  settings.PocDen_mesic = 5;
  settings.PocDen_rok = 2026;
  settings.Pochod_hodina = 12;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = int(kDays);
  settings.DelkaHodin = 0;
  settings.PresnostCasu = 1;
  settings.Obzor = 5;
  settings.Tisk = false;
  settings.Soubor = tleFile;
  QSet<QString> keys;
  for (const TleRecord& r : records) {
    const QString key = r.name.leftJustified(20, u' ', true);
    if (!keys.contains(key)) settings.Druzice.append(r.name);
    keys.insert(key);
  }
  return settings;
}

bool Near(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance;
}

// Compares one satellite's lines with the passes that the sky shows.
void CheckSatellite(const SkyTruth& sky, const TleRecord& record, const QStringList& lines) {
  SCOPED_TRACE(record.name.toStdString());
  const TSatModel elements(Convert(record));
  std::vector<ParsedLine> parsed;
  for (const QString& line : lines) parsed.push_back(ParseLine(line));

  // Up at the start and all the way back to the earliest instant: one never-sets line.
  const double scanStep = elements.Elements().DeepSpace ? 30 * kSecondDays : 10 * kSecondDays;
  const std::vector<TruePass> before = sky.Passes(elements, kEarliest, kStart, scanStep);
  if (before.size() == 1 && std::isnan(before[0].rise) && std::isnan(before[0].set)) {
    ASSERT_EQ(parsed.size(), 1u);
    ASSERT_TRUE(parsed[0].neverSets);
    double elevationMax = -90;
    double elevationMin = 90;
    for (double t = kEarliest; t <= kEnd; t += 60 * kSecondDays) {
      const double e = Degrees(sky.Look(elements, t).Elevation);
      elevationMax = std::max(elevationMax, e);
      elevationMin = std::min(elevationMin, e);
    }
    EXPECT_LE(std::fabs(parsed[0].elevationMax - elevationMax), kElevationTolerance);
    EXPECT_LE(std::fabs(parsed[0].elevationMin - elevationMin), kElevationTolerance);
    return;
  }

  // Passes in progress at the start rose at most an orbit earlier for a near-Earth
  // satellite; deep-space ones are followed as far as the run itself looks.
  const double from = elements.Elements().DeepSpace ? kEarliest : kStart - 0.1;
  const double to = elements.Elements().DeepSpace ? kSetLimit + kStep : kEnd + 0.1;
  std::vector<TruePass> truth = sky.Passes(elements, from, to, scanStep);
  std::vector<bool> matched(truth.size(), false);

  for (const ParsedLine& line : parsed) {
    ASSERT_FALSE(line.neverSets) << "a satellite that set before the start";
    auto findIn = [&](const std::vector<TruePass>& passes) -> int {
      for (size_t k = 0; k < passes.size(); ++k) {
        const bool setMatches = std::isnan(passes[k].set)
                                    ? line.set >= kSetLimit && line.set <= kSetLimit + 2 * kStep
                                    : Near(line.set, passes[k].set, kTimeTolerance);
        if (Near(line.rise, passes[k].rise, kTimeTolerance) && setMatches) return int(k);
      }
      return -1;
    };
    int k = findIn(truth);
    TruePass pass;
    if (k >= 0) {
      matched[k] = true;
      pass = truth[k];
    } else {
      // A pass too short for the coarse scan: look again, finely, where the line says.
      const std::vector<TruePass> local = sky.Passes(
          elements, line.rise - 30 * kSecondDays, line.set + 30 * kSecondDays, 0.1 * kSecondDays);
      k = findIn(local);
      ASSERT_GE(k, 0) << "no true pass near the line rising at " << line.rise;
      pass = local[k];
    }
    const double set = std::isnan(pass.set) ? line.set : pass.set;
    const double culmination = sky.Culmination(elements, pass.rise, set);
    const TLookAngles top = sky.Look(elements, culmination);
    EXPECT_LE(std::fabs(line.elevation - Degrees(top.Elevation)), kElevationTolerance)
        << "rise " << line.rise;
    EXPECT_LE(AzimuthDifference(line.azimuthRise, Degrees(sky.Look(elements, pass.rise).Azimuth)),
              kAzimuthTolerance)
        << "rise " << line.rise;
    EXPECT_LE(AzimuthDifference(line.azimuthSet, Degrees(sky.Look(elements, set).Azimuth)),
              kAzimuthTolerance)
        << "rise " << line.rise;
    // Near the zenith the azimuth turns fast; the culmination is fixed to about a
    // second, so the tolerance also allows what the azimuth sweeps in one second.
    const double sweep =
        AzimuthDifference(Degrees(sky.Look(elements, culmination - kSecondDays).Azimuth),
                          Degrees(sky.Look(elements, culmination + kSecondDays).Azimuth)) /
        2;
    EXPECT_LE(AzimuthDifference(line.azimuthCulmination, Degrees(top.Azimuth)),
              std::max(kAzimuthTolerance, sweep))
        << "rise " << line.rise;
  }

  // Every pass that the scan had to meet was reported. Passes shorter than a step may
  // fall between samples, and one that crosses the start or end within a step may
  // land on either side of it.
  for (size_t k = 0; k < truth.size(); ++k) {
    const TruePass& p = truth[k];
    if (std::isnan(p.rise)) continue;
    const double set = std::isnan(p.set) ? INFINITY : p.set;
    const bool inside = set > kStart + kStep && p.rise <= kEnd - kStep;
    if (inside && set - p.rise > kStep) {
      EXPECT_TRUE(matched[k]) << "missing the pass rising at " << p.rise << " setting at " << p.set;
    }
  }
}

void CheckFile(const QString& file) {
  const QString path = QStringLiteral(KOLVEX_TEST_DATA "/") + file;
  const std::vector<TleRecord> records = ReadTle(path);
  ASSERT_FALSE(records.empty());
  RecordingHost host;
  ASSERT_EQ(host.Compute(RunSettings(path, records)).outcome, TRunOutcome::Completed);
  EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
  EXPECT_FALSE(host.lines.isEmpty());

  const SkyTruth sky(49.661, 18.678, 350, 5);
  QSet<QString> seen;
  for (const TleRecord& record : records) {
    const QString key = record.name.leftJustified(20, u' ', true);
    if (seen.contains(key)) continue;
    seen.insert(key);
    CheckSatellite(sky, record, host.LinesOf(record.name));
  }
}

TEST(AgainstTheSky, StationsRiseAndSetWhereTheSkyShows) {
  CheckFile(QStringLiteral("stations.tle"));
}

TEST(AgainstTheSky, WeatherSatellitesRiseAndSetWhereTheSkyShows) {
  CheckFile(QStringLiteral("weather.tle"));
}

}  // namespace
