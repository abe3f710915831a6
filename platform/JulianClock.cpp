#include "platform/JulianClock.h"

#include "platform/Platform.h"

namespace platform {

double UtcJulianNow() {
  constexpr double kMsPerDay = 86400000.0;
  const QDateTime utc = CurrentClock().UtcNow();
  return kUnixEpochJulian + static_cast<double>(utc.toMSecsSinceEpoch()) / kMsPerDay;
}

}  // namespace platform
