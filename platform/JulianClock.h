// The platform clock's universal time as the calculations count time.
#pragma once

namespace platform {

// 1970 January 1, 0 h UT as a Julian date: where Qt's and the system's clocks count from.
inline constexpr double kUnixEpochJulian = 2440587.5;

// CurrentClock's universal time as a Julian date (UT), to the millisecond: what the pass window
// and the countdown to the next rise measure against.
double UtcJulianNow();

}  // namespace platform
