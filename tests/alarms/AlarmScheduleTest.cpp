// Which passes earn an alarm, when each event is due, what the command hears of its pass and
// what the notification says.
#include <gtest/gtest.h>

#include <QSet>
#include <QTimeZone>
#include <functional>

#include "alarms/AlarmCommandLine.h"
#include "alarms/AlarmSchedule.h"
#include "alarms/AlarmTexts.h"
#include "tests/alarms/AlarmPasses.h"

namespace {

TAlarmy On() {
  TAlarmy alarms;
  alarms.Zapnuto = true;
  return alarms;
}

struct QualifyCase {
  const char* name;
  std::function<void(TAlarmy&)> change;
  double elevationDeg;
  bool visible;
  bool marked;
  bool neverSets;
  bool qualifies;
};

void PrintTo(const QualifyCase& c, std::ostream* os) {
  *os << c.name;
}

class AlarmQualification : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(AlarmQualification, PassEarnsAnAlarmOnlyAsTheSettingsSay) {
  const QualifyCase& c = GetParam();
  TAlarmy alarms = On();
  c.change(alarms);
  TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, c.elevationDeg, c.visible);
  pass.neverSets = c.neverSets;
  EXPECT_EQ(QualifiesForAlarm(pass, alarms, c.marked), c.qualifies);
}

const auto kNoChange = [](TAlarmy&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmQualification,
    ::testing::Values(
        QualifyCase{"on_any_pass", kNoChange, 10, false, false, false, true},
        QualifyCase{"off_by_default", [](TAlarmy& a) { a = TAlarmy{}; }, 80, true, false, false,
                    false},
        QualifyCase{"off_but_marked", [](TAlarmy& a) { a = TAlarmy{}; }, 80, true, true, false,
                    true},
        QualifyCase{"below_the_lowest_culmination", [](TAlarmy& a) { a.ElevaceMin = 30; }, 29.9,
                    true, false, false, false},
        QualifyCase{"at_the_lowest_culmination", [](TAlarmy& a) { a.ElevaceMin = 30; }, 30, false,
                    false, false, true},
        QualifyCase{"marked_below_the_lowest", [](TAlarmy& a) { a.ElevaceMin = 30; }, 5, false,
                    true, false, true},
        QualifyCase{"invisible_when_only_visible", [](TAlarmy& a) { a.JenViditelne = true; }, 60,
                    false, false, false, false},
        QualifyCase{"visible_when_only_visible", [](TAlarmy& a) { a.JenViditelne = true; }, 60,
                    true, false, false, true},
        QualifyCase{"unmarked_when_only_marked", [](TAlarmy& a) { a.JenOznacene = true; }, 60, true,
                    false, false, false},
        QualifyCase{"marked_when_only_marked", [](TAlarmy& a) { a.JenOznacene = true; }, 60, true,
                    true, false, true},
        QualifyCase{"lead_zero_turns_marks_off_too", [](TAlarmy& a) { a.Predstih = 0; }, 60, true,
                    true, false, false},
        QualifyCase{"never_sets", kNoChange, 30, true, true, true, false}),
    [](const ::testing::TestParamInfo<QualifyCase>& info) { return info.param.name; });

// What a schedule gives at an instant, as "NAME event" strings.
QStringList Given(AlarmSchedule& schedule, double now, const TAlarmy& alarms,
                  const QSet<QString>& marks = {}) {
  QStringList given;
  for (const DueAlarm& due : schedule.Due(now, alarms, marks)) {
    given.append(due.pass.name + QLatin1Char(' ') + AlarmEventName(due.event));
  }
  return given;
}

TEST(AlarmSchedule, EachEventComesOnceAtItsInstant) {
  AlarmSchedule schedule;
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 40, true);
  schedule.Plan({pass}, kNoon - 30 * kMinute);
  const TAlarmy alarms = On();

  EXPECT_EQ(Given(schedule, kNoon - 5 * kMinute - kSecond, alarms), QStringList());
  EXPECT_EQ(Given(schedule, kNoon - 5 * kMinute, alarms), QStringList{"NOAA 19 alarm"});
  EXPECT_EQ(Given(schedule, kNoon - 4 * kMinute, alarms), QStringList());
  EXPECT_EQ(Given(schedule, kNoon - kSecond, alarms), QStringList());
  EXPECT_EQ(Given(schedule, kNoon, alarms), QStringList{"NOAA 19 AOS"});
  EXPECT_EQ(Given(schedule, pass.set - kSecond, alarms), QStringList());
  EXPECT_EQ(Given(schedule, pass.set, alarms), QStringList{"NOAA 19 LOS"});
  EXPECT_EQ(Given(schedule, pass.set + 60 * kMinute, alarms), QStringList());
}

TEST(AlarmSchedule, LeadTimeMovesTheAlarm) {
  AlarmSchedule schedule;
  schedule.Plan({Pass(QStringLiteral("NOAA 19"), kNoon, 40, true)}, kNoon - 30 * kMinute);
  TAlarmy alarms = On();
  alarms.Predstih = 12;
  EXPECT_EQ(Given(schedule, kNoon - 12 * kMinute - kSecond, alarms), QStringList());
  EXPECT_EQ(Given(schedule, kNoon - 12 * kMinute, alarms), QStringList{"NOAA 19 alarm"});
}

