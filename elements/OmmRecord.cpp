#include "elements/OmmRecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <optional>

namespace elements {
namespace {

constexpr int kFirstEpochYear = 1957;  // two-digit epoch years 57..99 are 19xx, 00..56 20xx
constexpr int kLastEpochYear = 2056;
constexpr qsizetype kLongestQuoted = 40;
constexpr int kMostCatalogueDigits = 9;

struct ValueError {
  QString text;
};

std::optional<double> Real(const QString& text) {
  const QByteArray latin1 = text.trimmed().toLatin1();
  return DecimalReal(std::string_view(latin1.constData(), std::size_t(latin1.size())));
}

// Up to nine decimal digits, nothing else.
std::optional<std::uint32_t> WholeNumber(const QString& text) {
  const QString digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > kMostCatalogueDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// ISO 8601 UTC, calendar date or day of the year, seconds with any fraction, "Z" optional:
// 2026-05-30T15:21:02.666879 or 2026-150T15:21:02.666879.
std::optional<double> DayOfYearWithFraction(const QString& text, int& year) {
  static const QRegularExpression pattern(QStringLiteral(
      R"(^(\d{4})-(?:(\d{2})-(\d{2})|(\d{3}))T(\d{2}):(\d{2}):(\d{2}(?:\.\d+)?)Z?$)"));
  const QRegularExpressionMatch m = pattern.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  year = m.captured(1).toInt();
  int day = 0;
  if (m.hasCaptured(4)) {
    day = m.captured(4).toInt();
    if (day < 1 || day > QDate(year, 12, 31).dayOfYear()) return std::nullopt;
  } else {
    const QDate date(year, m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    day = date.dayOfYear();
  }
  const int hour = m.captured(5).toInt();
  const int minute = m.captured(6).toInt();
  const std::optional<double> second = Real(m.captured(7));
  if (hour > 23 || minute > 59 || !second || *second >= 61) return std::nullopt;
  return day + (hour * 3600.0 + minute * 60.0 + *second) / 86400.0;
}

class RecordReader {
 public:
  RecordReader(const OmmValues& values, const QString& where) : values_(values), where_(where) {}

  // Every required field is there and not blank (AppendOmmRecord made sure).
  QString Text(const QString& field) const { return values_.value(field); }

  double Number(const QString& field) const {
    const QString text = Text(field);
    if (const std::optional<double> value = Real(text)) return *value;
    throw ValueError{
        QCoreApplication::translate("OmmRecord", "v %1 má %2 hodnotu %3, která není číslo")
            .arg(where_, field, Quoted(text))};
  }

  std::uint32_t Whole(const QString& field) const {
    const QString text = Text(field);
    if (const std::optional<std::uint32_t> value = WholeNumber(text)) return *value;
    throw ValueError{
        QCoreApplication::translate(
            "OmmRecord", "v %1 má %2 hodnotu %3, která není celé číslo od 0 do 999999999")
            .arg(where_, field, Quoted(text))};
  }

  // yyddd.dddddddd as a two-line set states its epoch.
  double Epoch() const {
    const QString text = Text(QStringLiteral("EPOCH"));
    int year = 0;
    const std::optional<double> day = DayOfYearWithFraction(text, year);
    if (!day) {
      throw ValueError{
          QCoreApplication::translate("OmmRecord",
                                      "v %1 má EPOCH hodnotu %2, která není datum a čas UTC "
                                      "ve tvaru RRRR-MM-DDThh:mm:ss")
              .arg(where_, Quoted(text))};
    }
    if (year < kFirstEpochYear || year > kLastEpochYear) {
      throw ValueError{
          QCoreApplication::translate("OmmRecord", "v %1 leží EPOCH %2 mimo roky %3 až %4")
              .arg(where_, Quoted(text), QString::number(kFirstEpochYear),
                   QString::number(kLastEpochYear))};
    }
    return (year % 100) * 1000.0 + *day;
  }

  TElementFields Fields() const {
    TElementFields f;
    f.catalogNumber = CatalogNumberDigits(Whole(QStringLiteral("NORAD_CAT_ID")));
    f.epoch = Epoch();
    f.meanMotionDot = Number(QStringLiteral("MEAN_MOTION_DOT"));
    f.meanMotionDdot = Number(QStringLiteral("MEAN_MOTION_DDOT"));
    f.bstar = Number(QStringLiteral("BSTAR"));
    const auto elementSet = values_.constFind(QStringLiteral("ELEMENT_SET_NO"));
    if (elementSet != values_.constEnd() && !elementSet->trimmed().isEmpty()) {
      f.elementNumber = Whole(QStringLiteral("ELEMENT_SET_NO"));
    }
    f.inclinationDeg = Number(QStringLiteral("INCLINATION"));
    f.ascNodeDeg = Number(QStringLiteral("RA_OF_ASC_NODE"));
    f.eccentricity = Number(QStringLiteral("ECCENTRICITY"));
    f.argPerigeeDeg = Number(QStringLiteral("ARG_OF_PERICENTER"));
    f.meanAnomalyDeg = Number(QStringLiteral("MEAN_ANOMALY"));
    f.meanMotionRevPerDay = Number(QStringLiteral("MEAN_MOTION"));
    return f;
  }

 private:
  const OmmValues& values_;
  const QString& where_;
};

}  // namespace

const QStringList& RequiredOmmFields() {
  static const QStringList names = {
      QStringLiteral("OBJECT_NAME"),       QStringLiteral("EPOCH"),
      QStringLiteral("MEAN_MOTION"),       QStringLiteral("ECCENTRICITY"),
      QStringLiteral("INCLINATION"),       QStringLiteral("RA_OF_ASC_NODE"),
      QStringLiteral("ARG_OF_PERICENTER"), QStringLiteral("MEAN_ANOMALY"),
      QStringLiteral("NORAD_CAT_ID"),      QStringLiteral("BSTAR"),
      QStringLiteral("MEAN_MOTION_DOT"),   QStringLiteral("MEAN_MOTION_DDOT")};
  return names;
}

const QStringList& OmmFieldNames() {
  static const QStringList names = RequiredOmmFields() + QStringList{"ELEMENT_SET_NO"};
  return names;
}

bool IsOmmFieldName(QStringView name) {
  for (const QString& known : OmmFieldNames()) {
    if (name == known) return true;
  }
  return false;
}

QString Quoted(const QString& text) {
  QString shown = VisibleText(text);
  if (shown.size() > kLongestQuoted) shown = shown.left(kLongestQuoted) + u'…';
  return u'„' + shown + u'“';
}

bool AppendOmmRecord(const OmmValues& values, const QString& where, TElementFile& file) {
  QStringList missing;
  for (const QString& field : RequiredOmmFields()) {
    const auto found = values.constFind(field);
    const bool blank = found == values.constEnd() || found->trimmed().isEmpty();
    if (found == values.constEnd() || (blank && field != QStringLiteral("OBJECT_NAME"))) {
      missing.append(field);
    }
  }
  if (!missing.isEmpty()) {
    file.error = QCoreApplication::translate("OmmRecord", "v %1 chybí %2")
                     .arg(where, missing.join(QStringLiteral(", ")));
    return false;
  }
  const RecordReader reader(values, where);
  try {
    const QString nameLine = reader.Text(QStringLiteral("OBJECT_NAME"));
    const TElementFields fields = reader.Fields();
    if (!nameLine.isEmpty()) file.listedNames.append(VisibleText(nameLine));
    const QString name = WithoutTrailingBlanks(nameLine);
    if (name.isEmpty()) return true;
    TElementRecord record{VisibleText(name), {}};
    MakeElements(record.elements, fields);
    file.records.append(record);
    return true;
  } catch (const ValueError& e) {
    file.error = e.text;
    return false;
  }
}

}  // namespace elements
