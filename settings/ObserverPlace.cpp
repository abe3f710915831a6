#include "settings/ObserverPlace.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// A field is 20° of longitude by 10° of latitude, a square 2° by 1°, a subsquare a 24th of
// a square each way.
constexpr double kFieldLongitude = 20;
constexpr double kFieldLatitude = 10;
constexpr double kSquareLongitude = 2;
constexpr double kSquareLatitude = 1;
constexpr double kSubsquares = 24;

int LetterIndex(QChar c) {
  return c.toUpper().unicode() - u'A';
}

int DigitIndex(QChar c) {
  return c.unicode() - u'0';
}

}  // namespace

std::optional<double> ReadCoordinate(const QString& text, char positive, char negative,
                                     double limit) {
  QString number = text.trimmed();
  double sign = 1;
  bool lettered = false;
  for (const auto& [letter, letterSign] : {std::pair{positive, 1.0}, std::pair{negative, -1.0}}) {
    const QChar upper = QChar::fromLatin1(letter);
    if (number.startsWith(upper, Qt::CaseInsensitive)) {
      number = number.mid(1).trimmed();
    } else if (number.endsWith(upper, Qt::CaseInsensitive)) {
      number.chop(1);
      number = number.trimmed();
    } else {
      continue;
    }
    sign = letterSign;
    lettered = true;
    break;
  }
  if (lettered && (number.startsWith(u'-') || number.startsWith(u'+'))) return std::nullopt;
  number.replace(u',', u'.');
  bool ok = false;
  const double value = number.toDouble(&ok);
  if (!ok || !std::isfinite(value) || std::abs(value) > limit) return std::nullopt;
  return sign * value;
}

std::optional<GeoPosition> LocatorCentre(const QString& locator) {
  static const QRegularExpression form(QStringLiteral("^[A-R]{2}[0-9]{2}([A-X]{2})?$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QString text = locator.trimmed();
  if (!form.match(text).hasMatch()) return std::nullopt;
  double longitude =
      -180 + kFieldLongitude * LetterIndex(text[0]) + kSquareLongitude * DigitIndex(text[2]);
  double latitude =
      -90 + kFieldLatitude * LetterIndex(text[1]) + kSquareLatitude * DigitIndex(text[3]);
  // The centre of the smallest cell given.
  double cellLongitude = kSquareLongitude;
  double cellLatitude = kSquareLatitude;
  if (text.size() == 6) {
    cellLongitude /= kSubsquares;
    cellLatitude /= kSubsquares;
    longitude += cellLongitude * LetterIndex(text[4]);
    latitude += cellLatitude * LetterIndex(text[5]);
  }
  return GeoPosition{latitude + cellLatitude / 2, longitude + cellLongitude / 2};
}
