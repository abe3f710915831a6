// The platform clock's universal time as the calculations count time.
#pragma once

namespace platform {

// CurrentClock's universal time as a Julian date (UT), to the millisecond: what the pass window
// and the countdown to the next rise measure against.
double UtcJulianNow();

}  // namespace platform