TEST(AlarmSchedule, PassUpAtThePlanGetsOnlyItsLos) {
  AlarmSchedule schedule;
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 40, true);
  schedule.Plan({pass}, kNoon + kMinute);
  EXPECT_EQ(Given(schedule, kNoon + kMinute, On()), QStringList());
  EXPECT_EQ(Given(schedule, pass.set - kSecond, On()), QStringList());
  EXPECT_EQ(Given(schedule, pass.set, On()), QStringList{"NOAA 19 LOS"});
  EXPECT_EQ(Given(schedule, pass.set + kMinute, On()), QStringList());
}

TEST(AlarmSchedule, PassSetBeforeThePlanIsLeftAlone) {
  AlarmSchedule schedule;
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 40, true);
  schedule.Plan({pass}, pass.set + kSecond);
  EXPECT_EQ(Given(schedule, pass.set + kMinute, On()), QStringList());
}

TEST(AlarmSchedule, PlanInsideTheLeadTimeAlarmsAtOnce) {
  AlarmSchedule schedule;
  schedule.Plan({Pass(QStringLiteral("NOAA 19"), kNoon, 40, true)}, kNoon - 2 * kMinute);
  EXPECT_EQ(Given(schedule, kNoon - 2 * kMinute, On()), QStringList{"NOAA 19 alarm"});
}

TEST(AlarmSchedule, ClockJumpingPastTheRiseGivesAosAndLosInOrderWithoutTheAlarm) {
  AlarmSchedule schedule;
  const TPassRecord early = Pass(QStringLiteral("EARLY"), kNoon, 40, true);
  const TPassRecord late = Pass(QStringLiteral("LATE"), kNoon + 3 * kMinute, 40, true);
  // Listed late first: the order is the events', not the list's.
  schedule.Plan({late, early}, kNoon - 30 * kMinute);
  EXPECT_EQ(Given(schedule, kNoon + 20 * kMinute, On()),
            (QStringList{"EARLY AOS", "LATE AOS", "EARLY LOS", "LATE LOS"}));
}

TEST(AlarmSchedule, MarkGivenAfterThePlanCounts) {
  AlarmSchedule schedule;
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 40, true);
  schedule.Plan({pass}, kNoon - 30 * kMinute);
  const TAlarmy off;
  EXPECT_EQ(Given(schedule, kNoon - 5 * kMinute, off), QStringList());
  EXPECT_EQ(Given(schedule, kNoon - 4 * kMinute, off, {AlarmPassKey(pass)}),
            QStringList{"NOAA 19 alarm"});
}

TEST(AlarmSchedule, RisePassedWhileNotQualifyingStaysPast) {
  AlarmSchedule schedule;
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 40, true);
  schedule.Plan({pass}, kNoon - 30 * kMinute);
  const TAlarmy off;
  EXPECT_EQ(Given(schedule, kNoon + kMinute, off), QStringList());
  // Turned on during the pass: neither its AOS nor, after it, its LOS.
  EXPECT_EQ(Given(schedule, kNoon + 2 * kMinute, On()), QStringList());
  EXPECT_EQ(Given(schedule, pass.set + kMinute, On()), QStringList());
}

TEST(AlarmSchedule, PassKeyNamesTheSatelliteAndTheRiseToTheSecond) {
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon + 0.4 * kSecond, 40, true);
  EXPECT_EQ(AlarmPassKey(pass), QStringLiteral("NOAA 19@2026-05-31T12:00:00"));
  EXPECT_NE(AlarmPassKey(pass),
            AlarmPassKey(Pass(QStringLiteral("NOAA 19"), kNoon + kSecond, 40, true)));
}

TEST(AlarmTexts, SummaryAndBodySayTheRiseInTheZone) {
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true);
  EXPECT_EQ(AlarmSummary(pass, kNoon - 5 * kMinute), QStringLiteral("NOAA 19 za 5 min"));
  EXPECT_EQ(AlarmSummary(pass, kNoon - 10 * kSecond), QStringLiteral("NOAA 19 za 1 min"));
  EXPECT_EQ(AlarmBody(pass, TLocalZone::FixedHours(2)),
            QStringLiteral("Východ v 14:00:00, azimut 123°, kulminace 45°. Přelet je viditelný."));
  EXPECT_EQ(AlarmBody(Pass(QStringLiteral("X"), kNoon, 45.2, false), TLocalZone::FixedHours(-5)),
            QStringLiteral("Východ v 7:00:00, azimut 123°, kulminace 45°. Přelet není viditelný."));
  EXPECT_EQ(AosSummary(pass), QStringLiteral("NOAA 19 vychází"));
  EXPECT_EQ(AosBody(pass, TLocalZone::FixedHours(1)),
            QStringLiteral("Západ v 13:12:00, azimut 302°, kulminace 45°."));
}

