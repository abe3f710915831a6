#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "RecordingDialogs.h"
#include "platform/Platform.h"
#include "platform/TextFile.h"
#include "settings/IniFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/settings/SatIniFixture.h"

namespace {

const QString kLatitudeMessage =
    QStringLiteral("Chyba při čtení inicializačního souboru - pozorovatel šířka");
const QString kLongitudeMessage =
    QStringLiteral("Chyba při čtení inicializačního souboru - pozorovatel délka");

class RecordingStatusLine final : public platform::StatusLine {
 public:
  void SetPanelText(int panel, const QString& text) override {
    texts.append(QString::number(panel) + QLatin1Char(':') + text);
  }
  QStringList texts;
};

// Every field as text, so a failed comparison says which field differs.
QString Describe(const TSatSettings& s) {
  QStringList parts = {
      "Misto=" + s.Misto,
      "Sirka=" + QString::number(s.Sirka, 'g', 17),
      "SirkaSJ=" + QString::number(s.SirkaSJ),
      "Delka=" + QString::number(s.Delka, 'g', 17),
      "DelkaVZ=" + QString::number(s.DelkaVZ),
      "NadmVyska=" + QString::number(s.NadmVyska),
      "CasPasmo=" + QString::number(s.CasPasmo),
      "PocDen_den=" + QString::number(s.PocDen_den),
      "PocDen_mesic=" + QString::number(s.PocDen_mesic),
      "PocDen_rok=" + QString::number(s.PocDen_rok),
      "Pochod_hodina=" + QString::number(s.Pochod_hodina),
      "Pochod_minuta=" + QString::number(s.Pochod_minuta),
      "DelkaDnu=" + QString::number(s.DelkaDnu),
      "DelkaHodin=" + QString::number(s.DelkaHodin),
      "PresnostCasu=" + QString::number(s.PresnostCasu),
      "Obzor=" + QString::number(s.Obzor),
      "KazdyKrok=" + QString::number(s.KazdyKrok),
      "Vypocet=" + QString::number(s.Vypocet),
      "Tisk=" + QString::number(s.Tisk),
      "Ohlasovat=" + QString::number(s.Ohlasovat),
      "Cas=" + QString::number(s.Cas),
      "Jazyk=" + s.Jazyk,
      "TrideniSat=" + QString::number(s.TrideniSat),
      "TrideniPol=" + QString::number(s.TrideniPol),
      "FontName=" + s.TableFont.face,
      "FontSize=" + QString::number(s.TableFont.points),
      "FontBold=" + QString::number(s.TableFont.bold),
      "FontItalic=" + QString::number(s.TableFont.italic),
      "Soubor=" + s.Soubor,
      "Druzice=[" + s.Druzice.join("|") + "]",
      "ParTisk.Soubor=" + s.ParTisk.Soubor,
      "DownlinkMHz=" + QString::number(s.DownlinkMHz, 'g', 17),
  };
  for (auto link = s.Kmitocty.cbegin(); link != s.Kmitocty.cend(); ++link) {
    parts.append("Kmitocty[" + link.key() + "]=" + QString::number(link->DownlinkMHz, 'g', 17) +
                 " " + QString::number(link->UplinkMHz, 'g', 17));
  }
  return parts.join('\n');
}

class SettingsFile : public SatIniFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SatIniFixture::SetUp());
    settings = TSatSettings{};
  }

  IniFile SavedIni() const { return IniFile(platform::ReadTextLines(IniPath()).value()); }

  TSatSettings settings;
  RecordingStatusLine status_;
  platform::ScopedStatusLine installStatus_{status_};
};

TEST_F(SettingsFile, FirstStartWithoutTheFileGivesTheDefaults) {
  settings.Druzice = {"left over"};
  settings = LoadSettings(IniPath(), settings).settings;
  const TSatSettings& s = settings;
  EXPECT_EQ(s.Misto, "Trinec");
  EXPECT_EQ(s.Sirka, 49.661);
  EXPECT_EQ(s.SirkaSJ, 0);
  EXPECT_EQ(s.Delka, 18.678);
  EXPECT_EQ(s.DelkaVZ, 0);
  EXPECT_EQ(s.NadmVyska, 350);
  EXPECT_EQ(s.CasPasmo, 1);
  EXPECT_EQ(s.PocDen_den, 12);
  EXPECT_EQ(s.PocDen_mesic, 10);
  EXPECT_EQ(s.PocDen_rok, 1999);
  EXPECT_EQ(s.Pochod_hodina, 18);
  EXPECT_EQ(s.Pochod_minuta, 55);
  EXPECT_EQ(s.DelkaDnu, 1);
  EXPECT_EQ(s.DelkaHodin, 0);
  EXPECT_EQ(s.PresnostCasu, 120);
  EXPECT_EQ(s.Obzor, 5);
  EXPECT_FALSE(s.Vypocet);
  EXPECT_TRUE(s.Tisk);
  EXPECT_FALSE(s.Ohlasovat);
  EXPECT_TRUE(s.Cas);
  EXPECT_EQ(s.TrideniSat, 0);
  EXPECT_EQ(s.TrideniPol, 0);
  EXPECT_EQ(s.TableFont.face, "Courier New");
  EXPECT_EQ(s.TableFont.points, 10);
  EXPECT_FALSE(s.TableFont.bold);
  EXPECT_FALSE(s.TableFont.italic);
  EXPECT_EQ(s.Soubor, "Noaa.tle");
  EXPECT_TRUE(s.Druzice.isEmpty());
  EXPECT_EQ(s.ParTisk.Soubor, "sat.txt");
  EXPECT_TRUE(dialogs_.messages.isEmpty());
  EXPECT_TRUE(status_.texts.isEmpty());
  EXPECT_FALSE(QFile::exists(IniPath())) << "loading creates no file";
}

