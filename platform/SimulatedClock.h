// A clock that starts at a chosen universal time and runs a chosen number of times as fast as
// the real one, so that a pass can be rehearsed in a minute and time-driven behaviour tested
// without waiting for it.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Platform.h"

namespace platform {

class SimulatedClock final : public Clock {
 public:
  // Real milliseconds elapsed since the clock started.
  using RealElapsed = std::function<qint64()>;

  // start: universal time shown at first; rate > 0. Without realElapsed the clock follows the
  // computer's monotonic clock.
  SimulatedClock(const QDateTime& start, double rate, RealElapsed realElapsed = {});
  SimulatedClock(const SimulatedClock&) = delete;
  SimulatedClock& operator=(const SimulatedClock&) = delete;

  QDateTime LocalNow() const override;
  QDateTime UtcNow() const override;
  double Rate() const override { return rate_; }
  bool Simulated() const override { return true; }

 private:
  QDateTime start_;
  double rate_;
  QElapsedTimer sinceStart_;
  RealElapsed realElapsed_;
};

// An ISO 8601 date and time as written: "2026-05-31T12:00:00Z", with milliseconds or an offset
// too, or with none.
struct IsoDateTime {
  // With an offset the instant, in UTC; without one the date and time of day written, held as
  // UTC fields so that no zone's rules shift a time its clocks skip.
  QDateTime fields;
  bool instant = false;  // an offset was given
};
std::optional<IsoDateTime> ReadIsoDateTime(const QString& text);

// ISO 8601 universal time (ReadIsoDateTime); a time without a zone is taken as universal.
// Nothing for any other text.
std::optional<QDateTime> ReadClockTime(const QString& text);

}  // namespace platform
