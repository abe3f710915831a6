#include "vypocet/PassExport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <utility>

#include "mat/SatMat.h"
#include "platform/JulianClock.h"

namespace {

using platform::kUnixEpochJulian;
constexpr double kMsPerDay = 86400000.0;
constexpr int kFoldOctets = 75;

const QStringList& PassColumns() {
  static const QStringList columns{QStringLiteral("name"),
                                   QStringLiteral("catalog"),
                                   QStringLiteral("never_sets"),
                                   QStringLiteral("rise"),
                                   QStringLiteral("culmination"),
                                   QStringLiteral("set"),
                                   QStringLiteral("rise_azimuth"),
                                   QStringLiteral("culmination_azimuth"),
                                   QStringLiteral("culmination_elevation"),
                                   QStringLiteral("set_azimuth"),
                                   QStringLiteral("visible"),
                                   QStringLiteral("visible_start"),
                                   QStringLiteral("visible_end"),
                                   QStringLiteral("visible_max_elevation"),
                                   QStringLiteral("elevation_min"),
                                   QStringLiteral("elevation_max"),
                                   QStringLiteral("azimuth_min"),
                                   QStringLiteral("azimuth_max")};
  return columns;
}

// Appended after the universal columns, so that a reader of those finds them where they were.
const QStringList& LocalColumns() {
  static const QStringList columns{QStringLiteral("rise_local"),
                                   QStringLiteral("culmination_local"), QStringLiteral("set_local"),
                                   QStringLiteral("visible_start_local"),
                                   QStringLiteral("visible_end_local")};
  return columns;
}

// Decimals that the quantities mean: the model is good to far less than the digits it gives.
constexpr int kDegreeDecimals = 3;       // 0.001°
constexpr int kKmDecimals = 3;           // 1 m
constexpr int kKmPerSecondDecimals = 5;  // 1 cm/s
constexpr int kHzDecimals = 0;           // 1 Hz

// The value to decimals places; minus zero becomes zero.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale + 0.0;
}

// In the shortest form that reads back to the same number: a rounded value has no more digits.
QString Number(double value) {
  return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest)
                              : QString();
}

double Degrees(double radians) {
  return Rounded(RadToDeg(radians), kDegreeDecimals);
}

// An azimuth stays below 360° when it is rounded up to it.
double AzimuthDegrees(double radians) {
  const double degrees = Degrees(radians);
  return degrees >= 360 ? degrees - 360 : degrees;
}

QString Boolean(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Catalog(const TPassRecord& pass) {
  return pass.catalogNumber.trimmed();
}

// The record's values by column name, as text; absent where the column does not apply.
QJsonObject PassObject(const TPassRecord& pass) {
  QJsonObject o;
  o[QStringLiteral("name")] = pass.name;
  o[QStringLiteral("catalog")] = Catalog(pass);
  o[QStringLiteral("never_sets")] = pass.neverSets;
  if (pass.neverSets) {
    o[QStringLiteral("elevation_min")] = Degrees(pass.range.elevationMin);
    o[QStringLiteral("elevation_max")] = Degrees(pass.range.elevationMax);
    o[QStringLiteral("azimuth_min")] = AzimuthDegrees(pass.range.azimuthMin);
    o[QStringLiteral("azimuth_max")] = AzimuthDegrees(pass.range.azimuthMax);
  } else {
    o[QStringLiteral("rise")] = IsoInstant(pass.rise);
    o[QStringLiteral("culmination")] = IsoInstant(pass.culmination);
    o[QStringLiteral("set")] = IsoInstant(pass.set);
    o[QStringLiteral("rise_azimuth")] = AzimuthDegrees(pass.azimuthRise);
    o[QStringLiteral("culmination_azimuth")] = AzimuthDegrees(pass.azimuthCulmination);
    o[QStringLiteral("culmination_elevation")] = Degrees(pass.elevationCulmination);
    o[QStringLiteral("set_azimuth")] = AzimuthDegrees(pass.azimuthSet);
  }
  const TPassVisibility& v = pass.visibility;
  o[QStringLiteral("visible")] = v.visible;
  o[QStringLiteral("visible_start")] = v.visible ? QJsonValue(IsoInstant(v.start)) : QJsonValue();
  o[QStringLiteral("visible_end")] = v.visible ? QJsonValue(IsoInstant(v.end)) : QJsonValue();
  o[QStringLiteral("visible_max_elevation")] =
      v.visible ? QJsonValue(Degrees(v.maxElevation)) : QJsonValue();
  return o;
}

// Each universal instant of the object again as local time, under its column's _local name.
void AddLocalInstants(QJsonObject& o, const TPassRecord& pass, const TLocalZone& zone) {
  const std::pair<QString, double> instants[] = {
      {QStringLiteral("rise"), pass.rise},
      {QStringLiteral("culmination"), pass.culmination},
      {QStringLiteral("set"), pass.set},
      {QStringLiteral("visible_start"), pass.visibility.start},
      {QStringLiteral("visible_end"), pass.visibility.end}};
  for (const auto& [column, julian] : instants) {
    const QJsonValue universal = o.value(column);
    if (universal.isUndefined()) continue;
    o[column + QStringLiteral("_local")] =
        universal.isNull() ? QJsonValue() : QJsonValue(LocalIsoInstant(julian, zone));
  }
}

QJsonObject PassObject(const TPassRecord& pass, const TLocalZone& zone) {
  QJsonObject o = PassObject(pass);
  if (zone.IsNamed()) AddLocalInstants(o, pass, zone);
  return o;
}

QString CsvCell(const QJsonValue& value) {
  if (value.isBool()) return Boolean(value.toBool());
  if (value.isDouble()) return Number(value.toDouble());
  return value.toString();
}

// RFC 4180: a cell holding a separator, a quote or a line end is quoted, its quotes doubled.
QString CsvQuoted(QString cell) {
  if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') &&
      !cell.contains(u'\r')) {
    return cell;
  }
  cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + cell + u'"';
}

