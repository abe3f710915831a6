// Numbers of Sat.ini outside their ranges: loading keeps the default instead and tells the user
// once, naming the key, the value and the range. A Sat.ini that is there but cannot be read is
// said to be so at loading, and no save ever writes over it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <tuple>

#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/settings/SatIniFixture.h"

namespace {

struct OutOfRange {
  const char* name;
  const char* file;     // Sat.ini
  const char* message;  // the line that names the value
  std::function<double(const TSatSettings&)> field;
  double used;  // what the field holds after loading
};

void PrintTo(const OutOfRange& c, std::ostream* os) {
  *os << c.name;
}

class SettingRanges : public SatIniFixture, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(SettingRanges, ValueOutsideItsRangeIsReplacedAndNamedOnce) {
  WriteIni(QByteArray(GetParam().file));
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(GetParam().field(loaded), GetParam().used);
  ASSERT_EQ(dialogs_.messages.size(), 1) << dialogs_.messages.join('\n').toStdString();
  const QString message = dialogs_.messages.first();
  EXPECT_TRUE(
      message.startsWith("Hodnoty v souboru nastavení „" + IniPath() + "“ mimo svůj rozsah:\n"))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().message))) << message.toStdString();
}

const auto sirka = [](const TSatSettings& s) { return s.Sirka; };
const auto delka = [](const TSatSettings& s) { return s.Delka; };
const auto vyska = [](const TSatSettings& s) { return double(s.NadmVyska); };
const auto presnost = [](const TSatSettings& s) { return double(s.PresnostCasu); };
const auto obzor = [](const TSatSettings& s) { return double(s.Obzor); };
const auto dnu = [](const TSatSettings& s) { return double(s.DelkaDnu); };
const auto hodin = [](const TSatSettings& s) { return double(s.DelkaHodin); };
const auto azimutMin = [](const TSatSettings& s) { return s.Stanice.AzimutMin; };
const auto azimutMax = [](const TSatSettings& s) { return s.Stanice.AzimutMax; };
const auto elevaceMax = [](const TSatSettings& s) { return s.Stanice.ElevaceMax; };
const auto tolerance = [](const TSatSettings& s) { return s.Stanice.Tolerance; };
const auto parkAzimut = [](const TSatSettings& s) { return s.Stanice.ParkAzimut; };
const auto parkElevace = [](const TSatSettings& s) { return s.Stanice.ParkElevace; };
const auto predstih = [](const TSatSettings& s) { return double(s.Stanice.Predstih); };
const auto krokHz = [](const TSatSettings& s) { return s.Stanice.KrokHz; };
const auto downlink = [](const TSatSettings& s) { return s.DownlinkMHz; };
const auto mesic = [](const TSatSettings& s) { return double(s.PocDen_mesic); };
const auto alarmPredstih = [](const TSatSettings& s) { return double(s.Alarmy.Predstih); };

