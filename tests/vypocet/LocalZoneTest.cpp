// Local times in a named zone: the table of a run across a change of offset against the same
// run in universal time, with every offset checked against Python's zoneinfo; the interval's
// start read in the zone, at a change of offset too; the output file's header and the exports'
// local instants.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>

#include "tests/vypocet/RunFixture.h"
#include "vypocet/LocalZone.h"
#include "vypocet/OutputText.h"
#include "vypocet/PassExport.h"
#include "vypocet/PassLines.h"

namespace {

constexpr double kOct25 = 2461338.5;  // 25 October 2026, 0 h UT
constexpr double kHour = 1.0 / 24;

// Python's zoneinfo, a reading of the system's zone files that owes nothing to QTimeZone: the
// offset in minutes of zone at each universal instant (Julian dates).
std::vector<int> ZoneinfoOffsetMinutes(const QString& zone, const std::vector<double>& instants) {
  QString input;
  for (const double julian : instants) input += QString::number(julian, 'f', 8) + u'\n';
  const QString script = QStringLiteral(
      "import sys, datetime, zoneinfo\n"
      "z = zoneinfo.ZoneInfo(sys.argv[1])\n"
      "epoch = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)\n"
      "for line in sys.stdin:\n"
      "    t = epoch + datetime.timedelta(days=float(line) - 2440587.5)\n"
      "    print(int(t.astimezone(z).utcoffset().total_seconds() // 60))\n");
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, zone});
  python.write(input.toUtf8());
  python.closeWriteChannel();
  if (!python.waitForFinished(60000) || python.exitCode() != 0) return {};
  std::vector<int> offsets;
  for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) offsets.push_back(line.toInt());
  }
  return offsets;
}

// Minutes since 1 October of the line's shown rise (day, hours, minutes; October only).
int ShownRiseMinutes(const QString& line) {
  const int day = line.mid(21, 2).trimmed().toInt();
  const QStringList time = line.mid(29, 8).trimmed().split(u':');
  return (day - 1) * 1440 + time[0].toInt() * 60 + time[1].toInt();
}

// The minutes of the day of the line's shown set.
int ShownSetMinutesOfDay(const QString& line) {
  const QStringList time = line.mid(45, 8).trimmed().split(u':');
  return time[0].toInt() * 60 + time[1].toInt();
}

double RiseKey(const QString& line) {
  return line.mid(kRiseKeyIndex, kKeyLength).trimmed().toDouble();
}
double SetKey(const QString& line) {
  return line.mid(kSetKeyIndex, kKeyLength).trimmed().toDouble();
}

