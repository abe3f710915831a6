#include "platform/SimulatedClock.h"

#include <QTimeZone>
#include <cmath>

namespace platform {

SimulatedClock::SimulatedClock(const QDateTime& start, double rate, RealElapsed realElapsed)
    : start_(start.toUTC()), rate_(rate), realElapsed_(std::move(realElapsed)) {
  sinceStart_.start();
  if (!realElapsed_) realElapsed_ = [this] { return sinceStart_.elapsed(); };
}

QDateTime SimulatedClock::UtcNow() const {
  return start_.addMSecs(std::llround(double(realElapsed_()) * rate_));
}

QDateTime SimulatedClock::LocalNow() const {
  return UtcNow().toLocalTime();
}

std::optional<QDateTime> ReadClockTime(const QString& text) {
  QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  if (time.timeSpec() == Qt::LocalTime)
    time = QDateTime(time.date(), time.time(), QTimeZone::utc());
  return time.toUTC();
}

}  // namespace platform
