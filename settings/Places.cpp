#include "settings/Places.h"

#include <QStringList>
#include <cmath>

#include "platform/PrintableText.h"
#include "settings/IniFile.h"
#include "settings/SatSettings.h"

namespace {

const QString kMista = QStringLiteral("Mista");
const QString kPocet = QStringLiteral("Pocet");
constexpr QChar kSeparator = u';';
constexpr int kFields = 6;

// A place's name never holds the separator of its fields.
QString FieldText(const QString& text) {
  QString field = platform::PrintableText(text).trimmed();
  field.replace(kSeparator, u',');
  return field;
}

std::optional<double> Real(const QString& text, double limit) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || std::abs(value) > limit) return std::nullopt;
  return value;
}

std::optional<std::int32_t> Whole(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<TMisto> ReadPlace(const QString& value) {
  const QStringList fields = value.split(kSeparator);
  if (fields.size() != kFields) return std::nullopt;
  const std::optional<double> sirka = Real(fields[1], 90);
  const std::optional<double> delka = Real(fields[2], 180);
  const std::optional<std::int32_t> vyska = Whole(fields[3]);
  const std::optional<std::int32_t> obzor = Whole(fields[5]);
  const QString nazev = FieldText(fields[0]).left(kMistoMaxLength);
  if (nazev.isEmpty() || !sirka || !delka || !vyska || !obzor) return std::nullopt;
  return TMisto{nazev, *sirka, *delka, *vyska, FieldText(fields[4]), *obzor};
}

QString PlaceText(const TMisto& place) {
  return QStringList{FieldText(place.Nazev),
                     QString::number(place.Sirka, 'f', 4),
                     QString::number(place.Delka, 'f', 4),
                     QString::number(place.NadmVyska),
                     FieldText(place.Pasmo),
                     QString::number(place.Obzor)}
      .join(kSeparator);
}

}  // namespace

TMisto CurrentPlace(const TSatSettings& settings) {
  return {settings.Misto,
          settings.SirkaSJ == 1 ? -settings.Sirka : settings.Sirka,
          settings.DelkaVZ == 1 ? -settings.Delka : settings.Delka,
          settings.NadmVyska,
          settings.Pasmo,
          settings.Obzor};
}

void UsePlace(TSatSettings& settings, const TMisto& place) {
  settings.Misto = place.Nazev.left(kMistoMaxLength);
  settings.Sirka = std::abs(place.Sirka);
  settings.SirkaSJ = place.Sirka < 0 ? 1 : 0;
  settings.Delka = std::abs(place.Delka);
  settings.DelkaVZ = place.Delka < 0 ? 1 : 0;
  settings.NadmVyska = place.NadmVyska;
  settings.Pasmo = place.Pasmo;
  settings.Obzor = place.Obzor;
}

std::optional<TMisto> FindPlace(const QList<TMisto>& places, const QString& name) {
  for (const TMisto& place : places) {
    if (place.Nazev.trimmed() == name.trimmed()) return place;
  }
  return std::nullopt;
}

bool UsePlace(TSatSettings& settings, const QString& name) {
  const std::optional<TMisto> place = FindPlace(settings.Mista, name);
  if (place) UsePlace(settings, *place);
  return place.has_value();
}

QList<TMisto> ReadPlaces(const IniFile& ini) {
  QList<TMisto> places;
  bool ok = false;
  const int count = ini.ReadString(kMista, kPocet, QString()).toInt(&ok);
  if (!ok || count <= 0) return places;
  // One pass over the section: a damaged count cannot make it read a key per number.
  for (const auto& [key, value] : ini.KeyValues(kMista)) {
    if (!key.startsWith(u'm', Qt::CaseInsensitive)) continue;
    const int number = key.mid(1).toInt(&ok);
    if (!ok || number < 1 || number > count) continue;
    if (const std::optional<TMisto> place = ReadPlace(value)) places.append(*place);
  }
  return places;
}

void WritePlaces(IniFile& ini, const QList<TMisto>& places) {
  if (places.isEmpty() && !ini.HasKey(kMista, kPocet)) return;
  ini.EraseSection(kMista);
  ini.AppendKey(kMista, kPocet, QString::number(places.size()));
  for (qsizetype i = 0; i < places.size(); ++i) {
    ini.AppendKey(kMista, QStringLiteral("m%1").arg(i + 1), PlaceText(places.at(i)));
  }
}
