// The ini reader and LoadSettings on arbitrary Sat.ini bytes (fuzz/dict/settings.dict gives the
// mutations the real keys). Loading must leave the file as it was, keep every field in its
// range, and save and load again to the same settings; the ini file's own writer must give back
// what it was given. Finally the loaded observer, start, precision and horizon drive a short
// calculation run, as a program started with that Sat.ini would.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/TextFile.h"
#include "settings/IniFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingRanges.h"
#include "settings/SettingsFile.h"
#include "settings/ZoneNames.h"
#include "vypocet/SatVypocet.h"

namespace fuzz {
namespace {

const QString kSections[] = {QStringLiteral("Pozorovatel"), QStringLiteral("Cas"),
                             QStringLiteral("Ruzne"), QStringLiteral("Druzice"),
                             QStringLiteral("Tisk")};

// The ini file answers what it holds, and writing a value and reading the lines back
// gives that value without disturbing any other key.
void CheckIniFile(const QStringList& lines) {
  IniFile ini(lines);
  for (const QString& section : kSections) {
    for (const QString& key : ini.Keys(section)) {
      Check(ini.HasKey(section, key), "a listed key is there");
      Check(ini.ReadString(section, key, QStringLiteral("\x01")) != QStringLiteral("\x01"),
            "a listed key has a value");
    }
  }
  // The value: the first line's text without its outer blanks, which no reader keeps.
  const QString value = lines.isEmpty() ? QString() : lines.first().trimmed();
  ini.WriteString(QStringLiteral("Pozorovatel"), QStringLiteral("Misto"), value);
  const IniFile reread(ini.Lines());
  Check(
      reread.ReadString(QStringLiteral("Pozorovatel"), QStringLiteral("Misto"), QString()) == value,
      "a written value reads back");
  for (const QString& section : kSections) {
    for (const QString& key : ini.Keys(section)) {
      Check(reread.ReadString(section, key, QString()) == ini.ReadString(section, key, QString()),
            "writing one key leaves the others");
    }
  }
}

void CheckRanges(const TSatSettings& s, const CountingDialogs& dialogs) {
  Check(s.Misto.size() <= kMistoMaxLength, "the place name is at most 16 characters");
  Check(s.SirkaSJ <= 1 && s.DelkaVZ <= 1, "the hemisphere and side are 0 or 1");
  Check(std::isfinite(s.Sirka) && std::isfinite(s.Delka), "latitude and longitude are finite");
  Check(kSirkaRange.Contains(s.Sirka) && kDelkaRange.Contains(s.Delka) &&
            kNadmVyskaRange.Contains(s.NadmVyska) && kObzorRange.Contains(s.Obzor),
        "the observer is within its ranges");
  Check(kDelkaDnuRange.Contains(s.DelkaDnu) && kDelkaHodinRange.Contains(s.DelkaHodin) &&
            kPresnostCasuRange.Contains(s.PresnostCasu) &&
            kPocDenMesicRange.Contains(s.PocDen_mesic),
        "the interval, the precision and the month are within their ranges");
  const TStanice& st = s.Stanice;
  Check(st.AzimutMin < st.AzimutMax && st.ElevaceMin < st.ElevaceMax &&
            kAzimutRange.Contains(st.AzimutMin) && kAzimutRange.Contains(st.AzimutMax) &&
            kElevaceRange.Contains(st.ElevaceMin) && kElevaceRange.Contains(st.ElevaceMax) &&
            kToleranceRange.Contains(st.Tolerance),
        "the rotator's limits are ordered and within their ranges");
  Check(st.ParkAzimut >= st.AzimutMin && st.ParkAzimut <= st.AzimutMax &&
            st.ParkElevace >= st.ElevaceMin && st.ParkElevace <= st.ElevaceMax,
        "the park is within the rotator's limits");
  Check(dialogs.messages <= 4,
        "at most the latitude, the longitude, a zone that is none and the values outside their "
        "ranges are reported");
  for (const QString& entry : s.Druzice) Check(!entry.isEmpty(), "no empty satellite entry");
}

// The reader drops the white space around a value; a text cut to its length can end in
// some (a blank, a tab), which the next load then drops.
QString WithoutTrailingSpace(QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return text;
}

// What a save and a load keep: reals to 4 decimals, texts but the white space at their end.
void CheckSameSettings(const TSatSettings& a, const TSatSettings& b) {
  const auto close = [](double x, double y) {
    return std::fabs(x - y) <= 5e-5 * std::fmax(1.0, std::fabs(x));
  };
  Check(close(a.Sirka, b.Sirka) && close(a.Delka, b.Delka), "reals survive to 4 decimals");
  Check(WithoutTrailingSpace(a.Misto) == b.Misto && WithoutTrailingSpace(a.Soubor) == b.Soubor &&
            WithoutTrailingSpace(a.ParTisk.Soubor) == b.ParTisk.Soubor &&
            WithoutTrailingSpace(a.TableFont.face) == b.TableFont.face && a.Pasmo == b.Pasmo,
        "texts survive a save and a load");
  QStringList entries;
  for (const QString& entry : a.Druzice) entries.append(WithoutTrailingSpace(entry));
  Check(entries == b.Druzice, "the selected satellites survive a save and a load");
  Check(a.SirkaSJ == b.SirkaSJ && a.DelkaVZ == b.DelkaVZ && a.NadmVyska == b.NadmVyska &&
            a.CasPasmo == b.CasPasmo && a.PocDen_den == b.PocDen_den &&
            a.PocDen_mesic == b.PocDen_mesic && a.PocDen_rok == b.PocDen_rok &&
            a.Pochod_hodina == b.Pochod_hodina && a.Pochod_minuta == b.Pochod_minuta &&
            a.DelkaDnu == b.DelkaDnu && a.DelkaHodin == b.DelkaHodin &&
            a.PresnostCasu == b.PresnostCasu && a.Obzor == b.Obzor && a.Vypocet == b.Vypocet &&
            a.Tisk == b.Tisk && a.Ohlasovat == b.Ohlasovat && a.Cas == b.Cas &&
            a.TrideniSat == b.TrideniSat && a.TrideniPol == b.TrideniPol &&
            a.TableFont.points == b.TableFont.points && a.TableFont.bold == b.TableFont.bold &&
            a.TableFont.italic == b.TableFont.italic,
        "numbers and flags survive a save and a load");
}

TSatSettings Load(const QString& path, CountingDialogs& dialogs) {
  const platform::ScopedDialogs use(dialogs);
  return LoadSettings(path).settings;
}

void Save(const TSatSettings& settings, const QString& path) {
  CountingDialogs dialogs;
  const platform::ScopedDialogs use(dialogs);
  Check(SaveSettings(path, settings), "Sat.ini in a writable folder saves");
}

// The loaded settings over two real satellites (one low, one geostationary), with the
// interval cut to a few hours so that each input stays quick.
void RunWith(const TSatSettings& loaded) {
  static const QString elementFile = [] {
    const QByteArray sets =
        "ISS (ZARYA)\r\n"
        "1 25544U 98067A   26150.51748228  .00011776  00000+0  21767-3 0  9998\r\n"
        "2 25544  51.6337  27.5746 0007245 114.7080 245.4664 15.49496548569014\r\n"
        "EUTELSAT 16A\r\n"
        "1 37836U 11057A   26150.50633144  .00000116  00000+0  00000+0 0  9997\r\n"
        "2 37836   0.0501  16.5540 0005913  58.3278  11.4181  1.00272769  7161\r\n";
    return WriteTempFile(QStringLiteral("run.tle"),
                         reinterpret_cast<const std::uint8_t*>(sets.data()),
                         std::size_t(sets.size()));
  }();
  TSatSettings settings = loaded;
  settings.Soubor = elementFile;
  settings.Druzice = {QStringLiteral("ISS (ZARYA)"), QStringLiteral("EUTELSAT 16A")};
  settings.DelkaDnu = 0;
  settings.DelkaHodin = std::min(std::max(loaded.DelkaHodin, 0), 3);
  QuietHost host;
  (void)host.Compute(settings);
}

}  // namespace

int SettingsInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList lines = platform::SplitLines(platform::DecodeText(bytes));
  CheckIniFile(lines);

  const QString path = WriteTempFile(QStringLiteral("Sat.ini"), data, size);
  CountingDialogs dialogs;
  const TSatSettings loaded = Load(path, dialogs);
  Check(ReadWholeFile(path) == bytes, "loading leaves Sat.ini as it was");
  CheckRanges(loaded, dialogs);
  Check(loaded.Alarmy.Prikaz.size() <= lines.size(),
        "the alarm command has no more arguments than the file has lines");

  // Saved over the file it came from, as the settings dialog does.
  Save(loaded, path);
  CountingDialogs quiet;
  const TSatSettings reloaded = Load(path, quiet);
  // A zone this machine does not know is kept as the user wrote it, and told at every start.
  const bool unknownZone = !loaded.Pasmo.isEmpty() && ZoneIdFor(loaded.Pasmo).isEmpty();
  Check(quiet.messages == (unknownZone ? 1 : 0),
        "a saved Sat.ini loads without a message but for a zone that is none");
  CheckSameSettings(loaded, reloaded);

  RunWith(loaded);
  return 0;
}

}  // namespace fuzz

KOLVEX_FUZZ_ENTRY(fuzz::SettingsInput)
