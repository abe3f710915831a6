// How a rotator works one pass, decided once before the pass from its whole track: the
// azimuth offset that keeps the track within the rotator's limits (its overlap, or flip),
// or the side that keeps the longest tracked part; and when a target is worth sending.
// Pure functions of the track and the station's settings.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "settings/SatSettings.h"

// One instant of a pass as the rotator sees it: degrees, azimuth [0, 360) from north.
struct SkyPoint {
  double julian = 0;  // UT
  double azimuth = 0;
  double elevation = 0;
};

enum class RotatorMode {
  WithinLimits,  // the track stays in the rotator's usual range
  Overlap,       // the track runs on into the range the rotator has beyond one turn
  Flip,          // azimuth + 180, elevation 180 - el
  LongestPart,   // the track crosses a limit: the antenna waits at it for the rest
};

struct RotatorTarget {
  double azimuth = 0;    // degrees, within the limits
  double elevation = 0;  // degrees, within the limits
};

struct RotatorPlan {
  RotatorMode mode = RotatorMode::WithinLimits;
  bool flip = false;
  // The track's azimuth unwound into one continuous run (no jump of 360), at the track's
  // instants; a target's azimuth is the nearest turn of its own to these.
  std::vector<SkyPoint> unwound;
  double offset = 0;  // degrees added to the unwound azimuth (whole turns, plus 180 in flip)
  double trackedSeconds = 0;  // of the pass, the part the antenna follows the satellite
  double passSeconds = 0;
  TStanice station;
  QString text;  // what the window and the terminal say of the choice, Czech
};

// The plan of a pass from its track (samples in time order, above the horizon).
RotatorPlan PlanPass(const std::vector<SkyPoint>& track, const TStanice& station);

// Where the antenna points for the satellite at az/el (degrees) at an instant of the pass:
// the plan's side of the limits, clamped into them.
RotatorTarget TargetFor(const RotatorPlan& plan, const SkyPoint& point);

// Where the antenna waits before the rise: the rise azimuth at the lowest elevation.
RotatorTarget PrePosition(const RotatorPlan& plan);

// The park position within the limits; nothing when the antenna stays after the set.
std::optional<RotatorTarget> ParkPosition(const TStanice& station);

// A target sent at an instant (Julian date, UT).
struct SentTarget {
  RotatorTarget target;
  double julian = 0;
};

// Whether target is to be sent at julian: the first one always; after that only once it moved
// more than the tolerance, and not within a second of the last one sent.
bool TargetDue(const std::optional<SentTarget>& last, const RotatorTarget& target, double julian,
               double toleranceDegrees);
