#include "vypocet/PassLines.h"

#include <cmath>

#include "mat/SatMat.h"

namespace {

// Degrees rounded to whole, right-aligned; a wider value is written whole.
QString Degrees(double radians, int width) {
  // An element set that propagates to nonsense must not turn into a wrong number.
  if (!std::isfinite(radians) || std::fabs(radians) > 1e15) {
    return QString(QLatin1Char('?')).rightJustified(width, QLatin1Char(' '));
  }
  const long long whole = std::llround(RadToDeg(radians));
  return QString::number(whole).rightJustified(width, QLatin1Char(' '));
}

QString Blanks(int count) {
  return QString(count, QLatin1Char(' '));
}

// A Julian date with 7 decimals, right-aligned in 20 characters.
QString Key(double jd) {
  return QString::number(jd, 'f', 7).rightJustified(kKeyLength, QLatin1Char(' '));
}

// The entry's first 20 characters, padded with blanks when it is shorter.
QString NameField(const QString& entry) {
  return entry.leftJustified(20, QLatin1Char(' '), true);
}

QString Latin(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString PassLine(const QString& entry, const TLocalZone& zone, const TPassRecord& pass) {
  // Appended piece by piece to one string, as a table of a hundred thousand lines builds them.
  QString line = NameField(entry);
  line.reserve(kLineLength);
  line += u' ';
  const double rise = pass.rise + zone.OffsetDays(pass.rise);
  line += Latin(JulianToDateText(rise)).chopped(2);
  line += Blanks(2);
  line += Latin(JulianToTimeText(rise));
  line += Blanks(2);
  line += Degrees(pass.azimuthRise, 3);
  line += Blanks(3);
  line += Latin(JulianToTimeText(pass.set + zone.OffsetDays(pass.set)));
  line += Blanks(2);
  line += Degrees(pass.azimuthSet, 3);
  line += Blanks(4);
  line += Degrees(pass.elevationCulmination, 2);
  line += Blanks(5);
  line += Degrees(pass.azimuthCulmination, 3);
  line += Blanks(13);
  line.truncate(kVisibleLength);
  line += Key(pass.rise);
  line += Blanks(10);
  line.truncate(kSetKeyIndex);
  line += Key(pass.set);
  return line;
}

QString NeverSetsLine(const QString& entry, const NeverSetsRange& range, double startInstant) {
  QString line =
      NameField(entry) + QStringLiteral(" Nezapadá el.max. ") + Degrees(range.elevationMax, 2) +
      QStringLiteral("  min. ") + Degrees(range.elevationMin, 3) + QStringLiteral("  az.max. ") +
      Degrees(range.azimuthMax, 3) + QStringLiteral("  min. ") + Degrees(range.azimuthMin, 3);
  const QString key = Key(startInstant - 100);
  return (line + Blanks(33)).left(kVisibleLength) + key + key;
}
