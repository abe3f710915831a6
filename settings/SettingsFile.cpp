#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "elements/ElementFile.h"
#include "platform/AppFolders.h"
#include "platform/GuardedRead.h"
#include "platform/Platform.h"
#include "platform/PrintableText.h"
#include "platform/TextFile.h"
#include "settings/DecimalText.h"
#include "settings/IniFile.h"
#include "settings/Places.h"
#include "settings/SatSettings.h"
#include "settings/SettingRanges.h"
#include "settings/ZoneNames.h"

namespace {

const QString kPozorovatel = QStringLiteral("Pozorovatel");
const QString kCas = QStringLiteral("Cas");
const QString kRuzne = QStringLiteral("Ruzne");
const QString kDruzice = QStringLiteral("Druzice");
const QString kTisk = QStringLiteral("Tisk");
const QString kOkna = QStringLiteral("Okna");
const QString kPrelet = QStringLiteral("Prelet");
const QString kDownlink = QStringLiteral("Downlink");
const QString kKazdyKrok = QStringLiteral("KazdyKrok");
const QString kJazyk = QStringLiteral("Jazyk");
const QString kPasmo = QStringLiteral("Pasmo");
const QString kMinPodil = QStringLiteral("MinPodil");

bool IsDigit(QChar c, int base) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
  if (base != 16) return false;
  const QChar lower = c.toLower();
  return lower >= QLatin1Char('a') && lower <= QLatin1Char('f');
}

bool IsAllDigits(const QString& text) {
  for (const QChar c : text) {
    if (!IsDigit(c, 10)) return false;
  }
  return !text.isEmpty();
}

