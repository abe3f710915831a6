// The named zone and the saved places in Sat.ini, and the Maidenhead locator that places and the
// command line read coordinates from.
#include <gtest/gtest.h>

#include "platform/TextFile.h"
#include "settings/IniFile.h"
#include "settings/ObserverPlace.h"
#include "settings/Places.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/settings/SatIniFixture.h"

namespace {

// A file as the program saved it before it knew zones and places (a save writes the satellites'
// section anew, at the end).
const QByteArray kOldFile =
    "[Pozorovatel]\nMisto=Trinec\nSirka= 49.6610\nDelka= 18.6780\nSirkaSJ=0\nDelkaVZ=0\n"
    "NadmVyska=350\nCasPasmo=1\n\n"
    "[Cas]\nPocDen_den=12\nPocDen_mesic=10\nPocDen_rok=1999\nPochod_hodina=18\n"
    "Pochod_minuta=55\nDelkaDnu=1\nDelkaHodin=0\nPresnostCasu=120\nObzor=5\n\n"
    "[Ruzne]\nVypocet=0\nTisk=1\nOhlasovat=0\nCas=1\nTrideniSat=0\nTrideniPol=0\n"
    "FontName=Courier New\nFontSize=10\nFontStyle=0\n\n"
    "[Tisk]\nSoubor=sat.txt\n\n"
    "[Druzice]\nSoubor=Noaa.tle\nPocet=1\nd1=NOAA 19\n";

class PlacesFile : public SatIniFixture {};

TEST_F(PlacesFile, OldFileLoadsWithoutZoneOrPlacesAndSavesByteForByte) {
  WriteIni(kOldFile);
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_TRUE(loaded.Pasmo.isEmpty());
  EXPECT_TRUE(loaded.Mista.isEmpty());
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  EXPECT_EQ(IniBytes(), kOldFile);
}

TEST_F(PlacesFile, ZoneAndPlacesAreSavedAndReadBack) {
  WriteIni(kOldFile);
  TSatSettings settings = LoadSettings(IniPath()).settings;
  settings.Pasmo = QStringLiteral("Europe/Prague");
  settings.Mista = {TMisto{"Doma", 49.661, 18.678, 350, "Europe/Prague", 5},
                    TMisto{"Klub; stanice", -33.9, -74.25, 12, "", 10},
                    TMisto{"Dovolená", 45.0, 13.5, 0, "Europe/Zagreb", 0}};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const IniFile saved(platform::ReadTextLines(IniPath()).value());
  EXPECT_EQ(saved.ReadString("Pozorovatel", "Pasmo", ""), "Europe/Prague");
  EXPECT_EQ(saved.ReadString("Mista", "Pocet", ""), "3");
  EXPECT_EQ(saved.ReadString("Mista", "m2", ""), "Klub, stanice;-33.9000;-74.2500;12;;10");

  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(loaded.Pasmo, "Europe/Prague");
  ASSERT_EQ(loaded.Mista.size(), 3);
  EXPECT_EQ(loaded.Mista[0], settings.Mista[0]);
  EXPECT_EQ(loaded.Mista[1].Nazev, "Klub, stanice");
  EXPECT_DOUBLE_EQ(loaded.Mista[1].Delka, -74.25);
  EXPECT_EQ(loaded.Mista[2].Nazev, QString::fromUtf8("Dovolená"));

  // A shorter list leaves no key of the longer one behind.
  settings.Mista.removeLast();
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_FALSE(IniBytes().contains("m3="));
}

TEST_F(PlacesFile, PlacesThatDoNotReadAreLeftOut) {
  WriteIni(
      "[Mista]\nPocet=6\nm1=Doma;49.5;18.5;350;Europe/Prague;5\nm2=Bez polí\n"
      "m3=Sever;91;0;0;;5\nm4=;10;10;0;;5\nm5=Hory;50;x;1000;;5\nm6=Les;50.1;15.2;400;;3\n"
      "m7=Navíc;1;1;1;;1\n");
  const QList<TMisto> places = LoadSettings(IniPath()).settings.Mista;
  ASSERT_EQ(places.size(), 2);
  EXPECT_EQ(places[0].Nazev, "Doma");
  EXPECT_EQ(places[1].Nazev, "Les");
}

TEST(Places, ChoosingAPlaceMakesItTheObserver) {
  TSatSettings settings;
  settings.Mista = {TMisto{"Santiago", -33.45, -70.66, 570, "America/Santiago", 8}};
  EXPECT_FALSE(UsePlace(settings, QStringLiteral("Nikde")));
  EXPECT_EQ(settings.Misto, "Trinec");
  ASSERT_TRUE(UsePlace(settings, QStringLiteral(" Santiago ")));
  EXPECT_EQ(settings.Misto, "Santiago");
  EXPECT_DOUBLE_EQ(settings.Sirka, 33.45);
  EXPECT_EQ(settings.SirkaSJ, 1);
  EXPECT_DOUBLE_EQ(settings.Delka, 70.66);
  EXPECT_EQ(settings.DelkaVZ, 1);
  EXPECT_EQ(settings.NadmVyska, 570);
  EXPECT_EQ(settings.Pasmo, "America/Santiago");
  EXPECT_EQ(settings.Obzor, 8);
  EXPECT_EQ(CurrentPlace(settings), settings.Mista[0]);
}

struct LocatorCase {
  const char* name;
  const char* locator;
  double latitude;
  double longitude;
};

void PrintTo(const LocatorCase& c, std::ostream* os) {
  *os << c.name;
}

class Locator : public ::testing::TestWithParam<LocatorCase> {};

// The centre of the square, or of its subsquare (2.5' of latitude by 5' of longitude).
TEST_P(Locator, GivesTheCentreOfItsSquare) {
  const LocatorCase& c = GetParam();
  const std::optional<GeoPosition> centre = LocatorCentre(QString::fromLatin1(c.locator));
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->latitude, c.latitude, 1e-9);
  EXPECT_NEAR(centre->longitude, c.longitude, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Maidenhead, Locator,
    ::testing::Values(LocatorCase{"Square", "JN99", 49.5, 19},
                      LocatorCase{"Subsquare", "JN99dp", 49 + 15.5 / 24, 18 + 3.5 / 12},
                      LocatorCase{"LowerCase", "jn99dp", 49 + 15.5 / 24, 18 + 3.5 / 12},
                      LocatorCase{"SouthWest", "FF46", -33.5, -71}),
    [](const ::testing::TestParamInfo<LocatorCase>& info) { return std::string(info.param.name); });

TEST(Locator, TextThatIsNoLocatorGivesNothing) {
  for (const char* text : {"", "JN9", "JN999", "SN99", "JN99yz", "JN99d", "49.5N"}) {
    EXPECT_FALSE(LocatorCentre(QString::fromLatin1(text))) << text;
  }
}

}  // namespace