INSTANTIATE_TEST_SUITE_P(
    SatIni, SettingRanges,
    ::testing::Values(
        OutOfRange{"LatitudeOf309Digits", "[Pozorovatel]\nSirka=1e308\n",
                   "Sirka=1e+308 je mimo rozsah -90 až 90, platí 49.661.", sirka, 49.661},
        OutOfRange{"LongitudeOf309Digits", "[Pozorovatel]\nDelka=1e308\n",
                   "Delka=1e+308 je mimo rozsah -180 až 180, platí 18.678.", delka, 18.678},
        OutOfRange{"LongitudeBeyondTheDateLine", "[Pozorovatel]\nDelka=180.5\n",
                   "Delka=180.5 je mimo rozsah -180 až 180", delka, 18.678},
        OutOfRange{"AltitudeOfTheLargestInteger", "[Pozorovatel]\nNadmVyska=2147483647\n",
                   "NadmVyska=2147483647 je mimo rozsah -500 až 9000, platí 350.", vyska, 350},
        OutOfRange{"AltitudeOfTheSmallestInteger", "[Pozorovatel]\nNadmVyska=-2147483648\n",
                   "NadmVyska=-2147483648 je mimo rozsah -500 až 9000, platí 350.", vyska, 350},
        OutOfRange{"PrecisionOfADay", "[Cas]\nPresnostCasu=86400\n",
                   "PresnostCasu=86400 je mimo rozsah 1 až 300, platí 120.", presnost, 120},
        OutOfRange{"PrecisionZero", "[Cas]\nPresnostCasu=0\n",
                   "PresnostCasu=0 je mimo rozsah 1 až 300, platí 120.", presnost, 120},
        OutOfRange{"HorizonOfTwoBillionDegrees", "[Cas]\nObzor=2000000000\n",
                   "Obzor=2000000000 je mimo rozsah -10 až 90, platí 5.", obzor, 5},
        OutOfRange{"DaysThatOverflowInHours", "[Cas]\nDelkaDnu=2147483647\n",
                   "DelkaDnu=2147483647 je mimo rozsah 0 až 36500, platí 1.", dnu, 1},
        OutOfRange{"HoursOfTheLargestInteger", "[Cas]\nDelkaDnu=0\nDelkaHodin=2147483647\n",
                   "DelkaHodin=2147483647 je mimo rozsah 0 až 876000, platí 0.", hodin, 0},
        OutOfRange{"MonthForty", "[Cas]\nPocDen_mesic=40\n",
                   "PocDen_mesic=40 je mimo rozsah 1 až 12, platí 10.", mesic, 10},
        OutOfRange{"DownlinkOfAnAbsurdFrequency", "[Prelet]\nDownlink=1e300\n",
                   "Downlink=1e+300 je mimo rozsah 0 až 1000000, platí 0.", downlink, 0},
        OutOfRange{"AzimuthLimitsOf309Digits", "[Stanice]\nAzimutMin=1e308\nAzimutMax=1e308\n",
                   "AzimutMax=1e+308 je mimo rozsah -360 až 720, platí 360.", azimutMax, 360},
        OutOfRange{"InvertedAzimuthLimitsTakeTheDefaultsMin",
                   "[Stanice]\nAzimutMin=300\nAzimutMax=100\n",
                   "AzimutMin=300 musí být menší než AzimutMax=100, platí 0 a 360.", azimutMin, 0},
        OutOfRange{"InvertedAzimuthLimitsTakeTheDefaultsMax",
                   "[Stanice]\nAzimutMin=300\nAzimutMax=100\n",
                   "AzimutMin=300 musí být menší než AzimutMax=100", azimutMax, 360},
        OutOfRange{"EqualElevationLimits", "[Stanice]\nElevaceMin=45\nElevaceMax=45\n",
                   "ElevaceMin=45 musí být menší než ElevaceMax=45, platí 0 a 90.", elevaceMax, 90},
        OutOfRange{"ElevationOverTheOtherHorizon", "[Stanice]\nElevaceMax=181\n",
                   "ElevaceMax=181 je mimo rozsah 0 až 180, platí 90.", elevaceMax, 90},
        OutOfRange{"NegativeTolerance", "[Stanice]\nTolerance=-1\n",
                   "Tolerance=-1 je mimo rozsah 0.1 až 10, platí 1.", tolerance, 1},
        OutOfRange{"LeadOfADay", "[Stanice]\nPredstih=86400\n",
                   "Predstih=86400 je mimo rozsah 0 až 3600, platí 120.", predstih, 120},
        OutOfRange{"DialStepZero", "[Stanice]\nKrokHz=0\n",
                   "KrokHz=0 je mimo rozsah 1 až 10000, platí 10.", krokHz, 10},
        OutOfRange{"ParkBeforeTheAzimuthLimit", "[Stanice]\nAzimutMin=10\nParkAzimut=0\n",
                   "ParkAzimut=0 je mimo rozsah 10 až 360, platí 10.", parkAzimut, 10},
        OutOfRange{"ParkAboveTheElevationLimit", "[Stanice]\nElevaceMax=80\nParkElevace=85\n",
                   "ParkElevace=85 je mimo rozsah 0 až 80, platí 80.", parkElevace, 80},
        OutOfRange{"AlarmLeadOfAYear", "[Alarmy]\nPredstih=525600\n",
                   "Predstih=525600 je mimo rozsah 0 až 1440, platí 5.", alarmPredstih, 5}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return info.param.name; });