struct ZoneCase {
  const char* name;
  QString zone;
  int startHour;  // the zone's local time at 24 October 2026, 0 h UT
  int startMinute;
  int offsetBeforeChange;  // minutes, before 25 October 2026 01:00 UT
  int offsetAfterChange;
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneRun : public RunFixture, public ::testing::WithParamInterface<ZoneCase> {
 protected:
  // Two days from 24 October 2026, 0 h UT, as the zone names that instant.
  TRunResult RunIn(const QString& zone, int hour, int minute) {
    settings.Pasmo = zone;
    settings.PocDen_den = 24;
    settings.PocDen_mesic = 10;
    settings.Pochod_hodina = hour;
    settings.Pochod_minuta = minute;
    settings.DelkaDnu = 2;
    return Run();
  }
};

TEST_P(ZoneRun, LocalTimesAreTheUniversalOnesPlusTheOffsetInForce) {
  const ZoneCase& c = GetParam();
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  const TRunResult universal = RunIn(QStringLiteral("UTC"), 0, 0);
  const TRunResult local = RunIn(c.zone, c.startHour, c.startMinute);
  // The same instant named in either zone starts the same run.
  EXPECT_NEAR(local.frame.start, universal.frame.start, 1e-9);
  ASSERT_EQ(local.table.lines.size(), universal.table.lines.size());
  ASSERT_GT(local.table.lines.size(), 10);

  std::vector<double> instants;
  for (const QString& line : universal.table.lines) {
    instants.push_back(RiseKey(line));
    instants.push_back(SetKey(line));
  }
  const std::vector<int> zoneinfo = ZoneinfoOffsetMinutes(c.zone, instants);
  ASSERT_EQ(zoneinfo.size(), instants.size()) << "python3 with zoneinfo is needed";

  for (qsizetype i = 0; i < local.table.lines.size(); ++i) {
    const QString& zoned = local.table.lines[i];
    const QString& utc = universal.table.lines[i];
    SCOPED_TRACE(zoned.toStdString() + "\n" + utc.toStdString());
    // The hidden keys stay universal.
    EXPECT_EQ(zoned.mid(kRiseKeyIndex), utc.mid(kRiseKeyIndex));
    const int riseOffset = zoneinfo[std::size_t(2 * i)];
    const int setOffset = zoneinfo[std::size_t(2 * i + 1)];
    EXPECT_EQ(riseOffset,
              RiseKey(utc) < kOct25 + kHour ? c.offsetBeforeChange : c.offsetAfterChange);
    EXPECT_EQ(ShownRiseMinutes(zoned), ShownRiseMinutes(utc) + riseOffset);
    EXPECT_EQ(ShownSetMinutesOfDay(zoned), (ShownSetMinutesOfDay(utc) + setOffset + 1440) % 1440);
    // Seconds do not move with an offset of whole minutes.
    EXPECT_EQ(zoned.mid(35, 2), utc.mid(35, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AcrossTheEndOfCentralEuropeanSummerTime, ZoneRun,
    ::testing::Values(ZoneCase{"Prague", QStringLiteral("Europe/Prague"), 2, 0, 120, 60},
                      ZoneCase{"Kolkata", QStringLiteral("Asia/Kolkata"), 5, 30, 330, 330},
                      ZoneCase{"AdelaideSummer", QStringLiteral("Australia/Adelaide"), 10, 30, 630,
                               630}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

// A Sat.ini without a zone keeps the whole hours of CasPasmo, whatever the computer's zone.
TEST_F(RunFixture, WithoutANamedZoneCasPasmoHoldsAllYear) {
  settings.CasPasmo = 1;
  settings.PocDen_den = 24;
  settings.PocDen_mesic = 10;
  settings.Pochod_hodina = 0;
  settings.DelkaDnu = 2;
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  settings.Druzice = {"ISS (ZARYA)"};
  const TRunResult result = Run();
  ASSERT_FALSE(result.frame.Zone.IsNamed());
  EXPECT_DOUBLE_EQ(result.frame.start, 2461337.5 - kHour);
  for (const QString& line : result.table.lines) {
    const int shown = ShownRiseMinutes(line);
    const double ut = RiseKey(line) - 2461314.5;  // days since 1 October, 0 h UT
    EXPECT_NEAR(shown, ut * 1440 + 60, 1.0) << line.toStdString();
  }
}

// A name the system does not know falls back to CasPasmo rather than to universal time.
TEST(LocalZone, UnknownNameFallsBackToCasPasmo) {
  TSatSettings settings;
  settings.CasPasmo = 3;
  settings.Pasmo = QStringLiteral("Mars/Olympus_Mons");
  const TLocalZone zone = LocalZoneOf(settings);
  EXPECT_FALSE(zone.IsNamed());
  EXPECT_DOUBLE_EQ(zone.OffsetDays(kOct25), 3.0 / 24);
}

struct LocalStartCase {
  const char* name;
  QString zone;
  double local;     // the local clock's reading as a Julian date
  double expected;  // the instant, UT
};

void PrintTo(const LocalStartCase& c, std::ostream* os) {
  *os << c.name;
}

class LocalStart : public ::testing::TestWithParam<LocalStartCase> {};

// A time that exists twice is its first occurrence; one that the change skips is read with the
// offset before the change (Python's zoneinfo with fold 0 does the same).
TEST_P(LocalStart, IsReadWithTheZonesRules) {
  const LocalStartCase& c = GetParam();
  const TLocalZone zone = TLocalZone::Named(QTimeZone(c.zone.toUtf8()));
  EXPECT_NEAR(zone.UtFromLocal(c.local), c.expected, 1e-9);
}

constexpr double kMar29 = 2461128.5;  // 29 March 2026, 0 h UT
constexpr double kApr4 = 2461134.5;   // 4 April 2026, 0 h UT
constexpr double kOct3 = 2461316.5;   // 3 October 2026, 0 h UT
constexpr double kMinute = kHour / 60;

INSTANTIATE_TEST_SUITE_P(
    AtChangesOfOffset, LocalStart,
    ::testing::Values(
        LocalStartCase{"PragueSummer", QStringLiteral("Europe/Prague"), kOct25 - 1 + 12 * kHour,
                       kOct25 - 1 + 10 * kHour},
        LocalStartCase{"PragueDoubledHourIsItsFirst", QStringLiteral("Europe/Prague"),
                       kOct25 + 2.5 * kHour, kOct25 + 0.5 * kHour},
        LocalStartCase{"PragueAfterTheDoubledHour", QStringLiteral("Europe/Prague"),
                       kOct25 + 3 * kHour, kOct25 + 2 * kHour},
        LocalStartCase{"PragueSkippedHourReadBeforeTheChange", QStringLiteral("Europe/Prague"),
                       kMar29 + 2.5 * kHour, kMar29 + 1.5 * kHour},
        LocalStartCase{"KolkataHalfHour", QStringLiteral("Asia/Kolkata"), kOct25 + 5.5 * kHour,
                       kOct25},
        LocalStartCase{"AdelaideSkippedHour", QStringLiteral("Australia/Adelaide"),
                       kOct3 + 1 + 2.5 * kHour, kOct3 + 1 + 2.5 * kHour - 570 * kMinute},
        LocalStartCase{"AdelaideDoubledHourIsItsFirst", QStringLiteral("Australia/Adelaide"),
                       kApr4 + 1 + 2.5 * kHour, kApr4 + 1 + 2.5 * kHour - 630 * kMinute}),
    [](const ::testing::TestParamInfo<LocalStartCase>& info) {
      return std::string(info.param.name);
    });

// The header names the zone and the offset at the interval's start, which here is summer time
// although the run goes on into winter time.
TEST(OutputFileHeader, NamesTheZoneAndItsOffsetAtTheStart) {
  TSatSettings settings;
  settings.PocDen_den = 24;
  settings.PocDen_mesic = 10;
  settings.PocDen_rok = 2026;
  settings.DelkaDnu = 2;
  settings.Pasmo = QStringLiteral("Europe/Prague");
  EXPECT_EQ(OutputFileText(settings, {}, {}).split(QStringLiteral("\r\n")).at(1),
            QStringLiteral("time Europe/Prague, GMT+02:00 at start"));
  settings.Pasmo = QStringLiteral("America/St_Johns");
  settings.PocDen_mesic = 12;
  EXPECT_EQ(OutputFileText(settings, {}, {}).split(QStringLiteral("\r\n")).at(1),
            QStringLiteral("time America/St_Johns, GMT-03:30 at start"));
  settings.Pasmo.clear();
  settings.CasPasmo = 1;
  EXPECT_EQ(OutputFileText(settings, {}, {}).split(QStringLiteral("\r\n")).at(1),
            QStringLiteral("time GMT+1 hours"));
}

// The same clock reading twice, an hour apart, told apart by its offset.
TEST(LocalExport, InstantsCarryTheOffsetInForce) {
  const TLocalZone prague = TLocalZone::Named(QTimeZone("Europe/Prague"));
  EXPECT_EQ(LocalIsoInstant(kOct25 + 0.5 * kHour, prague),
            QStringLiteral("2026-10-25T02:30:00.000+02:00"));
  EXPECT_EQ(LocalIsoInstant(kOct25 + 1.5 * kHour, prague),
            QStringLiteral("2026-10-25T02:30:00.000+01:00"));
  const TLocalZone kolkata = TLocalZone::Named(QTimeZone("Asia/Kolkata"));
  EXPECT_EQ(LocalIsoInstant(kOct25, kolkata), QStringLiteral("2026-10-25T05:30:00.000+05:30"));
}

TEST(LocalExport, CsvAndJsonAddLocalColumnsAfterTheUniversalOnes) {
  TPassRecord pass;
  pass.name = QStringLiteral("NOAA 19");
  pass.catalogNumber = QStringLiteral("33591");
  pass.rise = kOct25 + 0.5 * kHour;
  pass.culmination = kOct25 + 1.0 * kHour;
  pass.set = kOct25 + 1.5 * kHour;
  const TLocalZone prague = TLocalZone::Named(QTimeZone("Europe/Prague"));
  const QStringList rows = PassesCsv({pass}, prague).split(u'\n');
  const QStringList plain = PassesCsv({pass}).split(u'\n');
  ASSERT_GE(rows.size(), 2);
  EXPECT_TRUE(rows[0].startsWith(plain[0] + u','));
  EXPECT_TRUE(
      rows[0].endsWith(QStringLiteral("rise_local,culmination_local,set_local,visible_start_local,"
                                      "visible_end_local")));
  EXPECT_TRUE(rows[1].startsWith(plain[1] + u','));
  EXPECT_TRUE(
      rows[1].endsWith(QStringLiteral("2026-10-25T02:30:00.000+02:00,2026-10-25T02:00:00.000+01:00,"
                                      "2026-10-25T02:30:00.000+01:00,,")));
  const QString json = PassesJson({pass}, prague);
  EXPECT_TRUE(json.contains(QStringLiteral("\"set_local\": \"2026-10-25T02:30:00.000+01:00\"")));
  EXPECT_TRUE(json.contains(QStringLiteral("\"visible_start_local\": null")));
  EXPECT_FALSE(PassesJson({pass}).contains(QStringLiteral("_local")));
}

}  // namespace