TEST_F(SettingsFile, SaveThenLoadGivesBackEveryField) {
  const QString combined =
      QString("ISS (ZARYA)").leftJustified(20) +
      QString("1 25544U 98067A   26150.51748228  .00011776  00000+0  21767-3 0  9998")
          .leftJustified(70) +
      "2 25544  51.6337 27.5746 0007245 114.7080 245.4664 15.49496548569014";
  struct Case {
    const char* name;
    std::function<void(TSatSettings&)> change;
  };
  const Case cases[] = {
      {"observer",
       [](TSatSettings& s) {
         s.Misto = "Frýdek-Místek ÚŽ";
         s.Sirka = 33.8688;
         s.SirkaSJ = 1;
         s.Delka = 151.2093;
         s.DelkaVZ = 1;
         s.NadmVyska = 8000;
         s.CasPasmo = -12;
       }},
      {"start and interval",
       [](TSatSettings& s) {
         s.PocDen_den = 31;
         s.PocDen_mesic = 12;
         s.PocDen_rok = 2049;
         s.Pochod_hodina = 0;
         s.Pochod_minuta = 59;
         s.DelkaDnu = 30;
         s.DelkaHodin = 500;
         s.PresnostCasu = 1;
         s.Obzor = 80;
       }},
      {"options and order",
       [](TSatSettings& s) {
         s.Vypocet = true;
         s.Tisk = false;
         s.Ohlasovat = true;
         s.Cas = false;
         s.TrideniSat = 2;
         s.TrideniPol = 1;
       }},
      {"bold font",
       [](TSatSettings& s) {
         s.TableFont = {"Liberation Mono", 20, true, false};
       }},
      {"italic font",
       [](TSatSettings& s) {
         s.TableFont = {"DejaVu Sans Mono", 8, false, true};
       }},
      {"bold italic font",
       [](TSatSettings& s) {
         s.TableFont = {"Courier New", 12, true, true};
       }},
      {"files and satellites",
       [&](TSatSettings& s) {
         s.Soubor = "/home/pozorovatel/dráhové elementy/Noaa.tle";
         s.Druzice = {"NOAA 19", "Družice Žluťoučká", combined, "METEOR-M 2 [+]"};
         s.ParTisk.Soubor = "výsledky/přelety; říjen=1999.txt";
       }},
      {"negative and zero values",
       [](TSatSettings& s) {
         s.Sirka = 0;
         s.Delka = 0.5;
         s.CasPasmo = 0;
         s.NadmVyska = -20;
         s.DelkaDnu = 0;
       }},
      {"downlink frequency", [](TSatSettings& s) { s.DownlinkMHz = 137.1; }},
      {"each satellite's own frequencies",
       [&](TSatSettings& s) {
         s.DownlinkMHz = 137.1;
         s.Kmitocty = {{"ISS (ZARYA)", {437.8, 145.99}},
                       {"Družice Žluťoučká", {2401.5, 0}},
                       {"NOAA 19", {0, 0}}};
       }},
      {"every scan step sampled", [](TSatSettings& s) { s.KazdyKrok = true; }},
      {"English forced", [](TSatSettings& s) { s.Jazyk = "en"; }},
      {"Czech forced", [](TSatSettings& s) { s.Jazyk = "cs"; }},
  };
  for (const Case& c : cases) {
    TSatSettings expected;
    c.change(expected);
    settings = expected;
    ASSERT_TRUE(SaveSettings(IniPath(), settings)) << c.name;
    settings = TSatSettings{};
    settings = LoadSettings(IniPath(), settings).settings;
    EXPECT_EQ(Describe(settings), Describe(expected)) << c.name;
  }
  EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join('\n').toStdString();
}