// A name from an element file is text, even where it looks like a place for a value.
TEST(AlarmTexts, NameHoldingAPercentSignStaysAsItIs) {
  const TPassRecord pass = Pass(QStringLiteral("OBJ %2 %1"), kNoon, 45, true);
  EXPECT_EQ(AlarmSummary(pass, kNoon - 5 * kMinute), QStringLiteral("OBJ %2 %1 za 5 min"));
}

// On 25 October 2026 Central Europe's clocks go back at 01:00 UT: 2:30 comes twice.
TEST(AlarmTexts, TimesInANamedZoneTakeTheOffsetOfTheirInstant) {
  const TLocalZone prague = TLocalZone::Named(QTimeZone("Europe/Prague"));
  const double midnight = kNoon + 147 - 0.5;  // 25 October 2026, 0:00 UT
  EXPECT_EQ(AlarmClockTime(midnight + 30 * kMinute, prague), QStringLiteral("2:30:00"));
  EXPECT_EQ(AlarmClockTime(midnight + 90 * kMinute, prague), QStringLiteral("2:30:00"));
  const TLocalZone kolkata = TLocalZone::Named(QTimeZone("Asia/Kolkata"));
  EXPECT_EQ(AlarmClockTime(kNoon, kolkata), QStringLiteral("17:30:00"));
}

TEST(AlarmCommandLine, ValuesAreIsoTimesDegreesAndMegahertz) {
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon + 0.6 * kSecond, 45.26, true);
  const AlarmValues values = AlarmValuesOf(pass, 137.1);
  EXPECT_EQ(values.name, QStringLiteral("NOAA 19"));
  EXPECT_EQ(values.catalog, QStringLiteral("33591"));
  EXPECT_EQ(values.aos, QStringLiteral("2026-05-31T12:00:01Z"));
  EXPECT_EQ(values.los, QStringLiteral("2026-05-31T12:12:01Z"));
  EXPECT_EQ(values.azimuth, QStringLiteral("123.4"));
  EXPECT_EQ(values.elevation, QStringLiteral("45.3"));
  EXPECT_EQ(values.downlink, QStringLiteral("137.100000"));
  EXPECT_EQ(AlarmValuesOf(pass, 0).downlink, QString());
}

struct ExpandCase {
  const char* name;
  QString satellite;
  QStringList command;
  QStringList expanded;
};

void PrintTo(const ExpandCase& c, std::ostream* os) {
  *os << c.name;
}

class AlarmCommandExpansion : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(AlarmCommandExpansion, EachArgumentStaysOneArgument) {
  const ExpandCase& c = GetParam();
  const AlarmValues values = AlarmValuesOf(Pass(c.satellite, kNoon, 45, true), 0);
  EXPECT_EQ(ExpandAlarmCommand(c.command, values), c.expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmCommandExpansion,
    ::testing::Values(
        ExpandCase{"every_placeholder",
                   "NOAA 19",
                   {"rec", "{name}", "{catalog}", "{aos}/{los}", "az={azimuth} el={elevation}",
                    "{downlink}"},
                   {"rec", "NOAA 19", "33591", "2026-05-31T12:00:00Z/2026-05-31T12:12:00Z",
                    "az=123.4 el=45.0", ""}},
        ExpandCase{"value_holding_a_placeholder_is_not_expanded_again",
                   "{los} {name}",
                   {"rec", "[{name}]"},
                   {"rec", "[{los} {name}]"}},
        ExpandCase{"shell_text_stays_text",
                   "a\"b' ; $(touch x) `id` \n",
                   {"rec", "{name}"},
                   {"rec", "a\"b' ; $(touch x) `id` \n"}},
        ExpandCase{"unknown_and_unclosed_braces_stay",
                   "N",
                   {"rec", "{nam}", "{{name}}", "{name", "}{name}{"},
                   {"rec", "{nam}", "{N}", "{name", "}N{"}},
        ExpandCase{
            "the_program_is_never_a_value", "/tmp/x", {"{name}", "{name}"}, {"{name}", "/tmp/x"}}),
    [](const ::testing::TestParamInfo<ExpandCase>& info) { return info.param.name; });

TEST(AlarmCommandLine, EnvironmentCarriesTheValuesAndTheEvent) {
  const AlarmValues values = AlarmValuesOf(Pass(QStringLiteral("NOAA 19"), kNoon, 45, true), 0);
  const auto environment = AlarmEnvironment(values, AlarmEvent::Los);
  const QList<std::pair<QString, QString>> expected{{"KOLVEX_NAME", "NOAA 19"},
                                                    {"KOLVEX_CATALOG", "33591"},
                                                    {"KOLVEX_AOS", "2026-05-31T12:00:00Z"},
                                                    {"KOLVEX_LOS", "2026-05-31T12:12:00Z"},
                                                    {"KOLVEX_AZIMUTH", "123.4"},
                                                    {"KOLVEX_ELEVATION", "45.0"},
                                                    {"KOLVEX_DOWNLINK", ""},
                                                    {"KOLVEX_EVENT", "LOS"}};
  EXPECT_EQ(environment, expected);
}

}  // namespace
