// The scan at work on the repository's element files: no pass is lost at any precision, and
// stepping over the instants at which a satellite cannot be up changes nothing in what a user
// sees.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include "tests/vypocet/RunFixture.h"
#include "vypocet/PassExport.h"

namespace {

// The element files of the repository but the Starlink catalogue, which has tests of its own.
QStringList RepositoryFiles() {
  return {"geo.tle", "orbit-crlf.tle", "science.tle", "stations.tle", "weather.tle"};
}

struct Observer {
  double latitude;
  std::int32_t heightMetres;
};

// What a user sees of one run, and its pass records to the last bit.
struct Seen {
  QStringList lines;
  QStringList messages;
  QStringList records;
  QString csv;
  QString json;
  QString calendar;
  long long samples = 0;
  long long skipped = 0;
};

class Scan : public RunFixture {
 protected:
  // The first satellites of the file (all by default), each name once, from 31.5.2026 0:00 in
  // zone 0 for the hours given.
  void UseFile(const QString& file, std::int32_t hours, qsizetype satellites = -1) {
    settings.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/") + file;
    settings.Druzice.clear();
    QSet<QString> seen;
    for (const TleRecord& record : ReadTle(settings.Soubor)) {
      const QString key = record.name.left(20);
      if (!seen.contains(key)) settings.Druzice.append(record.name);
      seen.insert(key);
    }
    if (satellites >= 0) settings.Druzice.resize(std::min(satellites, settings.Druzice.size()));
    settings.Pochod_hodina = 0;
    settings.CasPasmo = 0;
    settings.DelkaDnu = 0;
    settings.DelkaHodin = hours;
  }

  void UseObserver(const Observer& observer, std::int32_t horizon) {
    settings.Sirka = observer.latitude;
    settings.NadmVyska = observer.heightMetres;
    settings.Obzor = horizon;
  }

  // The exports need each pass's visible part, which costs more than the scan itself.
  Seen RunWith(std::int32_t precision, bool exhaustive, bool exports = false) {
    settings.PresnostCasu = precision;
    settings.KazdyKrok = exhaustive;
    RecordingHost recorder;
    const TRunResult result = recorder.Compute(settings, 2, exports);
    EXPECT_EQ(result.outcome, TRunOutcome::Completed);
    Seen seen;
    seen.lines = recorder.lines;
    seen.messages = recorder.messages;
    seen.records = RecordTexts(recorder.passes);
    if (exports) {
      const QDateTime stamp(QDate(2026, 5, 31), QTime(0, 0), Qt::UTC);
      seen.csv = PassesCsv(recorder.passes);
      seen.json = PassesJson(recorder.passes);
      seen.calendar = PassesICalendar(recorder.passes, stamp, 5);
    }
    seen.samples = result.Samples;
    seen.skipped = result.SamplesSkipped;
    return seen;
  }