TEST_F(SettingsFile, ReadingRulesForIntegersBooleansAndHemispheres) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::function<std::int32_t(const TSatSettings&)> field;
    std::int32_t expected;
  };
  const auto nadmVyska = [](const TSatSettings& s) { return s.NadmVyska; };
  const auto fontSize = [](const TSatSettings& s) { return s.TableFont.points; };
  const auto sirkaSJ = [](const TSatSettings& s) { return std::int32_t{s.SirkaSJ}; };
  const auto delkaVZ = [](const TSatSettings& s) { return std::int32_t{s.DelkaVZ}; };
  const auto vypocet = [](const TSatSettings& s) { return std::int32_t{s.Vypocet}; };
  const auto tisk = [](const TSatSettings& s) { return std::int32_t{s.Tisk}; };
  const Case cases[] = {
      {"Pozorovatel", "NadmVyska", "abc", nadmVyska, 350},
      {"Pozorovatel", "NadmVyska", "0x10", nadmVyska, 16},
      {"Pozorovatel", "NadmVyska", "0X1f", nadmVyska, 31},
      {"Pozorovatel", "NadmVyska", "$10", nadmVyska, 16},
      {"Pozorovatel", "NadmVyska", "-$10", nadmVyska, -16},
      {"Pozorovatel", "NadmVyska", "-40", nadmVyska, -40},
      {"Pozorovatel", "NadmVyska", "+40", nadmVyska, 40},
      {"Pozorovatel", "NadmVyska", "", nadmVyska, 350},
      {"Pozorovatel", "NadmVyska", "12.5", nadmVyska, 350},
      {"Pozorovatel", "NadmVyska", "0x", nadmVyska, 350},
      {"Pozorovatel", "NadmVyska", "1 000", nadmVyska, 350},
      // The ends of 32 bits on a number without a range of its own.
      {"Ruzne", "FontSize", "2147483647", fontSize, 2147483647},
      {"Pozorovatel", "NadmVyska", "2147483648", nadmVyska, 350},
      {"Ruzne", "FontSize", "-2147483648", fontSize, INT32_MIN},
      {"Pozorovatel", "NadmVyska", "$FFFFFFFF", nadmVyska, -1},
      {"Pozorovatel", "SirkaSJ", "3", sirkaSJ, 1},
      {"Pozorovatel", "SirkaSJ", "-1", sirkaSJ, 1},
      {"Pozorovatel", "SirkaSJ", "-2", sirkaSJ, 0},
      {"Pozorovatel", "SirkaSJ", "x", sirkaSJ, 0},
      {"Pozorovatel", "DelkaVZ", "7", delkaVZ, 1},
      {"Pozorovatel", "DelkaVZ", "4", delkaVZ, 0},
      {"Ruzne", "Vypocet", "2", vypocet, 0},
      {"Ruzne", "Vypocet", "1", vypocet, 1},
      {"Ruzne", "Vypocet", "0x1", vypocet, 1},
      {"Ruzne", "Tisk", "2", tisk, 0},
      {"Ruzne", "Tisk", "-1", tisk, 0},
      {"Ruzne", "Tisk", "yes", tisk, 1},
  };
  for (const Case& c : cases) {
    WriteIni(QString("[%1]\n%2=%3\n").arg(c.section, c.key, c.value).toUtf8());
    settings = TSatSettings{};
    settings = LoadSettings(IniPath(), settings).settings;
    EXPECT_EQ(c.field(settings), c.expected) << c.key << "=" << c.value;
  }
  EXPECT_TRUE(dialogs_.messages.isEmpty()) << "integers never show a message";
}

TEST_F(SettingsFile, ReadingRulesForLatitudeAndLongitude) {
  struct Case {
    const char* file;
    double sirka;
    double delka;
    QStringList messages;
  };
  const Case cases[] = {
      {"Sirka=49,661\n", 49.661, 18.678, {kLatitudeMessage}},
      {"Sirka=50.5\nDelka=\n", 50.5, 18.678, {kLongitudeMessage}},
      {"Sirka=\nDelka=abc\n", 49.661, 18.678, {kLatitudeMessage, kLongitudeMessage}},
      {"Sirka=  -0.5000\nDelka= 1e2\n", -0.5, 100, {}},
      {"Sirka=+5.\nDelka=.25E+1\n", 5, 2.5, {}},
      {"Sirka=1e\nDelka=5.5x\n", 49.661, 18.678, {kLatitudeMessage, kLongitudeMessage}},
      {"Sirka=1e400\n", 49.661, 18.678, {kLatitudeMessage}},
      {"Sirka=0x10\n", 49.661, 18.678, {kLatitudeMessage}},
      {"Misto=Ostrava\n", 49.661, 18.678, {}},
  };
  for (const Case& c : cases) {
    WriteIni(QByteArray("[Pozorovatel]\n") + c.file);
    settings = TSatSettings{};
    dialogs_.messages.clear();
    settings = LoadSettings(IniPath(), settings).settings;
    EXPECT_EQ(settings.Sirka, c.sirka) << c.file;
    EXPECT_EQ(settings.Delka, c.delka) << c.file;
    EXPECT_EQ(dialogs_.messages, c.messages) << c.file;
  }
}

TEST_F(SettingsFile, FontStyleOutsideZeroToThreeKeepsTheWindowsStyle) {
  struct Case {
    const char* style;
    bool bold;
    bool italic;
  };
  const Case cases[] = {
      {"0", false, false}, {"1", true, false}, {"2", false, true},  {"3", true, true},
      {"5", true, true},   {"-1", true, true}, {"x", false, false},
  };
  for (const Case& c : cases) {
    WriteIni(QByteArray("[Ruzne]\nFontName=Liberation Mono\nFontSize=14\nFontStyle=") + c.style);
    settings = TSatSettings{};
    settings.TableFont.bold = true;  // the header font as the window gave it
    settings.TableFont.italic = true;
    settings = LoadSettings(IniPath(), settings).settings;
    EXPECT_EQ(settings.TableFont.bold, c.bold) << "FontStyle=" << c.style;
    EXPECT_EQ(settings.TableFont.italic, c.italic) << "FontStyle=" << c.style;
    EXPECT_EQ(settings.TableFont.face, "Liberation Mono");
    EXPECT_EQ(settings.TableFont.points, 14);
  }
}

TEST_F(SettingsFile, PlaceIsCutAndFileNamesAreKeptWhole) {
  const QString place20 = "Velké Karlovice-Léš";  // 19 letters and one more below
  const QString path70 = QString("/data/").leftJustified(66, 'x') + ".tle";
  WriteIni(("[Pozorovatel]\nMisto=" + place20 + "X\n[Druzice]\nSoubor=" + path70 +
            "\n[Tisk]\nSoubor=" + path70 + path70 + "\n")
               .toUtf8());
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.Misto, place20.left(16));
  EXPECT_EQ(settings.Soubor, path70) << "a cut element file path names no file";
  EXPECT_EQ(settings.ParTisk.Soubor, path70 + path70) << "the output file name is not cut";
}

