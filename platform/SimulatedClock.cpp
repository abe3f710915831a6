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

std::optional<IsoDateTime> ReadIsoDateTime(const QString& text) {
  const QString trimmed = text.trimmed();
  const QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  if (time.timeSpec() != Qt::LocalTime) return IsoDateTime{time.toUTC(), true};
  // Read again as universal: read as the computer's local time, one its clocks skip would move.
  return IsoDateTime{QDateTime::fromString(trimmed + u'Z', Qt::ISODateWithMs), false};
}

std::optional<QDateTime> ReadClockTime(const QString& text) {
  const std::optional<IsoDateTime> time = ReadIsoDateTime(text);
  if (!time) return std::nullopt;
  return time->fields;
}

}  // namespace platform
