// Sat.ini files that are not what loading expects: binary, huge, cut off in the middle
// of a line, unreadable. Loading answers with defaults for what it cannot read, shows
// only the messages of an unreadable latitude or longitude or of a file that is there and
// cannot be read, never changes the file,
// and the program computes as before.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/TextFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/hostile/HostileFiles.h"

namespace {

const QString kLatitudeMessage =
    QStringLiteral("Chyba při čtení inicializačního souboru - pozorovatel šířka");
// What follows the reason when Sat.ini is there and cannot be read.
const QString kDefaultsApply = QStringLiteral(" Platí výchozí nastavení a soubor se nepřepíše.");

class HostileSettingsFile : public HostileFiles {
 protected:
  // Loads Sat.ini from path as the program's start does; answers the messages shown.
  QStringList Load(const QString& path) {
    fuzz::CountingDialogs dialogs;
    QStringList messages;
    {
      const platform::ScopedDialogs use(dialogs);
      const Watchdog watchdog(std::chrono::seconds(120), "loading Sat.ini");
      settings = LoadSettings(path).settings;
    }
    if (dialogs.messages > 0) messages.append(dialogs.lastMessage);
    EXPECT_LE(dialogs.messages, 1);
    return messages;
  }

  // Loads the bytes as Sat.ini and checks that the file still holds them afterwards.
  QStringList LoadBytes(const QByteArray& bytes) {
    const QString path = WriteFile(QStringLiteral("hostile/Sat.ini"), bytes);
    const QStringList messages = Load(path);
    EXPECT_EQ(fuzz::ReadWholeFile(path), bytes) << "loading leaves Sat.ini as it was";
    return messages;
  }

  void SetUp() override {
    HostileFiles::SetUp();
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("hostile"))));
  }
};

// Every field of a first start, with Druzice empty.
void ExpectDefaults(const TSatSettings& s) {
  const TSatSettings d;
  EXPECT_EQ(s.Misto, d.Misto);
  EXPECT_EQ(s.Sirka, d.Sirka);
  EXPECT_EQ(s.Delka, d.Delka);
  EXPECT_EQ(s.SirkaSJ, d.SirkaSJ);
  EXPECT_EQ(s.DelkaVZ, d.DelkaVZ);
  EXPECT_EQ(s.NadmVyska, d.NadmVyska);
  EXPECT_EQ(s.CasPasmo, d.CasPasmo);
  EXPECT_EQ(s.PocDen_rok, d.PocDen_rok);
  EXPECT_EQ(s.PresnostCasu, d.PresnostCasu);
  EXPECT_EQ(s.Obzor, d.Obzor);
  EXPECT_EQ(s.Tisk, d.Tisk);
  EXPECT_EQ(s.TrideniSat, d.TrideniSat);
  EXPECT_EQ(s.TableFont.face, d.TableFont.face);
  EXPECT_EQ(s.Soubor, d.Soubor);
  EXPECT_TRUE(s.Druzice.isEmpty());
  EXPECT_EQ(s.ParTisk.Soubor, d.ParTisk.Soubor);
}

TEST_F(HostileSettingsFile, BinarySatIniGivesTheDefaultsQuietly) {
  EXPECT_TRUE(LoadBytes(BinaryBytes(1 << 16)).isEmpty());
  ExpectDefaults(settings);
  ExpectProgramGoesOn();
}

// Twelve megabytes: a section of 300,000 keys the program does not know, and a
// hand-edited count of a billion satellites of which two are there.
TEST_F(HostileSettingsFile, HugeSatIniLoadsWhatItHolds) {
  QByteArray bytes = "[Pozorovatel]\nMisto=Lysa hora\nSirka=49.546\n[Cizi]\n";
  bytes.reserve(13 << 20);
  for (int k = 0; k < 300000; ++k) {
    bytes += "klic" + QByteArray::number(k) + "=" + QByteArray(30, 'v') + "\n";
  }
  bytes +=
      "[Druzice]\nPocet=1000000000\nd1=ISS (ZARYA)\nd999999999=NOAA 19\n[Cas]\nPocDen_rok=2027\n";
  EXPECT_TRUE(LoadBytes(bytes).isEmpty());
  EXPECT_EQ(settings.Misto, QStringLiteral("Lysa hora"));
  EXPECT_EQ(settings.Sirka, 49.546);
  EXPECT_EQ(settings.PocDen_rok, 2027);
  EXPECT_EQ(settings.Druzice, (QStringList{"ISS (ZARYA)", "NOAA 19"}));
  ExpectProgramGoesOn();
}