// A binary or damaged Sat.ini: the place reaches the status line and the dialog, so
// its control characters come in as "?" (before the cut, each one is one character).
// The bytes are not UTF-8, so the file reads as Windows-1250, where 0x81 is a C1 code.
TEST_F(SettingsFile, ControlCharactersOfTheDamagedPlaceComeInAsQuestionMarks) {
  const char damaged[] =
      "[Pozorovatel]\nMisto=\x1b[2J\x07Os\0trava\x81\x7f\tX\x01Y\r\r\n"
      "[Cas]\nDelkaDnu=3\n";
  WriteIni(QByteArray(damaged, sizeof damaged - 1));
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.Misto.toStdString(), "?[2J?Os?trava???");
  EXPECT_EQ(settings.DelkaDnu, 3) << "the rest of the file still reads";
}

TEST_F(SettingsFile, EntriesAreReadUpToPocetSkippingGaps) {
  struct Case {
    const char* name;
    const char* file;
    QStringList entries;
  };
  const Case cases[] = {
      {"Pocet 3, d2 missing", "Pocet=3\nd1=NOAA 15\nd3=NOAA 19\n", {"NOAA 15", "NOAA 19"}},
      {"empty key skipped", "Pocet=3\nd1=\nd2=A\nd3=B\n", {"A", "B"}},
      {"keys beyond Pocet unread", "Pocet=1\nd1=A\nd2=B\n", {"A"}},
      {"Pocet 0", "Pocet=0\nd1=A\n", {}},
      {"Pocet negative", "Pocet=-3\nd1=A\n", {}},
      {"Pocet missing", "d1=A\n", {}},
      {"order by number, not by line", "Pocet=2\nd2=B\nd1=A\n", {"A", "B"}},
      {"letter case of the key", "Pocet=2\nD1=A\nd2=B\n", {"A", "B"}},
      {"leading zero is another key", "Pocet=2\nd01=A\nd2=B\n", {"B"}},
      {"huge Pocet", "Pocet=2147483647\nd1=A\nd2000000000=B\n", {"A", "B"}},
  };
  for (const Case& c : cases) {
    WriteIni(QByteArray("[Druzice]\n") + c.file);
    settings = TSatSettings{};
    settings = LoadSettings(IniPath(), settings).settings;
    EXPECT_EQ(settings.Druzice, c.entries) << c.name;
  }
}

TEST_F(SettingsFile, SavingRenumbersTheEntriesAndDropsEveryOldKey) {
  WriteIni("[Druzice]\nSoubor=Noaa.tle\nPocet=5\nd1=A\nd2=B\nd3=C\nd4=D\nd5=E\n");
  settings.Druzice = {"NOAA 15", "NOAA 19"};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const IniFile saved = SavedIni();
  EXPECT_EQ(saved.Keys("Druzice"), QStringList({"Soubor", "Pocet", "d1", "d2"}));
  EXPECT_EQ(saved.ReadString("Druzice", "Pocet", ""), "2");
  EXPECT_EQ(saved.ReadString("Druzice", "d1", ""), "NOAA 15");
  EXPECT_EQ(saved.ReadString("Druzice", "d2", ""), "NOAA 19");

  WriteIni("[Druzice]\nPocet=3\nd1=NOAA 15\nd3=NOAA 19\n");
  settings = TSatSettings{};
  settings = LoadSettings(IniPath(), settings).settings;
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(SavedIni().Keys("Druzice"), QStringList({"Soubor", "Pocet", "d1", "d2"}));
  EXPECT_EQ(SavedIni().ReadString("Druzice", "d2", ""), "NOAA 19");
}

TEST_F(SettingsFile, RealsAreWrittenWithFourDecimalsInEightCharacters) {
  struct Case {
    double value;
    const char* written;
  };
  const Case cases[] = {
      {0.5, "Sirka=  0.5000"},   {49.661, "Sirka= 49.6610"}, {180, "Sirka=180.0000"},
      {1000, "Sirka=1000.0000"}, {-12.25, "Sirka=-12.2500"}, {0.00004, "Sirka=  0.0000"},
  };
  for (const Case& c : cases) {
    settings.Sirka = c.value;
    ASSERT_TRUE(SaveSettings(IniPath(), settings));
    const QStringList lines = platform::ReadTextLines(IniPath()).value();
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.written))) << c.written << "\n"
                                                                << lines.join('\n').toStdString();
  }
}

TEST_F(SettingsFile, NewFileHoldsTheSectionsAndKeysInOrderWithLineFeeds) {
  settings.Druzice = {"NOAA 19"};
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const QByteArray expected =
      "[Pozorovatel]\nMisto=Trinec\nSirka= 49.6610\nDelka= 18.6780\nSirkaSJ=0\nDelkaVZ=0\n"
      "NadmVyska=350\nCasPasmo=1\n\n"
      "[Cas]\nPocDen_den=12\nPocDen_mesic=10\nPocDen_rok=1999\nPochod_hodina=18\n"
      "Pochod_minuta=55\nDelkaDnu=1\nDelkaHodin=0\nPresnostCasu=120\nObzor=5\n\n"
      "[Ruzne]\nVypocet=0\nTisk=1\nOhlasovat=0\nCas=1\nTrideniSat=0\nTrideniPol=0\n"
      "FontName=Courier New\nFontSize=10\nFontStyle=0\n\n"
      "[Druzice]\nSoubor=Noaa.tle\nPocet=1\nd1=NOAA 19\n\n"
      "[Tisk]\nSoubor=sat.txt\n";
  EXPECT_EQ(IniBytes(), expected);
}