  static QStringList RecordTexts(const QList<TPassRecord>& passes) {
    QStringList texts;
    for (const TPassRecord& p : passes) {
      QStringList fields{p.name};
      for (const double value : {p.rise, p.set, p.culmination, p.azimuthRise, p.azimuthSet,
                                 p.elevationCulmination, p.azimuthCulmination}) {
        fields.append(QString::number(value, 'g', 17));
      }
      texts.append(fields.join(u' '));
    }
    return texts;
  }
};

void ExpectSameTable(const Seen& fast, const Seen& plain, const std::string& what) {
  EXPECT_EQ(fast.lines, plain.lines) << what;
  EXPECT_EQ(fast.messages, plain.messages) << what;
  EXPECT_EQ(fast.records, plain.records) << what;
  EXPECT_EQ(fast.csv, plain.csv) << what;
  EXPECT_EQ(fast.json, plain.json) << what;
  EXPECT_EQ(fast.calendar, plain.calendar) << what;
  EXPECT_EQ(plain.skipped, 0) << what;
}

// Every file at three observers, three horizons and three precisions: two days at the coarsest,
// one at 10 s and six hours at the finest; the deep-space file, whose satellites both scans
// sample alike, at the coarsest.
TEST_F(Scan, SteppingOverGivesTheTableOfTheExhaustiveScan) {
  const std::vector<Observer> observers = {{0, 0}, {49.7, 3000}, {78, 0}};
  for (const QString& file : RepositoryFiles()) {
    for (const Observer& observer : observers) {
      for (const std::int32_t horizon : {-5, 0, 10}) {
        UseObserver(observer, horizon);
        for (const std::int32_t precision : {1, 10, 120}) {
          if (file == QStringLiteral("geo.tle") && precision != 120) continue;
          UseFile(file, precision == 1 ? 6 : precision == 10 ? 24 : 48);
          const std::string what = QStringLiteral("%1 at %2° %3 m, horizon %4°, precision %5 s")
                                       .arg(file)
                                       .arg(observer.latitude)
                                       .arg(observer.heightMetres)
                                       .arg(horizon)
                                       .arg(precision)
                                       .toStdString();
          ExpectSameTable(RunWith(precision, false), RunWith(precision, true), what);
        }
      }
    }
  }
}

// The exports, with each pass's visible part, of every file at one observer for six hours.
TEST_F(Scan, SteppingOverGivesTheExportsOfTheExhaustiveScan) {
  UseObserver({49.7, 3000}, 0);
  for (const QString& file : RepositoryFiles()) {
    const bool deepSpace = file == QStringLiteral("geo.tle");
    UseFile(file, 6);
    const std::int32_t precision = deepSpace ? 120 : 10;
    const Seen fast = RunWith(precision, false, true);
    ExpectSameTable(fast, RunWith(precision, true, true), file.toStdString());
    EXPECT_FALSE(fast.csv.isEmpty());
  }
}

// The whole Starlink catalogue, where stepping over saves the most.
TEST_F(Scan, SteppingOverTheStarlinkDayGivesTheExhaustiveTable) {
  UseFile(QStringLiteral("starlink.tle"), 24);
  const Seen fast = RunWith(10, false);
  const Seen plain = RunWith(10, true);
  ExpectSameTable(fast, plain, "starlink.tle");
  EXPECT_GT(fast.skipped, 0);
  EXPECT_LT(fast.samples * 5, plain.samples);
}

// The rises of each satellite's passes in one run, the never-setting lines aside.
QHash<QString, std::vector<double>> RisesBySatellite(const QList<TPassRecord>& passes) {
  QHash<QString, std::vector<double>> rises;
  for (const TPassRecord& pass : passes) {
    if (!pass.neverSets) rises[pass.name].push_back(pass.rise);
  }
  for (std::vector<double>& list : rises) std::sort(list.begin(), list.end());
  return rises;
}

// A coarse step finds every pass that a step of four seconds finds, at the same rise to within
// its own tolerance, and no other. Of the geostationary file, whose every sample costs a
// deep-space propagation, its first 40 satellites.
TEST_F(Scan, EveryPrecisionFindsThePassesOfTheFinest) {
  UseObserver({49.7, 300}, 0);
  for (const QString& file : RepositoryFiles()) {
    UseFile(file, 48, file == QStringLiteral("geo.tle") ? 40 : -1);
    settings.PresnostCasu = 1;
    RecordingHost finest;
    finest.Compute(settings, 2, false);
    const auto reference = RisesBySatellite(finest.passes);
    for (const std::int32_t precision : {10, 60, 100}) {
      settings.PresnostCasu = precision;
      RecordingHost coarse;
      coarse.Compute(settings, 2, false);
      const auto found = RisesBySatellite(coarse.passes);
      const double tolerance = 0.2 * 4 * precision * kSecondDays;
      EXPECT_EQ(QSet<QString>(found.keyBegin(), found.keyEnd()),
                QSet<QString>(reference.keyBegin(), reference.keyEnd()))
          << file.toStdString() << " at " << precision << " s";
      for (auto satellite = reference.cbegin(); satellite != reference.cend(); ++satellite) {
        const std::vector<double>& expected = satellite.value();
        const std::vector<double> actual = found.value(satellite.key());
        ASSERT_EQ(actual.size(), expected.size())
            << satellite.key().toStdString() << " in " << file.toStdString() << " at " << precision
            << " s";
        for (std::size_t k = 0; k < expected.size(); ++k) {
          EXPECT_NEAR(actual[k], expected[k], tolerance)
              << satellite.key().toStdString() << " pass " << k << " at " << precision << " s";
        }
      }
    }
  }
}

}  // namespace