TEST_F(HostileSettingsFile, SatIniCutInTheMiddleOfALineKeepsWhatCameBefore) {
  const QByteArray head = "[Pozorovatel]\nMisto=Ostrava\nDelka= 18.2625\n";
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList messages;
    QString misto;
    double sirka;
    double delka;
  };
  const Case cases[] = {
      {"after the equals sign of Sirka",
       head + "Sirka=",
       {kLatitudeMessage},
       "Ostrava",
       49.661,
       18.2625},
      {"inside the number of Sirka", head + "Sirka= 49.8", {}, "Ostrava", 49.8, 18.2625},
      {"inside a key", head + "Sirka= 49.8347\nNadmVy", {}, "Ostrava", 49.8347, 18.2625},
      // "Frýdek" cut inside the ý is no longer UTF-8; its first byte reads as the Ă of
      // Windows-1250.
      {"inside a Czech letter", "[Pozorovatel]\nMisto=Fr\xc3", {}, "Fr\u0102", 49.661, 18.678},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadBytes(c.bytes), c.messages);
    EXPECT_EQ(settings.Misto, c.misto);
    EXPECT_EQ(settings.Sirka, c.sirka);
    EXPECT_EQ(settings.Delka, c.delka);
    EXPECT_EQ(settings.NadmVyska, 350);
    EXPECT_EQ(settings.PocDen_rok, 1999);
    ExpectProgramGoesOn();
  }
}

// A folder where Sat.ini should be gives the defaults, and loading says why. Saving over it
// fails with the message that names the file, and the folder stays.
TEST_F(HostileSettingsFile, UnreadableSatIniGivesTheDefaultsAndIsNotReplaced) {
  const QString folder = Path(QStringLiteral("hostile/Sat.ini"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(satIni_, folder + QStringLiteral("/inside.txt")));
  EXPECT_EQ(Load(folder), QStringList{"„" + folder + "“ je složka, ne soubor." + kDefaultsApply});
  ExpectDefaults(settings);

  fuzz::CountingDialogs dialogs;
  {
    const platform::ScopedDialogs use(dialogs);
    EXPECT_FALSE(SaveSettings(folder, settings));
  }
  EXPECT_EQ(dialogs.messages, 1);
  EXPECT_TRUE(
      dialogs.lastMessage.startsWith(QStringLiteral("Chyba při zápisu inicializačního souboru")));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(fuzz::ReadWholeFile(folder + QStringLiteral("/inside.txt")), satIniBytes_);
  ExpectProgramGoesOn();
}

TEST_F(HostileSettingsFile, SatIniWithoutReadPermissionGivesTheDefaults) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  ASSERT_TRUE(QFile::setPermissions(satIni_, QFileDevice::Permissions()));
  EXPECT_EQ(Load(satIni_),
            QStringList{"Soubor „" + satIni_ + "“ nelze otevřít: chybí oprávnění ke čtení." +
                        kDefaultsApply});
  ExpectDefaults(settings);
  ASSERT_TRUE(QFile::setPermissions(satIni_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ExpectProgramGoesOn();
}

// A FIFO where Sat.ini should be would hold up the start waiting for a writer; it is no
// file to read and gives the defaults at once, says so, and stays what it was.
TEST_F(HostileSettingsFile, FifoSatIniGivesTheDefaultsWithoutWaiting) {
  const QString fifo = Path(QStringLiteral("hostile/Sat.ini"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(Load(fifo),
            QStringList{"„" + fifo + "“ není obyčejný soubor (je to roura, soket nebo zařízení)." +
                        kDefaultsApply});
  ExpectDefaults(settings);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  ExpectProgramGoesOn();
}

// A Sat.ini over the limit of a text file is not read at all, even where it begins as one, and
// loading says so.
TEST_F(HostileSettingsFile, OversizedSatIniGivesTheDefaults) {
  const QString path =
      WriteFile(QStringLiteral("hostile/Sat.ini"), "[Pozorovatel]\nMisto=Lysa hora\n");
  QFile file(path);
  ASSERT_TRUE(file.resize(platform::kMaxTextFileBytes + 1));  // sparse: no bytes on disk
  EXPECT_EQ(Load(path), QStringList{"Soubor „" + path + "“ je větší než 64 MB." + kDefaultsApply});
  ExpectDefaults(settings);
  ExpectProgramGoesOn();
}

}  // namespace