TEST_F(SettingsFile, SavingKeepsWhatElseTheFileHolds) {
  WriteIni("; poznámka\n[Pozorovatel]\nMisto=Ostrava\nVlastni=ano\n[Jine]\nKlic=1\n");
  settings.Misto = "Brno";
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const QStringList lines = platform::ReadTextLines(IniPath()).value();
  EXPECT_EQ(lines.first(), QString::fromUtf8("; poznámka"));
  const IniFile saved(lines);
  EXPECT_EQ(saved.ReadString("Pozorovatel", "Misto", ""), "Brno");
  EXPECT_EQ(saved.ReadString("Pozorovatel", "Vlastni", ""), "ano");
  EXPECT_EQ(saved.ReadString("Jine", "Klic", ""), "1");
}

TEST_F(SettingsFile, DownlinkIsWrittenAloneAndOnlyOnceGiven) {
  WriteIni("[Druzice]\nd1=NOAA 19\nPocet=1\n");
  settings.Druzice = {"NOAA 18 chosen but not saved"};
  settings.DownlinkMHz = 0;
  ASSERT_TRUE(SaveDownlink(IniPath(), settings.DownlinkMHz));
  EXPECT_EQ(IniBytes(), "[Druzice]\nd1=NOAA 19\nPocet=1\n") << "no frequency, no key";

  settings.DownlinkMHz = 145.8;
  ASSERT_TRUE(SaveDownlink(IniPath(), settings.DownlinkMHz));
  EXPECT_EQ(IniBytes(), "[Druzice]\nd1=NOAA 19\nPocet=1\n\n[Prelet]\nDownlink=145.800000\n");

  // Once the file has the key, clearing the frequency is remembered too.
  settings.DownlinkMHz = 0;
  ASSERT_TRUE(SaveDownlink(IniPath(), settings.DownlinkMHz));
  EXPECT_EQ(SavedIni().ReadString("Prelet", "Downlink", "missing"), "0.000000");
  settings.DownlinkMHz = 1;
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.DownlinkMHz, 0);
}

TEST_F(SettingsFile, SatellitesFrequenciesAreWrittenAloneAndOnlyOnceGiven) {
  const QByteArray before = "[Druzice]\nd1=NOAA 19\nPocet=1\n\n[Prelet]\nDownlink=137.100000\n";
  WriteIni(before);
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_TRUE(settings.Kmitocty.isEmpty());
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_TRUE(SavedIni().KeyValues("Kmitocty").isEmpty()) << "none given, no section";

  WriteIni(before);
  ASSERT_TRUE(SaveLinkFrequencies(IniPath(), "ISS (ZARYA)", {437.8, 145.99}));
  ASSERT_TRUE(SaveLinkFrequencies(IniPath(), "NOAA 19", {137.9125, 0}));
  ASSERT_TRUE(SaveLinkFrequencies(IniPath(), "ISS (ZARYA)", {437.8, 145.98}));
  EXPECT_EQ(IniBytes(), before +
                            "\n[Kmitocty]\nISS (ZARYA)=437.800000 145.980000\n"
                            "NOAA 19=137.912500 0.000000\n");
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.DownlinkMHz, 137.1) << "the default stays";
  EXPECT_EQ(LinkFrequenciesOf(settings.Kmitocty, settings.DownlinkMHz, "ISS (ZARYA)"),
            (LinkFrequencies{437.8, 145.98}));
  EXPECT_EQ(LinkFrequenciesOf(settings.Kmitocty, settings.DownlinkMHz, "NOAA 19"),
            (LinkFrequencies{137.9125, 0}));
  EXPECT_EQ(LinkFrequenciesOf(settings.Kmitocty, settings.DownlinkMHz, "METEOR-M 2"),
            (LinkFrequencies{137.1, 0}));
}

TEST_F(SettingsFile, SatelliteFrequenciesThatDoNotReadAreNone) {
  WriteIni("[Kmitocty]\nA=437.8\nB=437,8 145,9\nC=437.8 145.9 1\nD=  437.8   145.9 \n");
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.Kmitocty.keys(), QStringList{"D"});
  EXPECT_EQ(settings.Kmitocty.value("D"), (LinkFrequencies{437.8, 145.9}));
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(SettingsFile, DownlinkThatDoesNotReadIsNone) {
  WriteIni("[Prelet]\nDownlink=137,1 MHz\n");
  settings.DownlinkMHz = 5;
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.DownlinkMHz, 0);
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

TEST_F(SettingsFile, DownlinkIntoAMissingFolderNamesTheFile) {
  const QString path = dir_.filePath("chybi/Sat.ini");
  settings.DownlinkMHz = 437.1;
  EXPECT_FALSE(SaveDownlink(path, settings.DownlinkMHz));
  EXPECT_EQ(dialogs_.messages,
            QStringList(QStringLiteral("Chyba při zápisu inicializačního souboru ") +
                        QDir::toNativeSeparators(path)));
}

TEST_F(SettingsFile, WindowsFileInCodePage1250WithCrLfLoadsWithTheRightLetters) {
  settings = LoadSettings(QStringLiteral(KOLVEX_TEST_DATA "/Sat-windows.ini"), settings).settings;
  EXPECT_EQ(settings.Misto, QString::fromUtf8("Třinec"));
  EXPECT_EQ(settings.Druzice, QStringList({"ISS (ZARYA)", QString::fromUtf8("Družice Žluťoučká")}));
  EXPECT_EQ(settings.ParTisk.Soubor, QString::fromUtf8("výsledky.txt"));
  EXPECT_EQ(settings.Sirka, 49.661);
  EXPECT_EQ(settings.PresnostCasu, 100);
  EXPECT_EQ(settings.TableFont.face, "Courier New") << "no CR left at the end of a value";
  EXPECT_TRUE(dialogs_.messages.isEmpty());

  // Saved again, it is UTF-8 with LF line ends and reads the same.
  const TSatSettings loaded = settings;
  QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/Sat-windows.ini"), IniPath());
  QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const QByteArray bytes = IniBytes();
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_TRUE(bytes.contains("Misto=T\xC5\x99inec\n"));
  settings = TSatSettings{};
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(Describe(settings), Describe(loaded));
}

