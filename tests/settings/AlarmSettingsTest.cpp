// The section Alarmy of Sat.ini: absent until a value differs from the defaults, read back as
// written (the command's arguments one by one), and a value that does not read is the default.
#include <gtest/gtest.h>

#include <functional>

#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/settings/SatIniFixture.h"

namespace {

// Every field as text, so a failed comparison says which field differs.
QString Describe(const TAlarmy& a) {
  return QStringList{"Zapnuto=" + QString::number(a.Zapnuto),
                     "Predstih=" + QString::number(a.Predstih),
                     "ElevaceMin=" + QString::number(a.ElevaceMin, 'g', 17),
                     "JenViditelne=" + QString::number(a.JenViditelne),
                     "JenOznacene=" + QString::number(a.JenOznacene),
                     "Prikaz=[" + a.Prikaz.join("|") + "]",
                     "PrikazPriAlarmu=" + QString::number(a.PrikazPriAlarmu),
                     "Lista=" + QString::number(a.Lista)}
      .join('\n');
}

class AlarmSettings : public SatIniFixture {};

TEST_F(AlarmSettings, FileWithoutAlarmsSavesByteForByte) {
  // As the program itself wrote it before alarms: every section, a station and links.
  TSatSettings written;
  written.Druzice = {"NOAA 19", "METOP-B"};
  written.Stanice.Flip = true;
  written.Kmitocty.insert("NOAA 19", {137.1, 0});
  ASSERT_TRUE(SaveSettings(IniPath(), written));
  // The satellites' section moves to its place on the first load and save.
  ASSERT_TRUE(SaveSettings(IniPath(), LoadSettings(IniPath()).settings));
  const QByteArray before = IniBytes();
  ASSERT_FALSE(before.contains("[Alarmy]"));

  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(Describe(loaded.Alarmy).toStdString(), Describe(TAlarmy{}).toStdString());
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  EXPECT_EQ(IniBytes().toStdString(), before.toStdString());
}

struct AlarmCase {
  const char* name;
  std::function<void(TAlarmy&)> change;
};

void PrintTo(const AlarmCase& c, std::ostream* os) {
  *os << c.name;
}

class AlarmRoundTrip : public AlarmSettings, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(AlarmRoundTrip, SaveThenLoadGivesBackTheAlarms) {
  TSatSettings expected;
  GetParam().change(expected.Alarmy);
  ASSERT_TRUE(SaveSettings(IniPath(), expected));
  EXPECT_TRUE(IniBytes().contains("\n[Alarmy]\n"));
  EXPECT_EQ(Describe(LoadSettings(IniPath()).settings.Alarmy).toStdString(),
            Describe(expected.Alarmy).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlarmRoundTrip,
    ::testing::Values(
        AlarmCase{"on_with_filters",
                  [](TAlarmy& a) {
                    a.Zapnuto = true;
                    a.Predstih = 12;
                    a.ElevaceMin = 22.5;
                    a.JenViditelne = true;
                  }},
        AlarmCase{"only_marked_and_tray",
                  [](TAlarmy& a) {
                    a.JenOznacene = true;
                    a.Lista = 1;
                  }},
        AlarmCase{"lead_zero", [](TAlarmy& a) { a.Predstih = 0; }},
        AlarmCase{"command_with_text_a_shell_would_read",
                  [](TAlarmy& a) {
                    a.Prikaz = {
                        "/opt/rec/bin/record pass", "--name={name}",  "a;b", "$(rm x)", "`id`",
                        "\"quoted\" 'single'",      "key=value=more", "[x]"};
                    a.PrikazPriAlarmu = true;
                  }}),
    [](const ::testing::TestParamInfo<AlarmCase>& info) { return info.param.name; });

TEST_F(AlarmSettings, ShorterCommandReadsAsSaved) {
  TSatSettings settings;
  settings.Alarmy.Prikaz = {"rec", "one", "two", "three"};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  settings.Alarmy.Prikaz = {"rec", "one"};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(LoadSettings(IniPath()).settings.Alarmy.Prikaz, (QStringList{"rec", "one"}));

  // Back at the defaults, the section stays, so that it reads the same.
  settings.Alarmy = TAlarmy{};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(Describe(LoadSettings(IniPath()).settings.Alarmy).toStdString(),
            Describe(TAlarmy{}).toStdString());
}

TEST_F(AlarmSettings, ValuesThatDoNotReadAreTheDefaults) {
  WriteIni("[Alarmy]\nPredstih=pět\nElevaceMin=10 stupňů\nPrikazPocet=x\nPrikaz1=rec\n");
  const TAlarmy alarms = LoadSettings(IniPath()).settings.Alarmy;
  EXPECT_EQ(alarms.Predstih, 5);
  EXPECT_EQ(alarms.ElevaceMin, 0);
  EXPECT_TRUE(alarms.Prikaz.isEmpty());
}

// A count no file could hold reads the arguments there are, at once.
TEST_F(AlarmSettings, DamagedCountReadsNoMoreArgumentsThanTheSectionHolds) {
  WriteIni("[Alarmy]\nPrikazPocet=2000000000\nPrikaz1=rec\nPrikaz2={name}\n");
  EXPECT_EQ(LoadSettings(IniPath()).settings.Alarmy.Prikaz, (QStringList{"rec", "{name}"}));
}

}  // namespace