class SettingRangeEdges : public SatIniFixture,
                          public ::testing::WithParamInterface<const char*> {};

// The ends of the ranges are values like any other: kept, and nothing said.
TEST_P(SettingRangeEdges, ValueAtTheEndOfItsRangeIsKeptQuietly) {
  WriteIni(QByteArray(GetParam()));
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join('\n').toStdString();
  const QStringList keyValue = QString::fromUtf8(GetParam()).section('\n', 1, 1).split('=');
  ASSERT_EQ(keyValue.size(), 2);
  // Saved again, the file holds the same number.
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  const QString saved = QString::fromUtf8(IniBytes());
  const QRegularExpression line("\n" + keyValue[0] + "= *([^\n]*)\n");
  const QRegularExpressionMatch match = line.match(saved);
  ASSERT_TRUE(match.hasMatch()) << saved.toStdString();
  EXPECT_EQ(match.captured(1).toDouble(), keyValue[1].toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    SatIni, SettingRangeEdges,
    ::testing::Values("[Pozorovatel]\nSirka=-90\n", "[Pozorovatel]\nDelka=180\n",
                      "[Pozorovatel]\nNadmVyska=-500\n", "[Pozorovatel]\nNadmVyska=9000\n",
                      "[Cas]\nPresnostCasu=300\n", "[Cas]\nObzor=-10\n", "[Cas]\nObzor=90\n",
                      "[Cas]\nDelkaDnu=36500\n", "[Cas]\nDelkaHodin=876000\n",
                      "[Stanice]\nAzimutMin=-360\n", "[Stanice]\nAzimutMax=720\n",
                      "[Stanice]\nTolerance=0.1\n"));

class SettingsLoading : public SatIniFixture {};

TEST_F(SettingsLoading, SeveralValuesOutsideTheirRangesAreOneMessage) {
  WriteIni("[Pozorovatel]\nSirka=91\nNadmVyska=-501\n[Cas]\nObzor=91\n[Stanice]\nTolerance=-1\n");
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  ASSERT_EQ(dialogs_.messages.size(), 1);
  EXPECT_EQ(dialogs_.messages.first().count('\n'), 4) << dialogs_.messages.first().toStdString();
  EXPECT_EQ(loaded.Sirka, TSatSettings{}.Sirka);
  EXPECT_EQ(loaded.NadmVyska, TSatSettings{}.NadmVyska);
  EXPECT_EQ(loaded.Obzor, TSatSettings{}.Obzor);
  EXPECT_EQ(loaded.Stanice.Tolerance, TStanice{}.Tolerance);
}

// A count and a key in the billions read the arguments there are, at once, with no memory to
// speak of: before, the reader appended an argument per number up to the key's.
TEST_F(SettingsLoading, AlarmCommandCountNeverExceedsTheKeysThere) {
  WriteIni("[Alarmy]\nPrikazPocet=2000000000\nPrikaz1=rec\nPrikaz2000000000=x\n");
  EXPECT_EQ(LoadSettings(IniPath()).settings.Alarmy.Prikaz, QStringList{"rec"});
  WriteIni("[Alarmy]\nPrikazPocet=3\nPrikaz1=rec\nPrikaz3=--name\nPrikaz2=\n");
  EXPECT_EQ(LoadSettings(IniPath()).settings.Alarmy.Prikaz,
            (QStringList{"rec", QString(), "--name"}));
  WriteIni("[Alarmy]\nPrikazPocet=2\nPrikaz1=rec\nPrikaz2=a\nPrikaz3=b\n");
  EXPECT_EQ(LoadSettings(IniPath()).settings.Alarmy.Prikaz, (QStringList{"rec", "a"}));
}

// Sat.ini that is there and cannot be read: a FIFO, a file over 64 MB. Loading says so once and
// gives the defaults; every save refuses, says why, and leaves it as it was.
struct Unreadable {
  const char* name;
  std::function<bool(const QString&)> make;
  const char* reason;
};

void PrintTo(const Unreadable& c, std::ostream* os) {
  *os << c.name;
}

struct PartialSave {
  const char* name;
  std::function<bool(const QString&)> save;
};

void PrintTo(const PartialSave& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableSatIni : public SatIniFixture,
                         public ::testing::WithParamInterface<std::tuple<Unreadable, PartialSave>> {
};

// Over 64 MB without writing it: a sparse file.
bool MakeOversized(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("[Pozorovatel]\nSirka=10\n") > 0 &&
         file.resize(65LL << 20);
}

bool MakeFifo(const QString& path) {
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

TEST_P(UnreadableSatIni, SaveRefusesAndLeavesTheFileAsItWas) {
  const auto& [unreadable, save] = GetParam();
  ASSERT_TRUE(unreadable.make(IniPath()));
  const QFileInfo before(IniPath());
  const qint64 size = before.size();
  const QDateTime modified = before.lastModified();

  EXPECT_FALSE(save.save(IniPath()));
  ASSERT_EQ(dialogs_.messages.size(), 1);
  const QString message = dialogs_.messages.first();
  EXPECT_TRUE(message.startsWith("Chyba při zápisu inicializačního souboru " + IniPath() + "\n"))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(unreadable.reason))) << message.toStdString();
  EXPECT_TRUE(message.endsWith("Nastavení nebylo uloženo, aby soubor zůstal, jak je."));

  const QFileInfo after(IniPath());
  EXPECT_EQ(after.isFile(), before.isFile());
  EXPECT_EQ(after.size(), size);
  EXPECT_EQ(after.lastModified(), modified);
  if (before.isFile()) {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(23), QByteArray("[Pozorovatel]\nSirka=10\n"));
  }
}