TEST_F(SettingsFile, AnnouncementsOnGiveTheSecondStatusPanelsText) {
  WriteIni("[Ruzne]\nOhlasovat=1\n");
  const TLoadedSettings on = LoadSettings(IniPath());
  EXPECT_TRUE(on.settings.Ohlasovat);
  EXPECT_EQ(on.announcing, QStringLiteral("Ohlašování zapnuto"));

  WriteIni("[Ruzne]\nOhlasovat=0\n");
  const TLoadedSettings off = LoadSettings(IniPath());
  EXPECT_FALSE(off.settings.Ohlasovat);
  EXPECT_TRUE(off.announcing.isEmpty());
  EXPECT_TRUE(status_.texts.isEmpty()) << "loading writes to no status line";
}

// Makes a folder refuse new files for as long as the guard lives: by its permissions,
// or, for a user whom permissions do not stop, by the file system's immutable flag.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    if (Refuses()) return;
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
  }
  ~ReadOnlyFolder() {
    if (immutable_) {
      const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Refuses() const {
    QFile probe(QDir(path_).filePath("probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.close();
    probe.remove();
    return false;
  }

 private:
  QString path_;
  bool immutable_ = false;
};

TEST_F(SettingsFile, SaveIntoAReadOnlyFolderNamesTheFileAndKeepsTheOldOne) {
  const QByteArray old = "[Pozorovatel]\r\nMisto=Ostrava\r\n[Druzice]\r\nPocet=1\r\nd1=NOAA 19\r\n";
  WriteIni(old);
  settings.Misto = "Brno";
  {
    ReadOnlyFolder readOnly(dir_.path());
    if (!readOnly.Refuses()) GTEST_SKIP() << "this file system lets the folder be written";
    EXPECT_FALSE(SaveSettings(IniPath(), settings));
  }
  EXPECT_EQ(dialogs_.messages, QStringList({"Chyba při zápisu inicializačního souboru " +
                                            QDir::toNativeSeparators(IniPath())}));
  EXPECT_EQ(IniBytes(), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"Sat.ini"}));
  EXPECT_EQ(settings.Misto, "Brno") << "the settings in memory stay as they were set";
}

TEST_F(SettingsFile, ReadOnlySatIniIsNotReplaced) {
  const QByteArray old = "[Pozorovatel]\nMisto=Ostrava\n";
  WriteIni(old);
  QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  if (QFileInfo(IniPath()).isWritable()) GTEST_SKIP() << "permissions do not stop this user";
  settings.Misto = "Brno";
  EXPECT_FALSE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(dialogs_.messages, QStringList({"Chyba při zápisu inicializačního souboru " +
                                            QDir::toNativeSeparators(IniPath())}));
  EXPECT_EQ(IniBytes(), old);
}

TEST_F(SettingsFile, SaveIntoAMissingFolderNamesTheFile) {
  const QString path = dir_.filePath("gone/Sat.ini");
  EXPECT_FALSE(SaveSettings(path, settings));
  EXPECT_EQ(dialogs_.messages, QStringList({"Chyba při zápisu inicializačního souboru " +
                                            QDir::toNativeSeparators(path)}));
  EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsFilePath, IsSatIniInTheExecutablesFolder) {
  int argc = 1;
  char name[] = "test_settings_file";
  char* argv[] = {name, nullptr};
  const QCoreApplication app(argc, argv);
  EXPECT_EQ(SettingsFilePath(), QDir(QCoreApplication::applicationDirPath()).filePath("Sat.ini"));
  EXPECT_TRUE(SettingsFilePath().endsWith("/Sat.ini"));
}

}  // namespace

TEST_F(SettingsFile, SourceAndDialogSizeAreReadAndWrittenWhenSet) {
  WriteIni(
      "[Druzice]\nSoubor=weather.csv\nZdroj=https://127.0.0.1/gp?GROUP=weather&FORMAT=csv\n"
      "Pocet=0\n[Okna]\nNastaveniSirka=700\nNastaveniVyska=500\n");
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.Zdroj, "https://127.0.0.1/gp?GROUP=weather&FORMAT=csv");
  EXPECT_EQ(settings.NastaveniSirka, 700);
  EXPECT_EQ(settings.NastaveniVyska, 500);

  settings.Zdroj = "http://127.0.0.1:8080/stations.csv";
  settings.NastaveniSirka = 640;
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  const IniFile saved = SavedIni();
  EXPECT_EQ(saved.Keys("Druzice"), QStringList({"Soubor", "Zdroj", "Pocet"}));
  EXPECT_EQ(saved.ReadString("Druzice", "Zdroj", ""), "http://127.0.0.1:8080/stations.csv");
  EXPECT_EQ(saved.ReadString("Okna", "NastaveniSirka", ""), "640");
  EXPECT_EQ(saved.ReadString("Okna", "NastaveniVyska", ""), "500");
}

