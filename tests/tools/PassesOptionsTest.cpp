// kolvex-passes reads what its options say: a time zone by the same rule as the settings (and a
// name of no zone refused), the interval of --days and --hours, --start in either form, and its
// messages as a user reads them. Each case runs the command's own code in the process.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdio>

#include "tests/PassesCommandRun.h"
#include "tools/kolvex-passes/PassesCommand.h"
#include "vypocet/SatVypocet.h"

namespace {

const QString kStations = QStringLiteral(KOLVEX_TEST_DATA "/stations.tle");

class PassesOptions : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString Settings(const QString& text) {
    const QString path = dir.filePath(QStringLiteral("Sat.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }

  static Result Run(const QStringList& arguments) { return RunPasses(arguments); }

  // One hour of the ISS's passes from a fixed start: what the zone cases need and no more.
  QStringList Hour(const QString& settingsText = QStringLiteral("[Ruzne]\nCas=0\n")) {
    return {"--settings", Settings(settingsText), "--tle",   kStations, "--sat", "ISS (ZARYA)",
            "--start",    "31.5.2026 12:00",      "--hours", "1"};
  }

  QTemporaryDir dir;
};

// --- Zones ---

struct ZoneCase {
  const char* name;
  const char* zone;
  int status;
  const char* said;  // the zone line of the output file, or the first line on standard error
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesZone : public PassesOptions, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(PassesZone, IsNamedOrRefused) {
  const ZoneCase& c = GetParam();
  const Result r = Run(Hour() + QStringList{"--zone", QString::fromUtf8(c.zone)});
  EXPECT_EQ(r.status, c.status) << r.err.toStdString();
  if (c.status == 0) {
    EXPECT_EQ(r.out.split(QStringLiteral("\r\n")).value(1), QString::fromUtf8(c.said));
  } else {
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.section(u'\n', 0, 0), QString::fromUtf8(c.said));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PassesZone,
    ::testing::Values(
        ZoneCase{"LastPartInLowerCase", "prague", 0, "time Europe/Prague, GMT+02:00 at start"},
        ZoneCase{"LastPartInCapitals", "PRAGUE", 0, "time Europe/Prague, GMT+02:00 at start"},
        ZoneCase{"WholeName", "Europe/Prague", 0, "time Europe/Prague, GMT+02:00 at start"},
        ZoneCase{"WholeNameInLowerCase", "europe/prague", 0,
                 "time Europe/Prague, GMT+02:00 at start"},
        ZoneCase{"HalfHourZoneByLastPart", "Kolkata", 0, "time Asia/Kolkata, GMT+05:30 at start"},
        ZoneCase{"Universal", "UTC", 0, "time UTC, GMT+00:00 at start"},
        ZoneCase{"LinkOfTheZoneFiles", "Etc/UTC", 0, "time Etc/UTC, GMT+00:00 at start"},
        ZoneCase{"NoZone", "Foo", 2, "Neznámé časové pásmo „Foo“."},
        ZoneCase{"Empty", "", 2, "Neznámé časové pásmo „“."},
        ZoneCase{"BeginningOfAName", "prag", 2,
                 "Neznámé časové pásmo „prag“. Podobná: Europe/Prague."},
        ZoneCase{"TypingSlip", "Europe/Pargue", 2,
                 "Neznámé časové pásmo „Europe/Pargue“. Podobná: Europe/Prague, Europe/Paris, "
                 "Europe/Rome."}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

struct PasmoCase {
  const char* name;
  const char* pasmo;
  const char* zoneLine;
  const char* said;  // the message on standard error, empty for none
};

void PrintTo(const PasmoCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesPasmo : public PassesOptions, public ::testing::WithParamInterface<PasmoCase> {};

// Pasmo of Sat.ini by the same rule; one that names no zone is said before the table, which then
// keeps the whole hours of CasPasmo.
TEST_P(PassesPasmo, IsReadByTheSameRule) {
  const PasmoCase& c = GetParam();
  const Result r = Run(Hour(QStringLiteral("[Pozorovatel]\nCasPasmo=1\nPasmo=%1\n[Ruzne]\nCas=0\n")
                                .arg(QString::fromUtf8(c.pasmo))));
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.split(QStringLiteral("\r\n")).value(1), QString::fromUtf8(c.zoneLine));
  const QString said = QString::fromUtf8(c.said).arg(dir.filePath(QStringLiteral("Sat.ini")));
  EXPECT_EQ(r.err, said.isEmpty() ? QString() : said + u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PassesPasmo,
    ::testing::Values(PasmoCase{"LastPart", "prague", "time Europe/Prague, GMT+02:00 at start", ""},
                      PasmoCase{"NoZone", "Foo", "time GMT+1 hours",
                                "Neznámé časové pásmo „Foo“.\n(Pasmo v %1.) Místní časy jsou v "
                                "celých hodinách podle „Časové pásmo GMT+“."}),
    [](const ::testing::TestParamInfo<PasmoCase>& info) { return std::string(info.param.name); });

// --- The interval and its start ---

struct IntervalCase {
  const char* name;
  QStringList options;
  const char* first;  // the track's first and last instants, UTC
  const char* last;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesInterval : public PassesOptions, public ::testing::WithParamInterface<IntervalCase> {};

// The track at every half hour spans the run's interval from its start to its end. The settings
// give a day and two hours, so that each option shows what it replaces.
TEST_P(PassesInterval, SpansWhatTheOptionsSay) {
  const IntervalCase& c = GetParam();
  QStringList arguments{
      "--settings",
      Settings(QStringLiteral("[Pozorovatel]\nPasmo=Europe/Prague\n"
                              "[Cas]\nDelkaDnu=1\nDelkaHodin=2\n[Ruzne]\nCas=0\n")),
      "--tle",
      kStations,
      "--track",
      "ISS (ZARYA)",
      "--all-samples",
      "--step",
      "1800"};
  const Result r = Run(arguments + c.options);
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  const auto instant = [](const QString& line) {
    return QDateTime::fromString(line.section(u',', 0, 0), Qt::ISODateWithMs);
  };
  EXPECT_EQ(instant(lines.at(1)), QDateTime::fromString(QString::fromUtf8(c.first), Qt::ISODate));
  EXPECT_EQ(instant(lines.last()), QDateTime::fromString(QString::fromUtf8(c.last), Qt::ISODate));
}

INSTANTIATE_TEST_SUITE_P(
    Options, PassesInterval,
    ::testing::Values(
        IntervalCase{"SettingsAlone",
                     {"--start", "31.5.2026 21:00"},
                     "2026-05-31T19:00:00Z",
                     "2026-06-01T21:00:00Z"},
        IntervalCase{"HoursAlone",
                     {"--start", "31.5.2026 21:00", "--hours", "1"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T20:00:00Z"},
        IntervalCase{"DaysAloneKeepTheSettingsHours",
                     {"--start", "31.5.2026 21:00", "--days", "2"},
                     "2026-05-31T19:00:00Z",
                     "2026-06-02T21:00:00Z"},
        IntervalCase{"DaysAndHoursAdd",
                     {"--start", "31.5.2026 21:00", "--days", "1", "--hours", "3"},
                     "2026-05-31T19:00:00Z",
                     "2026-06-01T22:00:00Z"},
        IntervalCase{"NoDaysAndHours",
                     {"--start", "31.5.2026 21:00", "--days", "0", "--hours", "2"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T21:00:00Z"},
        IntervalCase{"IsoUniversal",
                     {"--start", "2026-05-31T19:00:00Z", "--hours", "1"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T20:00:00Z"},
        IntervalCase{"IsoWithAnOffset",
                     {"--start", "2026-05-31T23:30+04:30", "--hours", "1"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T20:00:00Z"},
        IntervalCase{"IsoLocalOfTheZone",
                     {"--start", "2026-05-31T21:00:00", "--hours", "1"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T20:00:00Z"},
        IntervalCase{"IsoLocalOfTheZoneGiven",
                     {"--start", "2026-05-31T21:00", "--zone", "Kolkata", "--hours", "1"},
                     "2026-05-31T15:30:00Z",
                     "2026-05-31T16:30:00Z"},
        IntervalCase{"IsoUniversalReadOnTheZonesClock",
                     {"--start", "2026-05-31T19:00:00Z", "--zone", "Kolkata", "--hours", "1"},
                     "2026-05-31T19:00:00Z",
                     "2026-05-31T20:00:00Z"}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) {
      return std::string(info.param.name);
    });

class PassesStartRefused : public PassesOptions,
                           public ::testing::WithParamInterface<const char*> {};

// The settings hold the start to the minute: a time finer than that is refused, not cut.
TEST_P(PassesStartRefused, WithStatusTwo) {
  const Result r = Run(Hour() + QStringList{"--start", QString::fromUtf8(GetParam())});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(
      r.err.startsWith(QStringLiteral("--start: čekáno datum a čas „D.M.RRRR H:MM“ nebo "
                                      "ISO 8601 na celou minutu")))
      << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, PassesStartRefused,
                         ::testing::Values("2026-05-31T19:00:30Z", "2026-05-31T19:00:00.500Z",
                                           "2026-02-30T19:00Z", "31.5.2026 24:00", "zítra"));

// --- Messages ---

struct MessageCase {
  const char* name;
  QStringList arguments;  // after the settings and the element file
  const char* said;       // a line on standard error, whole
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesMessages : public PassesOptions, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PassesMessages, ReadAsWritten) {
  const MessageCase& c = GetParam();
  const Result r =
      Run(QStringList{"--settings", Settings(QStringLiteral("[Ruzne]\nCas=0\n")), "--tle",
                      kStations, "--start", "31.5.2026 12:00", "--hours", "1"} +
          c.arguments);
  // The progress line is padded to its width and drawn over with a carriage return.
  QStringList lines = r.err.split(QRegularExpression(QStringLiteral("[\r\n]")));
  for (QString& line : lines) line.remove(QRegularExpression(QStringLiteral(" +$")));
  EXPECT_TRUE(lines.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PassesMessages,
    ::testing::Values(
        MessageCase{"UnreadableElementFile",
                    {"--tle", KOLVEX_TEST_DATA "/no-such-file.tle", "--all"},
                    "Nebylo možno přečíst soubor s údaji o družicích"},
        MessageCase{"MissingSatellite",
                    {"--sat", "NOSUCH SAT"},
                    "Data pro družici NOSUCH SAT v souboru nenalezena."},
        MessageCase{"MissingTrack",
                    {"--track", "NOSUCH SAT"},
                    "Data pro družici NOSUCH SAT v souboru nenalezena."},
        MessageCase{
            "RealRateClock",
            {"--sat", "ISS (ZARYA)", "--clock", "2026-05-31T12:00:00Z", "--clock-rate", "1"},
            "Hodiny jsou simulované: 2026-05-31T12:00:00Z, jdou jako skutečné."},
        MessageCase{
            "FastClock",
            {"--sat", "ISS (ZARYA)", "--clock", "2026-05-31T12:00:00Z", "--clock-rate", "1000000"},
            "Hodiny jsou simulované: 2026-05-31T12:00:00Z, 1000000× rychleji."},
        MessageCase{
            "SlowClock",
            {"--sat", "ISS (ZARYA)", "--clock", "2026-05-31T12:00:00Z", "--clock-rate", "0.5"},
            "Hodiny jsou simulované: 2026-05-31T12:00:00Z, 2× pomaleji."},
        MessageCase{"ClockRateLimit",
                    {"--clock-rate", "2e6"},
                    "--clock-rate: čekáno číslo větší než 0 do 1000000, zadáno „2e6“."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// The window's status line while a run goes on, at the issue's own numbers.
TEST(RunProgressText, KeepsItsWordsApart) {
  EXPECT_EQ(ProgressText(2945, 10395),
            QStringLiteral(" Probíhá výpočet satelitu 2945 z 10395, přerušení ESC"));
  EXPECT_EQ(ProgressText(7, 14),
            QStringLiteral(" Probíhá výpočet satelitu    7 z   14, přerušení ESC"));
}

// A run that read no element set has no ages to give: the header leaves their line out.
TEST_F(PassesOptions, HeaderWithoutElementSetsHasNoAges) {
  QStringList arguments = Hour();
  arguments[5] = QStringLiteral("NOSUCH SAT");
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, 1);
  const QStringList lines = r.out.split(QStringLiteral("\r\n"));
  ASSERT_GT(lines.size(), 3) << r.out.toStdString();
  EXPECT_EQ(lines.at(2), QStringLiteral("Computed by Kolvex for Linux"));
  EXPECT_FALSE(r.out.contains(QStringLiteral("Age of TLE")));
  const Result iss = Run(Hour());
  EXPECT_TRUE(
      iss.out.split(QStringLiteral("\r\n")).at(2).startsWith(QStringLiteral("Age of TLE min ")));
}

}  // namespace
