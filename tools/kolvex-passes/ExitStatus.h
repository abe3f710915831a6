// The exit statuses of kolvex-passes, whatever it was asked to do.
#pragma once

inline constexpr int kExitDone = 0;
inline constexpr int kExitRunFailed = 1;  // element file unreadable, satellite missing, ...
inline constexpr int kExitBadOptions = 2;