TEST_F(SettingsFile, LanguageIsWrittenOnlyOnceChosen) {
  // A file as the program saves it, without the key.
  ASSERT_TRUE(SaveSettings(IniPath(), TSatSettings{}));
  ASSERT_TRUE(SaveSettings(IniPath(), TSatSettings{}));
  const QByteArray saved = IniBytes();
  ASSERT_FALSE(saved.contains("Jazyk")) << saved.toStdString();
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(loaded.Jazyk, "");
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  EXPECT_EQ(IniBytes().toStdString(), saved.toStdString());

  TSatSettings english = loaded;
  english.Jazyk = "en";
  ASSERT_TRUE(SaveSettings(IniPath(), english));
  EXPECT_EQ(SavedIni().ReadString("Ruzne", "Jazyk", "missing"), "en");
  EXPECT_EQ(ReadLanguageSetting(IniPath()), "en");
  // Back to the locale's language: the key stays, empty, and reads as no choice.
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  EXPECT_EQ(SavedIni().ReadString("Ruzne", "Jazyk", "missing"), "");
  EXPECT_EQ(ReadLanguageSetting(IniPath()), "");
}

TEST_F(SettingsFile, LanguageOfAFileThatCannotBeReadIsNoChoice) {
  EXPECT_EQ(ReadLanguageSetting(dir_.filePath("missing.ini")), "");
  EXPECT_EQ(ReadLanguageSetting(dir_.path()), "");
  EXPECT_TRUE(dialogs_.messages.isEmpty()) << dialogs_.messages.join('\n').toStdString();
}

// The share of the old file's element sets a download must keep: read within 0..100 %, written
// only once it differs from the default, so that a file saved before stays byte for byte.
struct MinPodilCase {
  const char* name;
  const char* text;  // the key's text in Sat.ini; nullptr for no key
  std::int32_t read;
};

void PrintTo(const MinPodilCase& c, std::ostream* os) {
  *os << c.name;
}

class MinPodilSetting : public SettingsFile, public ::testing::WithParamInterface<MinPodilCase> {};

