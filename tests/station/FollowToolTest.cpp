#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "HamlibDaemons.h"
#include "station/PassFollow.h"
#include "station/StationDriver.h"
#include "tests/station/StationFixture.h"
#include "tools/kolvex-passes/FollowCommand.h"
#include "vypocet/PassTrack.h"

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kDownlinkHz = 437.8e6;
constexpr double kUplinkHz = 145.99e6;
constexpr double kRate = 100;  // a pass of some 12 minutes with its lead in about 7 s
// Wall seconds the tool's start may take (the process, its elements and the pass found) while
// the clock already runs: under the sanitizers the start is several times slower.
#ifdef KOLVEX_SANITIZED
constexpr double kStartWallSeconds = 0.5;
#else
constexpr double kStartWallSeconds = 0.02;
#endif

// How late, in the clock's seconds, the first line may come at this rate.
double StartAllowance(double rate) {
  return std::max(2.0, kStartWallSeconds * rate);
}

double JulianOf(const QDateTime& time) {
  return 2440587.5 + double(time.toMSecsSinceEpoch()) / 86400000.0;
}

QString ClockText(double julian) {
  return QDateTime::fromMSecsSinceEpoch(std::llround((julian - 2440587.5) * 86400000.0),
                                        QTimeZone::utc())
      .toString(Qt::ISODate);
}

struct CsvLine {
  qint64 ms = 0;  // since 1970, UT
  double julian = 0;
  QStringList fields;
  double Field(int i) const { return fields.at(i).toDouble(); }
};

// The kolvex-passes process working a pass; the test's event loop runs while it does.
class FollowRun {
 public:
  void Start(const QStringList& arguments) {
    TestApplication();
    process.setProgram(QStringLiteral(KOLVEX_PASSES_TOOL));
    process.setArguments(arguments);
    process.start();
  }
  bool Finish(int limitMs = 60000) {
    return WaitFor([this] { return process.state() == QProcess::NotRunning; }, limitMs);
  }
  QString Out() {
    out += QString::fromUtf8(process.readAllStandardOutput());
    return out;
  }
  QString Err() {
    err += QString::fromUtf8(process.readAllStandardError());
    return err;
  }
  std::vector<CsvLine> Lines() {
    std::vector<CsvLine> lines;
    const QStringList rows = Out().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < rows.size(); ++i) {
      CsvLine line;
      line.fields = rows.at(i).split(QLatin1Char(','));
      const QDateTime time = QDateTime::fromString(line.fields.at(0), Qt::ISODateWithMs);
      line.ms = time.toMSecsSinceEpoch();
      line.julian = JulianOf(time);
      lines.push_back(line);
    }
    return lines;
  }
  QProcess process;
  QString out;
  QString err;
};

class FollowTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const FoundPass approximate =
        FirstPass(StationSettings(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle")), 20);
    // Whole seconds, as --clock is given.
    clock = std::round((approximate.pass.rise - (station.Predstih + 3) * kSecond) * 86400) / 86400;
    found = NextPassAfter(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"), clock);
    station.ParkAzimut = 90;
    station.ParkElevace = 45;
  }

  // Sat.ini of the run: the observer of the defaults, the bundled element sets, the station.
  QString Settings() {
    const QString path = dir.filePath(QStringLiteral("Sat.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[Cas]\nPresnostCasu=10\n[Druzice]\nSoubor=%1\nPocet=0\n"
                              "[Stanice]\nAzimutMin=%2\nAzimutMax=%3\nParkAzimut=%4\n"
                              "ParkElevace=%5\n")
                   .arg(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"))
                   .arg(station.AzimutMin)
                   .arg(station.AzimutMax)
                   .arg(station.ParkAzimut)
                   .arg(station.ParkElevace)
                   .toUtf8());
    return path;
  }

  // Starts shortly before the pre-positioning.
  QStringList Arguments(double rate = kRate) {
    return {QStringLiteral("--settings"),   Settings(),
            QStringLiteral("--follow"),     QStringLiteral("ISS (ZARYA)"),
            QStringLiteral("--clock"),      ClockText(clock),
            QStringLiteral("--clock-rate"), QString::number(rate)};
  }

  QStringList Radio(const HamlibDaemon& rigctld) {
    return {QStringLiteral("--rigctld"),  QStringLiteral("127.0.0.1:%1").arg(rigctld.Port()),
            QStringLiteral("--downlink"), QStringLiteral("437.8"),
            QStringLiteral("--uplink"),   QStringLiteral("145.99")};
  }

  TTrackSample Truth(double julian) const {
    return TrackSampleAt(TSatModel(found.elements), found.site, julian, 0);
  }

  QTemporaryDir dir;
  double clock = 0;  // the tool's clock at its start, Julian date (UT)
  FoundPass found;
  TStanice station;
};

// The positions the dummy rotator was told to turn to, in order, from its verbose log.
std::vector<RotatorTarget> Commanded(const QByteArray& log) {
  static const QRegularExpression form(
      QStringLiteral("dummy_rot_set_position called: (-?[0-9.]+) (-?[0-9.]+)"));
  std::vector<RotatorTarget> targets;
  auto matches = form.globalMatch(QString::fromUtf8(log));
  while (matches.hasNext()) {
    const auto m = matches.next();
    targets.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return targets;
}

TEST_F(FollowTool, WholePassIsWorkedAgainstBothDaemons) {
  HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
  HamlibDaemon rigctld(QStringLiteral("rigctld"), FreePort());
  ASSERT_TRUE(rotctld.Start(true));
  ASSERT_TRUE(rigctld.Start());
  FollowRun run;
  run.Start(
      Arguments() +
      QStringList{QStringLiteral("--rotctld"), QStringLiteral("127.0.0.1:%1").arg(rotctld.Port())} +
      Radio(rigctld));
  // What the radio says while the pass is worked, asked over a connection of the test's own.
  std::vector<double> heardDownlink;
  std::vector<double> heardUplink;
  ASSERT_TRUE(WaitFor(
      [&] {
        for (const auto& [command, heard] :
             {std::pair{"f", &heardDownlink}, std::pair{"i", &heardUplink}}) {
          const QList<QByteArray> answer = rigctld.Ask(command);
          bool number = false;
          heard->push_back(answer.value(0).toDouble(&number));
          EXPECT_TRUE(number) << command << ": " << answer.join('|').toStdString();
        }
        return run.process.state() == QProcess::NotRunning;
      },
      60000));
  ASSERT_EQ(run.process.exitCode(), 0) << run.Err().toStdString();
  EXPECT_TRUE(run.Out().startsWith(QString::fromLatin1(kFollowHeader) + '\n'));
  static const QRegularExpression timeForm(
      QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));

  const PassFollow follow(found.pass, TSatModel(found.elements), found.site, station, kDownlinkHz,
                          kUplinkHz);
  const std::vector<CsvLine> lines = run.Lines();
  ASSERT_GT(lines.size(), 300u);
  // One line a second of the clock, from the pre-positioning to the park, which the dummy
  // does not reach at this rate within the minute it is waited for.
  EXPECT_NEAR((found.pass.rise - lines.front().julian) / kSecond, station.Predstih,
              StartAllowance(kRate));
  const auto afterSet = std::find_if(lines.begin(), lines.end(), [&](const CsvLine& line) {
    return line.julian > found.pass.set;
  });
  ASSERT_NE(afterSet, lines.end());
  EXPECT_NEAR((afterSet->julian - found.pass.set) / kSecond, 0.5, 1);
  EXPECT_NEAR((lines.back().julian - found.pass.set) / kSecond, 60, 1);
  EXPECT_EQ(run.Err().count(QStringLiteral("Rotátor nehlásí parkovací polohu ani 60 s po západu.")),
            1)
      << run.Err().toStdString();
  const CsvLine& lastBeforeSet = *(afterSet - 1);
  std::map<qint64, double> dialDown, dialUp;
  std::set<std::pair<QString, QString>> targets;  // as the lines print them
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CsvLine& line = lines[i];
    EXPECT_TRUE(timeForm.match(line.fields.at(0)).hasMatch()) << line.fields.at(0).toStdString();
    ASSERT_EQ(line.fields.size(), 9);
    if (i > 0) {
      EXPECT_EQ(line.ms - lines[i - 1].ms, 1000);
    }
    const TTrackSample truth = Truth(line.julian);
    EXPECT_NEAR(line.Field(1), truth.azimuth * 180 / M_PI, 0.1);
    EXPECT_NEAR(line.Field(2), truth.elevation * 180 / M_PI, 0.1);
    const FollowPoint point = follow.At(line.julian);
    ASSERT_TRUE(point.target);
    EXPECT_NEAR(line.Field(3), point.target->azimuth, 0.1);
    EXPECT_NEAR(line.Field(4), point.target->elevation, 0.1);
    targets.insert({line.fields.at(3), line.fields.at(4)});
    // Without flip or a limit in the way the target is the satellite itself, in whole turns.
    if (point.phase == FollowPhase::Tracking && !follow.Plan().flip &&
        follow.Plan().mode != RotatorMode::LongestPart) {
      EXPECT_NEAR(std::remainder(line.Field(3) - line.Field(1), 360), 0, 0.01);
      EXPECT_NEAR(line.Field(4), std::max(line.Field(2), 0.0), 0.01);
    }
    // The radio is tuned from the pre-positioning on, so that it is ready at the rise.
    if (point.phase == FollowPhase::After) continue;
    EXPECT_NEAR(line.Field(7), kDownlinkHz * (1 - truth.rangeRateKmS / kSpeedOfLightKmS), 1);
    EXPECT_NEAR(line.Field(8), kUplinkHz / (1 - truth.rangeRateKmS / kSpeedOfLightKmS), 1);
    dialDown[std::llround(line.Field(7))] = line.julian;
    dialUp[std::llround(line.Field(8))] = line.julian;
  }
  // The rotator's place read back is shown once it answered.
  EXPECT_FALSE(lines.back().fields.at(5).isEmpty());

  // The radio was only ever tuned to dials of the lines, and last to one within a step of
  // the last line's.
  // (Until the first tuning each dial holds what the dummy starts with, on either VFO.)
  const auto onlyLineDials = [](const std::vector<double>& heard,
                                const std::map<qint64, double>& dials) {
    auto tuned = std::find_if(heard.begin(), heard.end(),
                              [&](double hz) { return dials.count(std::llround(hz)) > 0; });
    EXPECT_NE(tuned, heard.end());
    for (; tuned != heard.end(); ++tuned) {
      EXPECT_TRUE(dials.count(std::llround(*tuned))) << qint64(*tuned);
    }
  };
  onlyLineDials(heardDownlink, dialDown);
  onlyLineDials(heardUplink, dialUp);
  EXPECT_NEAR(heardDownlink.back(), lastBeforeSet.Field(7), station.KrokHz);
  EXPECT_NEAR(heardUplink.back(), lastBeforeSet.Field(8), station.KrokHz);

  // The rotator: pre-positioned at the rise azimuth on the horizon, then after the satellite,
  // each target within the limits, and parked at the end.
  const QByteArray log = rotctld.Log();
  const std::vector<RotatorTarget> commanded = Commanded(log);
  ASSERT_GT(commanded.size(), 20u) << log.left(2000).toStdString();
  const RotatorTarget first = PrePosition(follow.Plan());
  EXPECT_NEAR(commanded.front().azimuth, first.azimuth, 0.01);
  EXPECT_NEAR(commanded.front().elevation, 0, 0.01);
  EXPECT_NEAR(commanded.back().azimuth, station.ParkAzimut, 0.01);
  EXPECT_NEAR(commanded.back().elevation, station.ParkElevace, 0.01);
  // Every target the rotator got is one a line showed at its instant.
  for (std::size_t i = 0; i + 1 < commanded.size(); ++i) {
    EXPECT_TRUE(targets.count({QString::number(commanded[i].azimuth, 'f', 2),
                               QString::number(commanded[i].elevation, 'f', 2)}))
        << commanded[i].azimuth << ' ' << commanded[i].elevation;
  }
  for (const RotatorTarget& t : commanded) {
    EXPECT_GE(t.azimuth, station.AzimutMin);
    EXPECT_LE(t.azimuth, station.AzimutMax);
    EXPECT_GE(t.elevation, 0);
    EXPECT_LE(t.elevation, 90);
  }
  EXPECT_TRUE(run.Err().contains(follow.Plan().text)) << run.Err().toStdString();
}

TEST_F(FollowTool, NobodyListeningEndsWithStatusOneAndOneMessage) {
  const quint16 port = FreePort();
  FollowRun run;
  run.Start(Arguments(1000) +
            QStringList{QStringLiteral("--rotctld"), QStringLiteral("127.0.0.1:%1").arg(port)});
  ASSERT_TRUE(run.Finish());
  EXPECT_EQ(run.process.exitCode(), 1);
  EXPECT_EQ(run.Err().count(QStringLiteral("není dostupný")), 1) << run.Err().toStdString();
  // The pass is still followed line by line.
  EXPECT_GT(run.Lines().size(), 300u);
}

TEST_F(FollowTool, RadioStoppedMidPassIsReconnectedAndTunedOnwards) {
  const quint16 port = FreePort();
  auto rigctld = std::make_unique<HamlibDaemon>(QStringLiteral("rigctld"), port);
  ASSERT_TRUE(rigctld->Start());
  FollowRun run;
  run.Start(Arguments() + Radio(*rigctld));
  // Stopped a minute into the pass, started again once the tool has said so.
  ASSERT_TRUE(WaitFor(
      [&] {
        const std::vector<CsvLine> lines = run.Lines();
        return !lines.empty() && lines.back().julian > found.pass.rise + 60 * kSecond;
      },
      30000));
  rigctld->Stop();
  ASSERT_TRUE(WaitFor([&] { return run.Err().contains(QStringLiteral("Rádio: rigctld")); }, 10000));
  rigctld = std::make_unique<HamlibDaemon>(QStringLiteral("rigctld"), port);
  ASSERT_TRUE(rigctld->Start());
  ASSERT_TRUE(
      WaitFor([&] { return run.Err().count(QStringLiteral("Rádio: spojeno s")) == 2; }, 10000))
      << run.Err().toStdString();
  const double reconnected = run.Lines().back().julian;
  EXPECT_LT(reconnected, found.pass.set);
  ASSERT_TRUE(run.Finish());
  EXPECT_EQ(run.process.exitCode(), 0) << run.Err().toStdString();
  // The restarted radio got the dials from after its restart.
  const double heard = rigctld->Ask("f").value(0).toDouble();
  bool printed = false;
  for (const CsvLine& line : run.Lines()) {
    if (line.julian >= reconnected && std::llround(line.Field(7)) == std::llround(heard)) {
      printed = true;
    }
  }
  EXPECT_TRUE(printed) << qint64(heard);
}

TEST_F(FollowTool, RefusedParkIsSaidOnce) {
  // The dummy turns to 450 at most: a park beyond it is refused.
  station.AzimutMax = 500;
  station.ParkAzimut = 480;
  HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
  ASSERT_TRUE(rotctld.Start());
  FollowRun run;
  run.Start(Arguments(1000) + QStringList{QStringLiteral("--rotctld"),
                                          QStringLiteral("127.0.0.1:%1").arg(rotctld.Port())});
  ASSERT_TRUE(run.Finish());
  EXPECT_EQ(run.process.exitCode(), 0);
  EXPECT_EQ(run.Err().count(QStringLiteral("Rotátor: rotctld odmítl příkaz P (RPRT -1).")), 1)
      << run.Err().toStdString();
}

class FollowInPass : public FollowTool {
 protected:
  // Started within the pass, secondsBeforeSet before its set (whole seconds, as --clock is
  // given), so that the run is short.
  void StartInPass(double secondsBeforeSet) {
    clock = std::round((found.pass.set - secondsBeforeSet * kSecond) * 86400) / 86400;
    found = NextPassAfter(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"), clock);
    ASSERT_LT(found.pass.rise, clock);
  }

  QStringList RotatorAt(quint16 port) {
    return {QStringLiteral("--rotctld"), QStringLiteral("127.0.0.1:%1").arg(port)};
  }
};

TEST_F(FollowInPass, SlowRotatorIsSaidToLagAndParksBeforeTheEnd) {
  // The dummy turns some 6 degrees a second: at twenty times the clock it falls far behind.
  station.ParkAzimut = 0;
  station.ParkElevace = 0;
  StartInPass(12);
  HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
  ASSERT_TRUE(rotctld.Start());
  FollowRun run;
  run.Start(Arguments(20) + RotatorAt(rotctld.Port()));
  ASSERT_TRUE(run.Finish());
  EXPECT_EQ(run.process.exitCode(), 0) << run.Err().toStdString();
  const QString err = run.Err();
  EXPECT_EQ(
      err.count(QStringLiteral("Rotátor nestačí družici: déle než 5 s je od cíle dál než 1°")), 1)
      << err.toStdString();
  static const QRegularExpression largest(
      QStringLiteral("Rotátor: největší odchylka od cíle ([0-9.]+)°\\."));
  const QRegularExpressionMatch lag = largest.match(err);
  ASSERT_TRUE(lag.hasMatch()) << err.toStdString();
  EXPECT_GT(lag.captured(1).toDouble(), 20);
  EXPECT_TRUE(err.contains(QStringLiteral(", odmítnuté 0."))) << err.toStdString();

  // The pass in progress is followed from the start, and parked after its set: the lines go on
  // until the rotator reports the park, and no longer.
  const std::vector<CsvLine> lines = run.Lines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_LT((lines.front().julian - clock) / kSecond, StartAllowance(20));
  const CsvLine& last = lines.back();
  const CsvLine& beforeLast = lines[lines.size() - 2];
  EXPECT_GT(beforeLast.julian, found.pass.set);
  ASSERT_FALSE(last.fields.at(5).isEmpty());
  EXPECT_LE(std::max(last.Field(5), last.Field(6)), station.Tolerance);
  EXPECT_GT(std::max(beforeLast.Field(5), beforeLast.Field(6)), station.Tolerance);
  EXPECT_LT((last.julian - found.pass.set) / kSecond, 60);
}

TEST_F(FollowInPass, SilentRotatorLeavesItsCellsEmptyAfterTwoSeconds) {
  StartInPass(40);
  int answered = 0;
  TestPeer rotator([&answered](const QByteArray& line) {
    if (line != "p") return QByteArray("RPRT 0\n");
    return ++answered <= 3 ? QByteArray("10\n5\n") : QByteArray();
  });
  FollowRun run;
  run.Start(Arguments() + RotatorAt(rotator.Port()));
  ASSERT_TRUE(run.Finish());
  const std::vector<CsvLine> lines = run.Lines();
  const auto lastRead = std::find_if(lines.rbegin(), lines.rend(), [](const CsvLine& line) {
    return !line.fields.at(5).isEmpty();
  });
  ASSERT_NE(lastRead, lines.rend()) << run.Out().toStdString();
  EXPECT_EQ(lastRead->fields.at(5), QStringLiteral("10.00"));
  // The silence holds for the rest of the pass: its lines say nothing of the rotator.
  std::size_t silent = 0;
  for (const CsvLine& line : lines) {
    if (line.julian <= lastRead->julian + 2 * kSecond) continue;
    ++silent;
    EXPECT_TRUE(line.fields.at(5).isEmpty() && line.fields.at(6).isEmpty())
        << line.fields.join(',').toStdString();
  }
  EXPECT_GT(silent, 20u);
}

TEST_F(FollowInPass, ImpossibleReadingsAreNeverPrintedAndSaidOnce) {
  StartInPass(20);
  TestPeer rotator([](const QByteArray& line) {
    return line == "p" ? QByteArray("9999\n10\n") : QByteArray("RPRT 0\n");
  });
  FollowRun run;
  run.Start(Arguments() + RotatorAt(rotator.Port()));
  ASSERT_TRUE(run.Finish());
  EXPECT_GT(rotator.lines.count("p"), 10);
  for (const CsvLine& line : run.Lines()) {
    EXPECT_TRUE(line.fields.at(5).isEmpty()) << line.fields.join(',').toStdString();
  }
  EXPECT_EQ(run.Err().count(QStringLiteral(
                "Rotátor hlásí polohu, jakou mít nemůže (azimut 9999°, elevace 10°)")),
            1)
      << run.Err().toStdString();
}

struct RefusalCase {
  const char* name;
  const char* refused;  // the commands refused begin so; the rest are carried out
  int exitCode;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowRefusals : public FollowInPass, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FollowRefusals, AreCountedAndEveryCommandRefusedEndsWithStatusOne) {
  StartInPass(30);
  const QByteArray refused(GetParam().refused);
  TestPeer rotator([&refused](const QByteArray& line) {
    if (line.startsWith(refused)) return QByteArray("RPRT -1\n");
    return line == "p" ? QByteArray("10\n5\n") : QByteArray("RPRT 0\n");
  });
  FollowRun run;
  run.Start(Arguments() + RotatorAt(rotator.Port()));
  ASSERT_TRUE(run.Finish());
  EXPECT_EQ(run.process.exitCode(), GetParam().exitCode) << run.Err().toStdString();
  const QString err = run.Err();
  EXPECT_EQ(err.count(QStringLiteral("Rotátor: rotctld odmítl příkaz P (RPRT -1).")), 1)
      << err.toStdString();
  const auto count = [&rotator](const std::function<bool(const QByteArray&)>& which) {
    return std::count_if(rotator.lines.begin(), rotator.lines.end(), which);
  };
  const auto refusedCount = count([&](const QByteArray& line) { return line.startsWith(refused); });
  const auto carriedOut =
      count([&](const QByteArray& line) { return line != "p" && !line.startsWith(refused); });
  EXPECT_GT(refusedCount, 0);
  EXPECT_TRUE(err.contains(QStringLiteral("Rotátor: příkazy provedené %1, odmítnuté %2.")
                               .arg(carriedOut)
                               .arg(refusedCount)))
      << err.toStdString();
}

// The park is at 90/45: the dummy's default place is not.
INSTANTIATE_TEST_SUITE_P(Cases, FollowRefusals,
                         ::testing::Values(RefusalCase{"every_command", "", 1},
                                           RefusalCase{"every_target", "P ", 1},
                                           RefusalCase{"the_park_alone", "P 90.00 45.00", 0}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           return info.param.name;
                         });

struct OptionCase {
  const char* name;
  QStringList arguments;
  const char* message;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
  *os << c.name;
}

class FollowOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(FollowOptions, WrongOptionsEndWithStatusTwo) {
  QProcess process;
  process.start(QStringLiteral(KOLVEX_PASSES_TOOL), GetParam().arguments);
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError())
                  .contains(QString::fromUtf8(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowOptions,
    ::testing::Values(OptionCase{"rotator_without_follow",
                                 {"--rotctld", "127.0.0.1:4533"},
                                 "--rotctld patří k --follow."},
                      OptionCase{"address_without_port",
                                 {"--follow", "ISS", "--rigctld", "localhost"},
                                 "--rigctld: čekána adresa HOST:PORT"},
                      OptionCase{"port_out_of_range",
                                 {"--follow", "ISS", "--rotctld", "127.0.0.1:70000"},
                                 "--rotctld: čekána adresa HOST:PORT"},
                      OptionCase{"clock_not_iso",
                                 {"--follow", "ISS", "--clock", "31.5.2026 12:00"},
                                 "--clock: čekán světový čas ISO 8601"},
                      OptionCase{
                          "rate_zero", {"--follow", "ISS", "--clock-rate", "0"}, "--clock-rate"},
                      OptionCase{"follow_and_track",
                                 {"--follow", "ISS", "--track", "ISS"},
                                 "--follow a --track nelze zadat spolu."}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

}  // namespace
