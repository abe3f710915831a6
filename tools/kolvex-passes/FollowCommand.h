// kolvex-passes --follow: waits for the next pass of one satellite, works it with the rotator
// and the radio named on the command line, parks, and ends. One CSV line a second of the clock
// from the pre-positioning (or now, in a pass) to the park; messages go to the terminal host.
#pragma once

#include <QString>
#include <cstdio>
#include <optional>

#include "settings/SatSettings.h"
#include "tools/kolvex-passes/TerminalHost.h"

struct DaemonAddress {
  QString host;
  quint16 port = 0;
};

// "HOST:PORT", the port 1..65535; nothing for any other text.
std::optional<DaemonAddress> ReadDaemonAddress(const QString& text);

struct FollowRequest {
  QString name;  // the satellite, as --sat names one
  std::optional<DaemonAddress> rotctld;
  std::optional<DaemonAddress> rigctld;
  double downlinkHz = 0;  // 0: none
  double uplinkHz = 0;
};

// The CSV header of the lines.
inline constexpr char kFollowHeader[] =
    "time,azimuth,elevation,target_azimuth,target_elevation,rotator_azimuth,rotator_elevation,"
    "downlink_hz,uplink_hz";

// Finds the next pass after the clock's now (settings give the observer and the interval to
// search) and works it, then waits (at most a minute of the clock) for the rotator to report the
// park. Exit status: 0 worked, 1 no pass, or a named daemon never reached or refused everything.
int RunFollow(const FollowRequest& request, const TSatSettings& settings, TerminalHost& host,
              std::FILE* out);