TEST_P(MinPodilSetting, IsReadWithinItsRange) {
  const QByteArray key =
      GetParam().text ? QByteArray("MinPodil=") + GetParam().text + "\n" : QByteArray();
  WriteIni("[Druzice]\nSoubor=Noaa.tle\n" + key + "Pocet=0\n");
  EXPECT_EQ(LoadSettings(IniPath(), settings).settings.MinPodil, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MinPodilSetting,
    ::testing::Values(MinPodilCase{"NoKey", nullptr, 50}, MinPodilCase{"Zero", "0", 0},
                      MinPodilCase{"Eighty", "80", 80}, MinPodilCase{"All", "100", 100},
                      MinPodilCase{"OverAll", "101", 50}, MinPodilCase{"Negative", "-1", 50},
                      MinPodilCase{"NotANumber", "half", 50}),
    [](const ::testing::TestParamInfo<MinPodilCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(SettingsFile, MinPodilIsWrittenOnlyWhenItDiffersFromTheDefault) {
  // A file as the program saved it before the key was known.
  ASSERT_TRUE(SaveSettings(IniPath(), TSatSettings{}));
  ASSERT_TRUE(SaveSettings(IniPath(), TSatSettings{}));
  const QByteArray saved = IniBytes();
  ASSERT_FALSE(saved.contains("MinPodil")) << saved.toStdString();
  ASSERT_TRUE(SaveSettings(IniPath(), LoadSettings(IniPath(), settings).settings));
  EXPECT_EQ(IniBytes().toStdString(), saved.toStdString());

  settings = LoadSettings(IniPath(), settings).settings;
  settings.MinPodil = 80;
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(SavedIni().Keys("Druzice"), QStringList({"Soubor", "MinPodil", "Pocet"}));
  EXPECT_EQ(LoadSettings(IniPath()).settings.MinPodil, 80);
}

TEST_F(SettingsFile, NoSourceAndDesignedSizeAddNoKeys) {
  settings = LoadSettings(IniPath(), settings).settings;
  EXPECT_EQ(settings.Zdroj, "");
  EXPECT_EQ(settings.NastaveniSirka, 0);
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(SavedIni().ReadString("Druzice", "Zdroj", "none"), "none");
  EXPECT_FALSE(IniBytes().contains("[Okna]"));
}

namespace {

QString DescribeStation(const TStanice& s) {
  return QStringList{s.RotctldHost,
                     QString::number(s.RotctldPort),
                     s.RigctldHost,
                     QString::number(s.RigctldPort),
                     QString::number(s.AzimutMin, 'g', 17),
                     QString::number(s.AzimutMax, 'g', 17),
                     QString::number(s.ElevaceMin, 'g', 17),
                     QString::number(s.ElevaceMax, 'g', 17),
                     QString::number(s.Flip),
                     QString::number(s.Tolerance, 'g', 17),
                     QString::number(s.Predstih),
                     QString::number(s.Parkovat),
                     QString::number(s.ParkAzimut, 'g', 17),
                     QString::number(s.ParkElevace, 'g', 17),
                     QString::number(s.KrokHz, 'g', 17)}
      .join(' ');
}

struct StationCase {
  const char* name;
  std::function<void(TStanice&)> change;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const StationCase& c, std::ostream* os) {
  *os << c.name;
}

class StationSettings : public SettingsFile, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationSettings, SaveThenLoadGivesBackTheStation) {
  TSatSettings expected;
  GetParam().change(expected.Stanice);
  ASSERT_TRUE(SaveSettings(IniPath(), expected));
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(DescribeStation(loaded.Stanice), DescribeStation(expected.Stanice));
  EXPECT_TRUE(dialogs_.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StationSettings,
                         ::testing::Values(StationCase{"daemons_elsewhere",
                                                       [](TStanice& s) {
                                                         s.RotctldHost = "192.168.1.20";
                                                         s.RotctldPort = 14533;
                                                         s.RigctldHost = "radio.local";
                                                         s.RigctldPort = 14532;
                                                       }},
                                           StationCase{"overlap_and_flip",
                                                       [](TStanice& s) {
                                                         s.AzimutMin = -180;
                                                         s.AzimutMax = 450;
                                                         s.ElevaceMax = 180;
                                                         s.Flip = true;
                                                       }},
                                           StationCase{"driving",
                                                       [](TStanice& s) {
                                                         s.Tolerance = 0.25;
                                                         s.Predstih = 300;
                                                         s.Parkovat = false;
                                                         s.ParkAzimut = 180.5;
                                                         s.ParkElevace = 90;
                                                         s.KrokHz = 2.5;
                                                       }}),
                         [](const ::testing::TestParamInfo<StationCase>& info) {
                           return info.param.name;
                         });

TEST_F(SettingsFile, FileWithoutAStationSavesAsItAlwaysDid) {
  const QByteArray bytes = "[Pozorovatel]\nMisto=Ostrava\n\n[Prelet]\nDownlink=137.100000\n";
  WriteIni(bytes);
  const TSatSettings loaded = LoadSettings(IniPath()).settings;
  EXPECT_EQ(DescribeStation(loaded.Stanice), DescribeStation(TStanice{}));
  ASSERT_TRUE(SaveSettings(IniPath(), loaded));
  EXPECT_FALSE(IniBytes().contains("[Stanice]"));

  // Once written, a station back at the defaults is still written, so it reads the same.
  TSatSettings changed = loaded;
  changed.Stanice.Flip = true;
  ASSERT_TRUE(SaveSettings(IniPath(), changed));
  changed.Stanice.Flip = false;
  ASSERT_TRUE(SaveSettings(IniPath(), changed));
  EXPECT_EQ(SavedIni().ReadString("Stanice", "Flip", "missing"), "0");
}

TEST_F(SettingsFile, StationValuesThatDoNotReadAreTheDefaults) {
  WriteIni("[Stanice]\nRotctldPort=port\nAzimutMax=450 stupňů\nTolerance=\n");
  const TStanice station = LoadSettings(IniPath()).settings.Stanice;
  EXPECT_EQ(station.RotctldPort, 4533);
  EXPECT_EQ(station.AzimutMax, 360);
  EXPECT_EQ(station.Tolerance, 1);
}

// A file named in Sat.ini is Sat.ini's neighbour when its name is relative, whatever folder the
// program was started from.
TEST(FileBesideSettings, TakesRelativeNamesFromTheFolderOfSatIni) {
  struct Case {
    const char* name;
    QString settingsPath;
    QString file;
    QString expected;
  };
  const QString cwdSettings = QDir::current().absoluteFilePath(QStringLiteral("Sat.ini"));
  const Case cases[] = {
      {"relative", "/home/p/.config/kolvex/Sat.ini", "Noaa.tle", "/home/p/.config/kolvex/Noaa.tle"},
      {"relative below", "/home/p/kolvex/Sat.ini", "data/x.tle", "/home/p/kolvex/data/x.tle"},
      {"relative above", "/home/p/kolvex/Sat.ini", "../x.tle", "/home/p/x.tle"},
      {"absolute", "/home/p/kolvex/Sat.ini", "/srv/tle/x.tle", "/srv/tle/x.tle"},
      {"empty stays empty", "/home/p/kolvex/Sat.ini", "", ""},
      {"settings given relative", "Sat.ini", "x.tle",
       QFileInfo(cwdSettings).absoluteDir().filePath(QStringLiteral("x.tle"))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileBesideSettings(c.settingsPath, c.file), c.expected) << c.name;
  }
}

// The window holds the element file by its full path; saving writes the name back as Sat.ini
// gave it, so that an unchanged Sat.ini stays byte for byte.
TEST_F(SettingsFile, RelativeFileNamesAreSavedAsTheFileGaveThem) {
  const QByteArray bytes =
      "[Druzice]\nSoubor=Noaa.tle\nPocet=1\nd1=NOAA 19\n[Tisk]\nSoubor=vystup/sat.txt\n";
  WriteIni(bytes);
  settings = LoadSettings(IniPath(), settings).settings;
  settings.Soubor = FileBesideSettings(IniPath(), settings.Soubor);
  settings.ParTisk.Soubor = FileBesideSettings(IniPath(), settings.ParTisk.Soubor);
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(SavedIni().ReadString("Druzice", "Soubor", ""), "Noaa.tle");
  EXPECT_EQ(SavedIni().ReadString("Tisk", "Soubor", ""), "vystup/sat.txt");

  // Another file is another name.
  settings.Soubor = dir_.filePath("jiny.tle");
  ASSERT_TRUE(SaveSettings(IniPath(), settings));
  EXPECT_EQ(SavedIni().ReadString("Druzice", "Soubor", ""), dir_.filePath("jiny.tle"));
}

TEST_F(SettingsFile, ElementFileAloneIsWrittenByItsFullPath) {
  const QByteArray bytes = "[Pozorovatel]\nMisto=Jinde\n[Druzice]\nSoubor=Noaa.tle\nPocet=0\n";
  WriteIni(bytes);
  const QString downloaded = QStringLiteral("/home/p/.local/share/kolvex/Noaa.tle");
  ASSERT_TRUE(SaveElementFile(IniPath(), downloaded));
  EXPECT_EQ(IniBytes(),
            QByteArray(bytes).replace("Soubor=Noaa.tle", "Soubor=" + downloaded.toUtf8()));
  EXPECT_EQ(LoadSettings(IniPath()).settings.Soubor, downloaded);
}

}  // namespace