QString CsvRow(const QStringList& cells) {
  QStringList quoted;
  for (const QString& cell : cells) quoted.append(CsvQuoted(cell));
  return quoted.join(u',') + u'\n';
}

// TEXT values of iCalendar escape backslash, semicolon, comma and line ends.
QString IcsText(QString text) {
  text.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
  text.replace(QStringLiteral(";"), QStringLiteral("\\;"));
  text.replace(QStringLiteral(","), QStringLiteral("\\,"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
  text.replace(QStringLiteral("\r"), QStringLiteral("\\n"));
  return text;
}

QString IcsInstant(const QDateTime& instant) {
  return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// The instant to the nearest whole second: iCalendar has no fractions.
QString IcsInstant(double julian) {
  const QDateTime t = JulianToDateTime(julian);
  const qint64 ms = t.toMSecsSinceEpoch();
  const qint64 seconds = ms >= 0 ? (ms + 500) / 1000 : -((-ms + 499) / 1000);
  return IcsInstant(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
}

// One content line, folded into lines of at most 75 octets without splitting a UTF-8 character;
// each continuation begins with a blank.
QByteArray Folded(const QString& line) {
  const QByteArray bytes = line.toUtf8();
  QByteArray out;
  qsizetype from = 0;
  int room = kFoldOctets;
  while (bytes.size() - from > room) {
    qsizetype cut = from + room;
    while ((static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    out += bytes.mid(from, cut - from) + "\r\n ";
    from = cut;
    room = kFoldOctets - 1;
  }
  out += bytes.mid(from) + "\r\n";
  return out;
}

QString TimeOfDay(double julian) {
  return JulianToDateTime(julian).toString(QStringLiteral("HH:mm:ss"));
}

QString Description(const TPassRecord& pass) {
  QStringList lines{
      QCoreApplication::translate("PassExport", "Východ: azimut %1")
          .arg(WholeDegrees(pass.azimuthRise)),
      QCoreApplication::translate("PassExport", "Kulminace: azimut %1, výška %2")
          .arg(WholeDegrees(pass.azimuthCulmination), WholeDegrees(pass.elevationCulmination)),
      QCoreApplication::translate("PassExport", "Západ: azimut %1")
          .arg(WholeDegrees(pass.azimuthSet))};
  const TPassVisibility& v = pass.visibility;
  lines.append(
      v.visible ? QCoreApplication::translate("PassExport", "Viditelný %1–%2 UT, nejvyšší výška %3")
                      .arg(TimeOfDay(v.start), TimeOfDay(v.end), WholeDegrees(v.maxElevation))
                : QCoreApplication::translate("PassExport", "Neviditelný"));
  return lines.join(u'\n');
}

QString Uid(const TPassRecord& pass) {
  const QByteArray key =
      (pass.name + u'\n' + Catalog(pass) + u'\n' + IsoInstant(pass.rise)).toUtf8();
  return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
         QStringLiteral("@kolvex");
}

// A reminder alarmMinutes before the rise; none for 0.
QStringList Alarm(const TPassRecord& pass, int alarmMinutes) {
  if (alarmMinutes <= 0) return {};
  return {QStringLiteral("BEGIN:VALARM"), QStringLiteral("ACTION:DISPLAY"),
          QStringLiteral("DESCRIPTION:") +
              IcsText(QCoreApplication::translate("PassExport", "%1 za %2 min")
                          .arg(pass.name, QString::number(alarmMinutes))),
          QStringLiteral("TRIGGER:-PT%1M").arg(alarmMinutes), QStringLiteral("END:VALARM")};
}

QByteArray Event(const TPassRecord& pass, const QString& stamp, int alarmMinutes) {
  const QStringList lines =
      QStringList{QStringLiteral("BEGIN:VEVENT"),
                  QStringLiteral("UID:") + Uid(pass),
                  QStringLiteral("DTSTAMP:") + stamp,
                  QStringLiteral("DTSTART:") + IcsInstant(pass.rise),
                  QStringLiteral("DTEND:") + IcsInstant(pass.set),
                  QStringLiteral("SUMMARY:") +
                      IcsText(QCoreApplication::translate("PassExport", "%1, max. výška %2")
                                  .arg(pass.name, WholeDegrees(pass.elevationCulmination))),
                  QStringLiteral("DESCRIPTION:") + IcsText(Description(pass)),
                  QStringLiteral("TRANSP:TRANSPARENT")} +
      Alarm(pass, alarmMinutes) + QStringList{QStringLiteral("END:VEVENT")};
  QByteArray out;
  for (const QString& line : lines) out += Folded(line);
  return out;
}

}  // namespace

QString WholeDegrees(double radians) {
  return QString::number(std::lround(RadToDeg(radians))) + QStringLiteral("°");
}

QDateTime JulianToDateTime(double julian) {
  const auto ms = static_cast<qint64>(std::llround((julian - kUnixEpochJulian) * kMsPerDay));
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QString IsoInstant(double julian) {
  return JulianToDateTime(julian).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

QString LocalIsoInstant(double julian, const TLocalZone& zone) {
  return JulianToDateTime(julian)
      .toOffsetFromUtc(int(zone.OffsetSeconds(julian)))
      .toString(Qt::ISODateWithMs);
}

QString PassesCsv(const QList<TPassRecord>& passes, const TLocalZone& zone) {
  const QStringList columns = zone.IsNamed() ? PassColumns() + LocalColumns() : PassColumns();
  QString text = CsvRow(columns);
  for (const TPassRecord& pass : passes) {
    const QJsonObject o = PassObject(pass, zone);
    QStringList cells;
    for (const QString& column : columns) cells.append(CsvCell(o.value(column)));
    text += CsvRow(cells);
  }
  return text;
}

QString PassesJson(const QList<TPassRecord>& passes, const TLocalZone& zone) {
  QJsonArray array;
  for (const TPassRecord& pass : passes) array.append(PassObject(pass, zone));
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QString PassesICalendar(const QList<TPassRecord>& passes, const QDateTime& stamp,
                        int alarmMinutes) {
  QByteArray out = Folded(QStringLiteral("BEGIN:VCALENDAR")) +
                   Folded(QStringLiteral("VERSION:2.0")) +
                   Folded(QStringLiteral("PRODID:-//Kolvex//Kolvex//CS")) +
                   Folded(QStringLiteral("CALSCALE:GREGORIAN"));
  const QString dtstamp = IcsInstant(stamp);
  for (const TPassRecord& pass : passes) {
    if (!pass.neverSets) out += Event(pass, dtstamp, alarmMinutes);
  }
  out += Folded(QStringLiteral("END:VCALENDAR"));
  return QString::fromUtf8(out);
}

QString TrackCsv(const std::vector<TTrackSample>& samples, const TLocalZone& zone) {
  QStringList head{
      QStringLiteral("time"),     QStringLiteral("azimuth"),         QStringLiteral("elevation"),
      QStringLiteral("range_km"), QStringLiteral("range_rate_km_s"), QStringLiteral("doppler_hz"),
      QStringLiteral("sunlit"),   QStringLiteral("sun_elevation")};
  if (zone.IsNamed()) head.append(QStringLiteral("time_local"));
  QString text = CsvRow(head);
  for (const TTrackSample& s : samples) {
    QStringList cells{IsoInstant(s.julian),
                      Number(AzimuthDegrees(s.azimuth)),
                      Number(Degrees(s.elevation)),
                      Number(Rounded(s.rangeKm, kKmDecimals)),
                      Number(Rounded(s.rangeRateKmS, kKmPerSecondDecimals)),
                      Number(Rounded(s.dopplerHz, kHzDecimals)),
                      Boolean(s.sunlit),
                      Number(Degrees(s.sunElevation))};
    if (zone.IsNamed()) cells.append(LocalIsoInstant(s.julian, zone));
    text += CsvRow(cells);
  }
  return text;
}
