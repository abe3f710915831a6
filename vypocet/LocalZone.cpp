#include "vypocet/LocalZone.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "platform/JulianClock.h"
#include "settings/SatSettings.h"
#include "settings/ZoneNames.h"

namespace {

using platform::kUnixEpochJulian;
constexpr double kSecondsPerDay = 86400.0;

// The instant to the nearest second, as the zone's rules count: an instant computed as a change
// of offset minus an offset lands a rounding error either side of it.
qint64 UnixSeconds(double julian) {
  return std::llround((julian - kUnixEpochJulian) * kSecondsPerDay);
}

}  // namespace

TLocalZone TLocalZone::FixedHours(int hours) {
  TLocalZone zone;
  zone.hours_ = hours;
  return zone;
}

TLocalZone TLocalZone::Named(const QTimeZone& zone) {
  TLocalZone local;
  local.named_ = true;
  local.zone_ = zone;
  return local;
}

QString TLocalZone::Name() const {
  return named_ ? QString::fromUtf8(zone_.id()) : QString();
}

qint64 TLocalZone::OffsetSeconds(double julianUt) const {
  if (!named_) return hours_ * qint64(3600);
  // An instant the calendar cannot hold keeps the offset of nothing rather than a wrong one.
  if (!std::isfinite(julianUt) || std::fabs(julianUt - kUnixEpochJulian) > 3e6) return 0;
  return zone_.offsetFromUtc(
      QDateTime::fromSecsSinceEpoch(UnixSeconds(julianUt), QTimeZone::utc()));
}

double TLocalZone::OffsetDays(double julianUt) const {
  if (!named_) return hours_ / 24.0;
  return OffsetSeconds(julianUt) / kSecondsPerDay;
}

double TLocalZone::UtFromLocal(double localJulian) const {
  if (!named_) return localJulian - OffsetDays(localJulian);
  // Offsets change at most a few times a year: a day either side of the local time gives the
  // offsets before and after any change near it.
  const qint64 before = OffsetSeconds(localJulian - 1);
  const qint64 after = OffsetSeconds(localJulian + 1);
  const double readBefore = localJulian - before / kSecondsPerDay;
  const double readAfter = localJulian - after / kSecondsPerDay;
  const bool beforeHolds = OffsetSeconds(readBefore) == before;
  const bool afterHolds = OffsetSeconds(readAfter) == after;
  if (beforeHolds && afterHolds) return std::min(readBefore, readAfter);
  if (afterHolds) return readAfter;
  return readBefore;
}

QString TLocalZone::OffsetText(qint64 offsetSeconds) {
  const qint64 minutes = std::abs(offsetSeconds) / 60;
  return (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
         QStringLiteral("%1:%2")
             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

TLocalZone LocalZoneOf(const TSatSettings& settings) {
  if (const QString id = ZoneIdFor(settings.Pasmo); !id.isEmpty()) {
    return TLocalZone::Named(QTimeZone(id.toUtf8()));
  }
  return TLocalZone::FixedHours(settings.CasPasmo);
}