// A whole decimal number with an optional sign, or a hexadecimal one after 0x or $;
// nothing when the text is anything else or leaves the 32-bit range.
std::optional<std::int32_t> ParseInteger(const QString& text) {
  qsizetype at = 0;
  bool negative = false;
  if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-'))) {
    negative = text.at(at) == QLatin1Char('-');
    ++at;
  }
  int base = 10;
  if (text.mid(at, 1) == QLatin1String("$")) {
    base = 16;
    at += 1;
  } else if (text.mid(at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
    base = 16;
    at += 2;
  }
  if (at >= text.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    const QChar c = text.at(at);
    if (!IsDigit(c, base)) return std::nullopt;
    const int digit = c.isDigit() ? c.digitValue() : c.toLower().unicode() - 'a' + 10;
    magnitude = magnitude * base + digit;
    if (magnitude > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (base == 16) {
    // Hexadecimal values fill the 32 bits as they are: $FFFFFFFF is -1.
    const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Leading blanks, then a number as DecimalAscii reads it, "." whatever the locale.
std::optional<double> ParseReal(const QString& text) {
  qsizetype at = 0;
  while (at < text.size() && text.at(at) == QLatin1Char(' ')) ++at;
  const std::optional<std::string> number = DecimalAscii(QStringView(text).sliced(at));
  if (!number) return std::nullopt;
  double value = 0;
  const char* const end = number->data() + number->size();
  const auto result = std::from_chars(number->data(), end, value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::int32_t ReadInteger(const IniFile& ini, const QString& section, const QString& key,
                         std::int32_t defaultValue) {
  const QString text = ini.ReadString(section, key, QString());
  return ParseInteger(text).value_or(defaultValue);
}

bool ReadBool(const IniFile& ini, const QString& section, const QString& key, bool defaultValue) {
  return ReadInteger(ini, section, key, defaultValue ? 1 : 0) == 1;
}

// 1 for an odd value, 0 for an even one.
std::uint16_t ReadParity(const IniFile& ini, const QString& section, const QString& key) {
  return ReadInteger(ini, section, key, 0) % 2 != 0 ? 1 : 0;
}

double ReadReal(const IniFile& ini, const QString& key, const QString& defaultText,
                const QString& message) {
  const std::optional<double> value = ParseReal(ini.ReadString(kPozorovatel, key, defaultText));
  if (value) return *value;
  platform::CurrentDialogs().ShowMessage(message);
  return *ParseReal(defaultText);
}

// Fixed point with 4 decimals, right-aligned in 8 characters; larger values take more.
QString RealText(double value) {
  return QString::number(value, 'f', 4).rightJustified(8, QLatin1Char(' '));
}

QString IntText(std::int32_t value) {
  return QString::number(value);
}

QString BoolText(bool value) {
  return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The non-empty values of d1 .. d<count> in the order of their numbers. Walking the
// keys that are there, rather than every number up to count, keeps a hand-edited
// count of a billion from holding up the start; taking each value with its key keeps
// a list of many thousand entries from being searched once per entry.
QStringList ReadEntries(const IniFile& ini, std::int32_t count) {
  std::map<std::int32_t, QString> byNumber;
  for (const auto& [key, value] : ini.KeyValues(kDruzice)) {
    if (key.size() < 2 || key.at(0).toLower() != QLatin1Char('d')) continue;
    const QString digits = key.mid(1);
    if (digits.startsWith(QLatin1Char('0'))) continue;
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1 || number > count || !IsAllDigits(digits)) continue;
    // The first key of a number counts, as a lookup by its name would find it.
    byNumber.try_emplace(number, value);
  }
  QStringList entries;
  for (const auto& [number, value] : byNumber) {
    if (!value.isEmpty()) entries.append(value);
  }
  return entries;
}

IniFile ReadIni(const QString& path) {
  return IniFile(platform::ReadTextLines(path).value_or(QStringList()));
}

QString Shown(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// The file's settings; empty when there is no file yet. A file that is there but cannot be read
// gives nothing, and refusal says why.
std::optional<IniFile> ReadExistingIni(const QString& path, QString& refusal) {
  const platform::GuardedRead read = platform::ReadGuardedFile(path, platform::kMaxTextFileBytes);
  if (read.Succeeded()) return IniFile(platform::SplitLines(platform::DecodeText(read.bytes)));
  if (read.refusal == platform::ReadRefusal::Missing) return IniFile();
  refusal = platform::RefusalText(read.refusal, Shown(path), platform::kMaxTextFileBytes);
  return std::nullopt;
}

// Values outside their ranges, each replaced by the one the program uses instead, and a line for
// the user about each.
class RangeKeeper {
 public:
  template <typename T>
  void Keep(const QString& key, T& value, const TSettingRange& range, T used) {
    if (range.Contains(double(value))) return;
    lines_.append(QCoreApplication::translate("SettingsFile", "%1, platí %2.")
                      .arg(OutOfRangeText(key, double(value), range), SettingNumberText(used)));
    value = used;
  }

  // The smaller of a pair below the larger; else both take the defaults.
  void KeepOrder(const QString& lowKey, double& low, const QString& highKey, double& high,
                 double lowDefault, double highDefault) {
    if (low < high) return;
    lines_.append(QCoreApplication::translate("SettingsFile", "%1, platí %2 a %3.")
                      .arg(NotBelowText(lowKey, low, highKey, high), SettingNumberText(lowDefault),
                           SettingNumberText(highDefault)));
    low = lowDefault;
    high = highDefault;
  }

  const QStringList& Lines() const { return lines_; }

 private:
  QStringList lines_;
};

// A file that never had a frequency keeps its layout: the key appears once one is given.
void WriteDownlink(IniFile& ini, double megahertz) {
  if (megahertz == 0 && !ini.HasKey(kPrelet, kDownlink)) return;
  ini.WriteString(kPrelet, kDownlink, QString::number(megahertz, 'f', 6));
}

// Each satellite's own frequencies, "downlink uplink" in MHz under its name. The section
// appears once a satellite has them.
const QString kKmitocty = QStringLiteral("Kmitocty");

QString LinkText(const LinkFrequencies& links) {
  return QStringLiteral("%1 %2").arg(QString::number(links.DownlinkMHz, 'f', 6),
                                     QString::number(links.UplinkMHz, 'f', 6));
}

// A value that is not two frequencies is left out, as if the satellite had none of its own.
QMap<QString, LinkFrequencies> ReadLinks(const IniFile& ini) {
  QMap<QString, LinkFrequencies> links;
  for (const auto& [name, value] : ini.KeyValues(kKmitocty)) {
    const QStringList parts = value.simplified().split(QLatin1Char(' '));
    if (parts.size() != 2) continue;
    const std::optional<double> downlink = ParseReal(parts.at(0));
    const std::optional<double> uplink = ParseReal(parts.at(1));
    if (downlink && uplink) links.insert(name, {*downlink, *uplink});
  }
  return links;
}

void WriteLinks(IniFile& ini, const QMap<QString, LinkFrequencies>& links) {
  // A satellite the record no longer has may not survive; otherwise each stays where it stands.
  const QStringList stored = ini.Keys(kKmitocty);
  if (std::any_of(stored.cbegin(), stored.cend(),
                  [&links](const QString& name) { return !links.contains(name); })) {
    ini.EraseSection(kKmitocty);
  }
  for (auto link = links.cbegin(); link != links.cend(); ++link) {
    ini.WriteString(kKmitocty, link.key(), LinkText(link.value()));
  }
}

const QString kStanice = QStringLiteral("Stanice");

double ReadStationReal(const IniFile& ini, const QString& key, double defaultValue) {
  return ParseReal(ini.ReadString(kStanice, key, QString())).value_or(defaultValue);
}

TStanice ReadStation(const IniFile& ini) {
  const TStanice d;
  TStanice s;
  s.RotctldHost = ini.ReadString(kStanice, QStringLiteral("RotctldHost"), d.RotctldHost);
  s.RotctldPort = ReadInteger(ini, kStanice, QStringLiteral("RotctldPort"), d.RotctldPort);
  s.RigctldHost = ini.ReadString(kStanice, QStringLiteral("RigctldHost"), d.RigctldHost);
  s.RigctldPort = ReadInteger(ini, kStanice, QStringLiteral("RigctldPort"), d.RigctldPort);
  s.AzimutMin = ReadStationReal(ini, QStringLiteral("AzimutMin"), d.AzimutMin);
  s.AzimutMax = ReadStationReal(ini, QStringLiteral("AzimutMax"), d.AzimutMax);
  s.ElevaceMin = ReadStationReal(ini, QStringLiteral("ElevaceMin"), d.ElevaceMin);
  s.ElevaceMax = ReadStationReal(ini, QStringLiteral("ElevaceMax"), d.ElevaceMax);
  s.Flip = ReadBool(ini, kStanice, QStringLiteral("Flip"), d.Flip);
  s.Tolerance = ReadStationReal(ini, QStringLiteral("Tolerance"), d.Tolerance);
  s.Predstih = ReadInteger(ini, kStanice, QStringLiteral("Predstih"), d.Predstih);
  s.Parkovat = ReadBool(ini, kStanice, QStringLiteral("Parkovat"), d.Parkovat);
  s.ParkAzimut = ReadStationReal(ini, QStringLiteral("ParkAzimut"), d.ParkAzimut);
  s.ParkElevace = ReadStationReal(ini, QStringLiteral("ParkElevace"), d.ParkElevace);
  s.KrokHz = ReadStationReal(ini, QStringLiteral("KrokHz"), d.KrokHz);
  return s;
}

// The limits first, as the park is kept within them: the rotator is never sent beyond them.
void KeepStationRanges(TStanice& s, RangeKeeper& keeper) {
  const TStanice d;
  keeper.Keep(QStringLiteral("RotctldPort"), s.RotctldPort, kPortRange, d.RotctldPort);
  keeper.Keep(QStringLiteral("RigctldPort"), s.RigctldPort, kPortRange, d.RigctldPort);
  keeper.Keep(QStringLiteral("AzimutMin"), s.AzimutMin, kAzimutRange, d.AzimutMin);
  keeper.Keep(QStringLiteral("AzimutMax"), s.AzimutMax, kAzimutRange, d.AzimutMax);
  keeper.KeepOrder(QStringLiteral("AzimutMin"), s.AzimutMin, QStringLiteral("AzimutMax"),
                   s.AzimutMax, d.AzimutMin, d.AzimutMax);
  keeper.Keep(QStringLiteral("ElevaceMin"), s.ElevaceMin, kElevaceRange, d.ElevaceMin);
  keeper.Keep(QStringLiteral("ElevaceMax"), s.ElevaceMax, kElevaceRange, d.ElevaceMax);
  keeper.KeepOrder(QStringLiteral("ElevaceMin"), s.ElevaceMin, QStringLiteral("ElevaceMax"),
                   s.ElevaceMax, d.ElevaceMin, d.ElevaceMax);
  keeper.Keep(QStringLiteral("Tolerance"), s.Tolerance, kToleranceRange, d.Tolerance);
  keeper.Keep(QStringLiteral("Predstih"), s.Predstih, kPredstihRange, d.Predstih);
  keeper.Keep(QStringLiteral("ParkAzimut"), s.ParkAzimut, {s.AzimutMin, s.AzimutMax},
              std::clamp(s.ParkAzimut, s.AzimutMin, s.AzimutMax));
  keeper.Keep(QStringLiteral("ParkElevace"), s.ParkElevace, {s.ElevaceMin, s.ElevaceMax},
              std::clamp(s.ParkElevace, s.ElevaceMin, s.ElevaceMax));
  keeper.Keep(QStringLiteral("KrokHz"), s.KrokHz, kKrokHzRange, d.KrokHz);
}

// A file that never had a station keeps its layout: the section appears once one differs from
// the defaults.
void WriteStation(IniFile& ini, const TStanice& s) {
  if (s == TStanice{} && ini.KeyValues(kStanice).empty()) return;
  const auto real = [](double value) { return QString::number(value, 'g', 10); };
  ini.WriteString(kStanice, QStringLiteral("RotctldHost"), s.RotctldHost);
  ini.WriteString(kStanice, QStringLiteral("RotctldPort"), IntText(s.RotctldPort));
  ini.WriteString(kStanice, QStringLiteral("RigctldHost"), s.RigctldHost);
  ini.WriteString(kStanice, QStringLiteral("RigctldPort"), IntText(s.RigctldPort));
  ini.WriteString(kStanice, QStringLiteral("AzimutMin"), real(s.AzimutMin));
  ini.WriteString(kStanice, QStringLiteral("AzimutMax"), real(s.AzimutMax));
  ini.WriteString(kStanice, QStringLiteral("ElevaceMin"), real(s.ElevaceMin));
  ini.WriteString(kStanice, QStringLiteral("ElevaceMax"), real(s.ElevaceMax));
  ini.WriteString(kStanice, QStringLiteral("Flip"), BoolText(s.Flip));
  ini.WriteString(kStanice, QStringLiteral("Tolerance"), real(s.Tolerance));
  ini.WriteString(kStanice, QStringLiteral("Predstih"), IntText(s.Predstih));
  ini.WriteString(kStanice, QStringLiteral("Parkovat"), BoolText(s.Parkovat));
  ini.WriteString(kStanice, QStringLiteral("ParkAzimut"), real(s.ParkAzimut));
  ini.WriteString(kStanice, QStringLiteral("ParkElevace"), real(s.ParkElevace));
  ini.WriteString(kStanice, QStringLiteral("KrokHz"), real(s.KrokHz));
}

const QString kAlarmy = QStringLiteral("Alarmy");
const QString kPrikazPocet = QStringLiteral("PrikazPocet");

// The arguments Prikaz1 .. Prikaz<PrikazPocet>, one pass over the keys that are there: a damaged
// count, or a key numbered in the billions, cannot make it read or hold more arguments than the
// section has keys. An argument whose key is missing within them is empty.
QStringList ReadAlarmCommand(const IniFile& ini) {
  const std::int32_t count = ReadInteger(ini, kAlarmy, kPrikazPocet, 0);
  std::map<std::int32_t, QString> byNumber;
  for (const auto& [key, value] : ini.KeyValues(kAlarmy)) {
    if (!key.startsWith(QStringLiteral("Prikaz"), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const int number = key.mid(6).toInt(&ok);
    if (!ok || number < 1 || number > count) continue;
    // The first key of a number counts, as a lookup by its name would find it.
    byNumber.try_emplace(number, value);
  }
  const std::size_t keys = byNumber.size();
  QStringList command;
  for (const auto& [number, value] : byNumber) {
    if (std::size_t(number) > keys) break;
    while (command.size() < number - 1) command.append(QString());
    command.append(value);
  }
  return command;
}

TAlarmy ReadAlarms(const IniFile& ini) {
  const TAlarmy d;
  TAlarmy a;
  a.Zapnuto = ReadBool(ini, kAlarmy, QStringLiteral("Zapnuto"), d.Zapnuto);
  a.Predstih = ReadInteger(ini, kAlarmy, QStringLiteral("Predstih"), d.Predstih);
  a.ElevaceMin = ParseReal(ini.ReadString(kAlarmy, QStringLiteral("ElevaceMin"), QString()))
                     .value_or(d.ElevaceMin);
  a.JenViditelne = ReadBool(ini, kAlarmy, QStringLiteral("JenViditelne"), d.JenViditelne);
  a.JenOznacene = ReadBool(ini, kAlarmy, QStringLiteral("JenOznacene"), d.JenOznacene);
  a.Prikaz = ReadAlarmCommand(ini);
  a.PrikazPriAlarmu = ReadBool(ini, kAlarmy, QStringLiteral("PrikazPriAlarmu"), d.PrikazPriAlarmu);
  a.Lista = ReadInteger(ini, kAlarmy, QStringLiteral("Lista"), d.Lista);
  return a;
}

void KeepAlarmRanges(TAlarmy& a, RangeKeeper& keeper) {
  const TAlarmy d;
  keeper.Keep(QStringLiteral("Predstih"), a.Predstih, kAlarmPredstihRange, d.Predstih);
  keeper.Keep(QStringLiteral("ElevaceMin"), a.ElevaceMin, kAlarmElevaceRange, d.ElevaceMin);
  keeper.Keep(QStringLiteral("Lista"), a.Lista, kListaRange, d.Lista);
}

// The observer, the start, the interval, the scan and the frequency.
void KeepRanges(TSatSettings& s, RangeKeeper& keeper) {
  const TSatSettings d;
  keeper.Keep(QStringLiteral("Sirka"), s.Sirka, kSirkaRange, d.Sirka);
  keeper.Keep(QStringLiteral("Delka"), s.Delka, kDelkaRange, d.Delka);
  keeper.Keep(QStringLiteral("NadmVyska"), s.NadmVyska, kNadmVyskaRange, d.NadmVyska);
  keeper.Keep(QStringLiteral("CasPasmo"), s.CasPasmo, kCasPasmoRange, d.CasPasmo);
  keeper.Keep(QStringLiteral("PocDen_den"), s.PocDen_den, kPocDenDenRange, d.PocDen_den);
  keeper.Keep(QStringLiteral("PocDen_mesic"), s.PocDen_mesic, kPocDenMesicRange, d.PocDen_mesic);
  keeper.Keep(QStringLiteral("PocDen_rok"), s.PocDen_rok, kPocDenRokRange, d.PocDen_rok);
  keeper.Keep(QStringLiteral("Pochod_hodina"), s.Pochod_hodina, kPochodHodinaRange,
              d.Pochod_hodina);
  keeper.Keep(QStringLiteral("Pochod_minuta"), s.Pochod_minuta, kPochodMinutaRange,
              d.Pochod_minuta);
  keeper.Keep(QStringLiteral("DelkaDnu"), s.DelkaDnu, kDelkaDnuRange, d.DelkaDnu);
  keeper.Keep(QStringLiteral("DelkaHodin"), s.DelkaHodin, kDelkaHodinRange, d.DelkaHodin);
  keeper.Keep(QStringLiteral("PresnostCasu"), s.PresnostCasu, kPresnostCasuRange, d.PresnostCasu);
  keeper.Keep(QStringLiteral("Obzor"), s.Obzor, kObzorRange, d.Obzor);
  keeper.Keep(kDownlink, s.DownlinkMHz, kDownlinkRange, d.DownlinkMHz);
  KeepStationRanges(s.Stanice, keeper);
  KeepAlarmRanges(s.Alarmy, keeper);
}

// As the station: the section appears once a value differs from the defaults. The command's
// arguments are keys of their own, so that none is ever split or joined again; keys beyond
// PrikazPocet from a longer command are never read.
void WriteAlarms(IniFile& ini, const TAlarmy& a) {
  if (a == TAlarmy{} && ini.KeyValues(kAlarmy).empty()) return;
  ini.WriteString(kAlarmy, QStringLiteral("Zapnuto"), BoolText(a.Zapnuto));
  ini.WriteString(kAlarmy, QStringLiteral("Predstih"), IntText(a.Predstih));
  ini.WriteString(kAlarmy, QStringLiteral("ElevaceMin"), QString::number(a.ElevaceMin, 'g', 10));
  ini.WriteString(kAlarmy, QStringLiteral("JenViditelne"), BoolText(a.JenViditelne));
  ini.WriteString(kAlarmy, QStringLiteral("JenOznacene"), BoolText(a.JenOznacene));
  ini.WriteString(kAlarmy, QStringLiteral("PrikazPriAlarmu"), BoolText(a.PrikazPriAlarmu));
  ini.WriteString(kAlarmy, QStringLiteral("Lista"), IntText(a.Lista));
  ini.WriteString(kAlarmy, kPrikazPocet, QString::number(a.Prikaz.size()));
  for (qsizetype i = 0; i < a.Prikaz.size(); ++i) {
    ini.WriteString(kAlarmy, QStringLiteral("Prikaz%1").arg(i + 1), a.Prikaz.at(i));
  }
}

// Told before anything is computed: the times then follow the whole hours, not the zone meant.
QString UnknownZoneInFile(const QString& zone, const QString& path) {
  return UnknownZoneText(zone) + QLatin1Char('\n') +
         QCoreApplication::translate("SettingsFile",
                                     "(Pasmo v %1.) Místní časy jsou v celých hodinách podle "
                                     "„Časové pásmo GMT+“.")
             .arg(QDir::toNativeSeparators(path));
}

bool WriteIniText(const IniFile& ini, const QString& path) {
  return platform::WriteTextFile(path, ini.Lines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

QString WriteErrorText(const QString& path) {
  return QCoreApplication::translate("SettingsFile", "Chyba při zápisu inicializačního souboru ") +
         QDir::toNativeSeparators(path);
}

// Changes the file's settings and writes them back, keeping whatever else it holds. A file that
// cannot be read is not written: rebuilt from nothing, it would lose every setting in it.
template <typename Change>
bool UpdateIni(const QString& path, Change change) {
  QString refusal;
  std::optional<IniFile> ini = ReadExistingIni(path, refusal);
  if (!ini) {
    platform::CurrentDialogs().ShowMessage(
        WriteErrorText(path) + QLatin1Char('\n') +
        QCoreApplication::translate("SettingsFile",
                                    "%1 Nastavení nebylo uloženo, aby soubor zůstal, jak je.")
            .arg(refusal));
    return false;
  }
  change(*ini);
  if (WriteIniText(*ini, path)) return true;
  platform::CurrentDialogs().ShowMessage(WriteErrorText(path));
  return false;
}

}  // namespace

TLoadedSettings LoadSettings(const QString& path, TSatSettings s) {
  QString refusal;
  const IniFile ini = ReadExistingIni(path, refusal).value_or(IniFile());
  if (!refusal.isEmpty()) {
    platform::CurrentDialogs().ShowMessage(
        QCoreApplication::translate("SettingsFile",
                                    "%1 Platí výchozí nastavení a soubor se nepřepíše.")
            .arg(refusal));
  }
  const TSatSettings defaults;

  // The place is shown in the status line and the dialog; a damaged file's control
  // characters are not.
  s.Misto =
      platform::PrintableText(ini.ReadString(kPozorovatel, QStringLiteral("Misto"), defaults.Misto))
          .left(kMistoMaxLength);
  s.Sirka =
      ReadReal(ini, QStringLiteral("Sirka"), QStringLiteral("49.661"),
               QCoreApplication::translate(
                   "SettingsFile", "Chyba při čtení inicializačního souboru - pozorovatel šířka"));
  s.Delka =
      ReadReal(ini, QStringLiteral("Delka"), QStringLiteral("18.678"),
               QCoreApplication::translate(
                   "SettingsFile", "Chyba při čtení inicializačního souboru - pozorovatel délka"));
  s.SirkaSJ = ReadParity(ini, kPozorovatel, QStringLiteral("SirkaSJ"));
  s.DelkaVZ = ReadParity(ini, kPozorovatel, QStringLiteral("DelkaVZ"));
  s.NadmVyska = ReadInteger(ini, kPozorovatel, QStringLiteral("NadmVyska"), defaults.NadmVyska);
  s.CasPasmo = ReadInteger(ini, kPozorovatel, QStringLiteral("CasPasmo"), defaults.CasPasmo);
  s.Pasmo = platform::PrintableText(ini.ReadString(kPozorovatel, kPasmo, defaults.Pasmo)).trimmed();
  if (!s.Pasmo.isEmpty() && ZoneIdFor(s.Pasmo).isEmpty()) {
    platform::CurrentDialogs().ShowMessage(UnknownZoneInFile(s.Pasmo, path));
  }

  s.PocDen_den = ReadInteger(ini, kCas, QStringLiteral("PocDen_den"), defaults.PocDen_den);
  s.PocDen_mesic = ReadInteger(ini, kCas, QStringLiteral("PocDen_mesic"), defaults.PocDen_mesic);
  s.PocDen_rok = ReadInteger(ini, kCas, QStringLiteral("PocDen_rok"), defaults.PocDen_rok);
  s.Pochod_hodina = ReadInteger(ini, kCas, QStringLiteral("Pochod_hodina"), defaults.Pochod_hodina);
  s.Pochod_minuta = ReadInteger(ini, kCas, QStringLiteral("Pochod_minuta"), defaults.Pochod_minuta);
  s.DelkaDnu = ReadInteger(ini, kCas, QStringLiteral("DelkaDnu"), defaults.DelkaDnu);
  s.DelkaHodin = ReadInteger(ini, kCas, QStringLiteral("DelkaHodin"), defaults.DelkaHodin);
  s.PresnostCasu = ReadInteger(ini, kCas, QStringLiteral("PresnostCasu"), defaults.PresnostCasu);
  s.Obzor = ReadInteger(ini, kCas, QStringLiteral("Obzor"), defaults.Obzor);

  s.Vypocet = ReadBool(ini, kRuzne, QStringLiteral("Vypocet"), defaults.Vypocet);
  s.Tisk = ReadBool(ini, kRuzne, QStringLiteral("Tisk"), defaults.Tisk);
  s.Ohlasovat = ReadBool(ini, kRuzne, QStringLiteral("Ohlasovat"), defaults.Ohlasovat);
  s.Cas = ReadBool(ini, kRuzne, QStringLiteral("Cas"), defaults.Cas);
  s.Jazyk = ini.ReadString(kRuzne, kJazyk, defaults.Jazyk);
  s.TrideniSat = ReadInteger(ini, kRuzne, QStringLiteral("TrideniSat"), defaults.TrideniSat);
  s.TrideniPol = ReadInteger(ini, kRuzne, QStringLiteral("TrideniPol"), defaults.TrideniPol);
  s.TableFont.face = ini.ReadString(kRuzne, QStringLiteral("FontName"), defaults.TableFont.face);
  s.TableFont.points =
      ReadInteger(ini, kRuzne, QStringLiteral("FontSize"), defaults.TableFont.points);
  // Any style outside 0..3 leaves the font's style as the window gave it.
  const std::int32_t style = ReadInteger(ini, kRuzne, QStringLiteral("FontStyle"), 0);
  if (style >= 0 && style <= 3) {
    s.TableFont.bold = (style & 1) != 0;
    s.TableFont.italic = (style & 2) != 0;
  }

  s.Soubor = ini.ReadString(kDruzice, QStringLiteral("Soubor"), defaults.Soubor);
  s.Zdroj = ini.ReadString(kDruzice, QStringLiteral("Zdroj"), defaults.Zdroj);
  s.Druzice = ReadEntries(ini, ReadInteger(ini, kDruzice, QStringLiteral("Pocet"), 0));
  // A share outside 0..100 % could keep every download out or let a cut one in.
  const std::int32_t share = ReadInteger(ini, kDruzice, kMinPodil, defaults.MinPodil);
  s.MinPodil = share >= 0 && share <= 100 ? share : defaults.MinPodil;

  s.ParTisk.Soubor = ini.ReadString(kTisk, QStringLiteral("Soubor"), defaults.ParTisk.Soubor);
  s.NastaveniSirka = ReadInteger(ini, kOkna, QStringLiteral("NastaveniSirka"), 0);
  s.NastaveniVyska = ReadInteger(ini, kOkna, QStringLiteral("NastaveniVyska"), 0);
  s.DownlinkMHz =
      ParseReal(ini.ReadString(kPrelet, kDownlink, QString())).value_or(defaults.DownlinkMHz);
  s.KazdyKrok = ReadBool(ini, kCas, kKazdyKrok, defaults.KazdyKrok);
  s.Kmitocty = ReadLinks(ini);
  s.Stanice = ReadStation(ini);
  s.Alarmy = ReadAlarms(ini);
  s.Mista = ReadPlaces(ini);

  RangeKeeper keeper;
  KeepRanges(s, keeper);
  if (!keeper.Lines().isEmpty()) {
    platform::CurrentDialogs().ShowMessage(
        QCoreApplication::translate("SettingsFile",
                                    "Hodnoty v souboru nastavení %1 mimo svůj rozsah:\n%2")
            .arg(Shown(path), keeper.Lines().join(QLatin1Char('\n'))));
  }

  const QString announcing = AnnouncingText(s.Ohlasovat);
  return {std::move(s), announcing};
}

QString ReadLanguageSetting(const QString& path) {
  return ReadIni(path).ReadString(kRuzne, kJazyk, QString());
}

namespace {

// The name to store for a file the record names: the file's own text when it names the same
// file, so that a relative name the program took from Sat.ini's folder is written back as it was.
QString StoredFileName(const IniFile& ini, const QString& section, const QString& path,
                       const QString& name) {
  const QString stored = ini.ReadString(section, QStringLiteral("Soubor"), QString());
  return FileBesideSettings(path, stored) == FileBesideSettings(path, name) ? stored : name;
}

void WriteObserver(IniFile& ini, const TSatSettings& s) {
  ini.WriteString(kPozorovatel, QStringLiteral("Misto"), s.Misto);
  ini.WriteString(kPozorovatel, QStringLiteral("Sirka"), RealText(s.Sirka));
  ini.WriteString(kPozorovatel, QStringLiteral("Delka"), RealText(s.Delka));
  ini.WriteString(kPozorovatel, QStringLiteral("SirkaSJ"), IntText(s.SirkaSJ));
  ini.WriteString(kPozorovatel, QStringLiteral("DelkaVZ"), IntText(s.DelkaVZ));
  ini.WriteString(kPozorovatel, QStringLiteral("NadmVyska"), IntText(s.NadmVyska));
  ini.WriteString(kPozorovatel, QStringLiteral("CasPasmo"), IntText(s.CasPasmo));
  if (!s.Pasmo.isEmpty() || ini.HasKey(kPozorovatel, kPasmo)) {
    ini.WriteString(kPozorovatel, kPasmo, s.Pasmo);
  }
}

// Writes the record into the file's settings at path, over what they hold so that whatever else
// a user put into it stays.
void WriteRecord(IniFile& ini, const QString& path, const TSatSettings& s) {
  const QString elementFile = StoredFileName(ini, kDruzice, path, s.Soubor);
  const QString outputFile = StoredFileName(ini, kTisk, path, s.ParTisk.Soubor);

  WriteObserver(ini, s);

  ini.WriteString(kCas, QStringLiteral("PocDen_den"), IntText(s.PocDen_den));
  ini.WriteString(kCas, QStringLiteral("PocDen_mesic"), IntText(s.PocDen_mesic));
  ini.WriteString(kCas, QStringLiteral("PocDen_rok"), IntText(s.PocDen_rok));
  ini.WriteString(kCas, QStringLiteral("Pochod_hodina"), IntText(s.Pochod_hodina));
  ini.WriteString(kCas, QStringLiteral("Pochod_minuta"), IntText(s.Pochod_minuta));
  ini.WriteString(kCas, QStringLiteral("DelkaDnu"), IntText(s.DelkaDnu));
  ini.WriteString(kCas, QStringLiteral("DelkaHodin"), IntText(s.DelkaHodin));
  ini.WriteString(kCas, QStringLiteral("PresnostCasu"), IntText(s.PresnostCasu));
  ini.WriteString(kCas, QStringLiteral("Obzor"), IntText(s.Obzor));
  if (s.KazdyKrok || ini.HasKey(kCas, kKazdyKrok)) {
    ini.WriteString(kCas, kKazdyKrok, BoolText(s.KazdyKrok));
  }

  ini.WriteString(kRuzne, QStringLiteral("Vypocet"), BoolText(s.Vypocet));
  ini.WriteString(kRuzne, QStringLiteral("Tisk"), BoolText(s.Tisk));
  ini.WriteString(kRuzne, QStringLiteral("Ohlasovat"), BoolText(s.Ohlasovat));
  ini.WriteString(kRuzne, QStringLiteral("Cas"), BoolText(s.Cas));
  if (!s.Jazyk.isEmpty() || ini.HasKey(kRuzne, kJazyk)) ini.WriteString(kRuzne, kJazyk, s.Jazyk);
  ini.WriteString(kRuzne, QStringLiteral("TrideniSat"), IntText(s.TrideniSat));
  ini.WriteString(kRuzne, QStringLiteral("TrideniPol"), IntText(s.TrideniPol));
  ini.WriteString(kRuzne, QStringLiteral("FontName"), s.TableFont.face);
  ini.WriteString(kRuzne, QStringLiteral("FontSize"), IntText(s.TableFont.points));
  ini.WriteString(kRuzne, QStringLiteral("FontStyle"),
                  IntText((s.TableFont.bold ? 1 : 0) + (s.TableFont.italic ? 2 : 0)));

  // Written only when set, so that a file without it reads as it always did.
  const bool share = s.MinPodil != kMinPodilDefault || ini.HasKey(kDruzice, kMinPodil);
  // No d key of an earlier, longer list may survive.
  ini.EraseSection(kDruzice);
  ini.WriteString(kDruzice, QStringLiteral("Soubor"), elementFile);
  if (!s.Zdroj.isEmpty()) ini.WriteString(kDruzice, QStringLiteral("Zdroj"), s.Zdroj);
  if (share) ini.WriteString(kDruzice, kMinPodil, IntText(s.MinPodil));
  ini.WriteString(kDruzice, QStringLiteral("Pocet"), QString::number(s.Druzice.size()));
  // The section was just erased, so every d key is new.
  for (qsizetype i = 0; i < s.Druzice.size(); ++i) {
    ini.AppendKey(kDruzice, QStringLiteral("d%1").arg(i + 1), s.Druzice.at(i));
  }

  ini.WriteString(kTisk, QStringLiteral("Soubor"), outputFile);
  if (s.NastaveniSirka > 0 && s.NastaveniVyska > 0) {
    ini.WriteString(kOkna, QStringLiteral("NastaveniSirka"), IntText(s.NastaveniSirka));
    ini.WriteString(kOkna, QStringLiteral("NastaveniVyska"), IntText(s.NastaveniVyska));
  }

  WriteDownlink(ini, s.DownlinkMHz);
  WriteLinks(ini, s.Kmitocty);
  WriteStation(ini, s.Stanice);
  WriteAlarms(ini, s.Alarmy);
  WritePlaces(ini, s.Mista);
}

// A first start outside a portable copy: the defaults, reading the installed sample.
// A failure shows nothing here; the first save reports it.
void CreateDefaultSettings(const QString& path) {
  TSatSettings defaults;
  const QString sample = platform::FindDataFile(defaults.Soubor);
  if (QFileInfo::exists(sample)) defaults.Soubor = sample;
  SelectEverySatellite(defaults, defaults.Soubor);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
  IniFile ini;
  WriteRecord(ini, path, defaults);
  WriteIniText(ini, path);
}

QString SettingsFolder() {
  return platform::SettingsFolder(QCoreApplication::applicationDirPath(),
                                  platform::ProgramFolder());
}

}  // namespace

QString SettingsFileLocation() {
  return QDir(SettingsFolder()).filePath(QStringLiteral("Sat.ini"));
}

QString SettingsFilePath() {
  const QString path = SettingsFileLocation();
  // A portable copy starts from the defaults in memory; the user's folder gets them written.
  if (SettingsFolder() != platform::UserConfigFolder()) return path;
  if (!QFileInfo::exists(path)) CreateDefaultSettings(path);
  return path;
}

void SelectEverySatellite(TSatSettings& settings, const QString& elementFile) {
  settings.Druzice = EverySatelliteOf(elementFile);
}

QString FileBesideSettings(const QString& settingsPath, const QString& name) {
  if (name.isEmpty()) return name;
  return QDir::cleanPath(QFileInfo(settingsPath).absoluteDir().absoluteFilePath(name));
}

bool SaveSettings(const QString& path, const TSatSettings& settings) {
  return UpdateIni(path, [&](IniFile& ini) { WriteRecord(ini, path, settings); });
}

bool SaveDownlink(const QString& path, double megahertz) {
  return UpdateIni(path, [&](IniFile& ini) { WriteDownlink(ini, megahertz); });
}

bool SaveElementFile(const QString& path, const QString& elementFile) {
  return UpdateIni(path, [&](IniFile& ini) {
    ini.WriteString(kDruzice, QStringLiteral("Soubor"), elementFile);
  });
}

bool SaveLinkFrequencies(const QString& path, const QString& name, const LinkFrequencies& links) {
  return UpdateIni(path, [&](IniFile& ini) { ini.WriteString(kKmitocty, name, LinkText(links)); });
}

bool SaveObserver(const QString& path, const TSatSettings& settings) {
  return UpdateIni(path, [&](IniFile& ini) {
    WriteObserver(ini, settings);
    ini.WriteString(kCas, QStringLiteral("Obzor"), IntText(settings.Obzor));
  });
}

bool SaveTrayChoice(const QString& path, std::int32_t lista) {
  return UpdateIni(path, [&](IniFile& ini) {
    ini.WriteString(kAlarmy, QStringLiteral("Lista"), IntText(lista));
  });
}