TEST_P(UnreadableSatIni, LoadingSaysSoOnceAndGivesTheDefaults) {
  const auto& [unreadable, save] = GetParam();
  ASSERT_TRUE(unreadable.make(IniPath()));
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(loaded.Sirka, TSatSettings{}.Sirka);
  ASSERT_EQ(dialogs_.messages.size(), 1);
  EXPECT_TRUE(dialogs_.messages.first().contains(QString::fromUtf8(unreadable.reason)));
  EXPECT_TRUE(dialogs_.messages.first().endsWith("Platí výchozí nastavení a soubor se nepřepíše."));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnreadableSatIni,
    ::testing::Combine(
        ::testing::Values(Unreadable{"Fifo", MakeFifo, "není obyčejný soubor"},
                          Unreadable{"Over64MB", MakeOversized, "je větší než 64 MB"}),
        ::testing::Values(
            PartialSave{"Downlink", [](const QString& p) { return SaveDownlink(p, 137.1); }},
            PartialSave{"ElementFile",
                        [](const QString& p) { return SaveElementFile(p, "stations.tle"); }},
            PartialSave{"LinkFrequencies",
                        [](const QString& p) {
                          return SaveLinkFrequencies(p, "ISS (ZARYA)", {437.8, 145.99});
                        }},
            PartialSave{"Observer",
                        [](const QString& p) { return SaveObserver(p, TSatSettings{}); }},
            PartialSave{"TrayChoice", [](const QString& p) { return SaveTrayChoice(p, 1); }},
            PartialSave{"WholeRecord",
                        [](const QString& p) { return SaveSettings(p, TSatSettings{}); }})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
