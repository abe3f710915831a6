#include "station/RotatorPlan.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400;
// Rounding of a degree's fraction must not make a track that touches a limit cross it.
constexpr double kLimitSlack = 1e-9;

// value within the limits a and b, whichever is the lower: limits given the wrong way round
// must not reach std::clamp, whose bounds in reverse are undefined.
double Within(double value, double a, double b) {
  const auto [low, high] = std::minmax(a, b);
  return std::clamp(value, low, high);
}

double TurnNearest(double azimuth, double reference) {
  return azimuth + 360 * std::round((reference - azimuth) / 360);
}

// Near the zenith the azimuth swings by up to half a turn within a second, and the antenna may
// take the swing either way round; a sudden swing is a step of more than this.
constexpr double kSwingDegrees = 90;

// The track without jumps of a whole turn; each step the shorter way round, or with
// longWayAtSwings, a sudden swing the other way.
std::vector<SkyPoint> Unwound(const std::vector<SkyPoint>& track, bool longWayAtSwings) {
  std::vector<SkyPoint> unwound = track;
  for (std::size_t i = 1; i < unwound.size(); ++i) {
    const double previous = unwound[i - 1].azimuth;
    double azimuth = TurnNearest(unwound[i].azimuth, previous);
    if (longWayAtSwings && std::abs(azimuth - previous) > kSwingDegrees) {
      azimuth += azimuth > previous ? -360 : 360;
    }
    unwound[i].azimuth = azimuth;
  }
  return unwound;
}

bool HasSwing(const std::vector<SkyPoint>& unwound) {
  for (std::size_t i = 1; i < unwound.size(); ++i) {
    if (std::abs(unwound[i].azimuth - unwound[i - 1].azimuth) > kSwingDegrees) return true;
  }
  return false;
}

bool InLimits(double azimuth, const TStanice& s) {
  return azimuth >= s.AzimutMin - kLimitSlack && azimuth <= s.AzimutMax + kLimitSlack;
}

// Seconds of the track whose azimuth + offset lies within the limits.
double SecondsWithin(const std::vector<SkyPoint>& unwound, double offset, const TStanice& s) {
  double seconds = 0;
  for (std::size_t i = 1; i < unwound.size(); ++i) {
    if (InLimits(unwound[i - 1].azimuth + offset, s) && InLimits(unwound[i].azimuth + offset, s)) {
      seconds += (unwound[i].julian - unwound[i - 1].julian) * kSecondsPerDay;
    }
  }
  return seconds;
}

bool Fits(const std::vector<SkyPoint>& unwound, double offset, const TStanice& s) {
  return std::all_of(unwound.begin(), unwound.end(),
                     [&](const SkyPoint& p) { return InLimits(p.azimuth + offset, s); });
}

// Whole turns that bring some of the track within the limits, lowest first; base is added.
std::vector<double> CandidateOffsets(const std::vector<SkyPoint>& unwound, double base,
                                     const TStanice& s) {
  std::vector<double> offsets;
  for (int turns = -3; turns <= 3; ++turns) {
    const double offset = base + 360.0 * turns;
    if (SecondsWithin(unwound, offset, s) > 0 || Fits(unwound, offset, s)) {
      offsets.push_back(offset);
    }
  }
  return offsets;
}

// The fitting offset that keeps the track in the rotator's first turn from its lower limit,
// where a rotator without overlap works; the overlap only when that is not enough.
std::optional<double> FittingOffset(const std::vector<SkyPoint>& unwound, double base,
                                    const TStanice& s, bool& inFirstTurn) {
  const TStanice firstTurn = [&s] {
    TStanice t = s;
    t.AzimutMax = std::min(s.AzimutMax, s.AzimutMin + 360);
    return t;
  }();
  std::optional<double> any;
  for (const double offset : CandidateOffsets(unwound, base, s)) {
    if (Fits(unwound, offset, firstTurn)) {
      inFirstTurn = true;
      return offset;
    }
    if (!any && Fits(unwound, offset, s)) any = offset;
  }
  inFirstTurn = false;
  return any;
}

QString Minutes(double seconds) {
  const long long whole = std::llround(seconds);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void Describe(RotatorPlan& plan) {
  switch (plan.mode) {
    case RotatorMode::WithinLimits:
      plan.text =
          QCoreApplication::translate("RotatorPlan", "Rotátor: přelet je celý v rozsahu azimutu.");
      break;
    case RotatorMode::Overlap:
      plan.text = QCoreApplication::translate(
          "RotatorPlan", "Rotátor: přelet přechází doraz, sleduje se v přesahu azimutu.");
      break;
    case RotatorMode::Flip:
      plan.text = QCoreApplication::translate(
          "RotatorPlan",
          "Rotátor: přelet přechází doraz, sleduje se překlopením (azimut + 180°, "
          "elevace 180° − výška).");
      break;
    case RotatorMode::LongestPart:
      plan.text = QCoreApplication::translate(
                      "RotatorPlan",
                      "Rotátor: přelet přechází doraz azimutu; sleduje se nejdelší část, %1 "
                      "z %2 min, zbytek anténa čeká na dorazu.")
                      .arg(Minutes(plan.trackedSeconds), Minutes(plan.passSeconds));
      break;
  }
}

}  // namespace

namespace {

// Fits the track, unwound either way round at its swings, within the limits at base plus
// whole turns; sets the plan's track and offset when it does.
bool FitEitherWay(const std::vector<SkyPoint>& track, double base, const TStanice& station,
                  RotatorPlan& plan, bool& inFirstTurn) {
  const std::vector<SkyPoint> shortWay = Unwound(track, false);
  std::vector<std::vector<SkyPoint>> ways = {shortWay};
  if (HasSwing(shortWay)) ways.push_back(Unwound(track, true));
  for (const std::vector<SkyPoint>& way : ways) {
    if (const std::optional<double> offset = FittingOffset(way, base, station, inFirstTurn)) {
      plan.unwound = way;
      plan.offset = *offset;
      return true;
    }
  }
  return false;
}

// The side of a limit that follows the satellite longest; the antenna waits at the limit for
// the rest.
void KeepLongestPart(const std::vector<SkyPoint>& track, const TStanice& station,
                     RotatorPlan& plan) {
  plan.unwound = Unwound(track, false);
  plan.trackedSeconds = -1;
  for (const double offset : CandidateOffsets(plan.unwound, 0, station)) {
    const double seconds = SecondsWithin(plan.unwound, offset, station);
    if (seconds > plan.trackedSeconds) {
      plan.trackedSeconds = seconds;
      plan.offset = offset;
    }
  }
  plan.trackedSeconds = std::max(plan.trackedSeconds, 0.0);
}

}  // namespace

RotatorPlan PlanPass(const std::vector<SkyPoint>& track, const TStanice& station) {
  RotatorPlan plan;
  plan.station = station;
  if (!track.empty()) {
    plan.passSeconds = (track.back().julian - track.front().julian) * kSecondsPerDay;
  }
  plan.trackedSeconds = plan.passSeconds;
  bool inFirstTurn = false;
  if (FitEitherWay(track, 0, station, plan, inFirstTurn)) {
    plan.mode = inFirstTurn ? RotatorMode::WithinLimits : RotatorMode::Overlap;
  } else if (station.Flip && station.ElevaceMax >= 180 &&
             FitEitherWay(track, 180, station, plan, inFirstTurn)) {
    plan.flip = true;
    plan.mode = RotatorMode::Flip;
  } else {
    plan.mode = RotatorMode::LongestPart;
    KeepLongestPart(track, station, plan);
  }
  Describe(plan);
  return plan;
}

RotatorTarget TargetFor(const RotatorPlan& plan, const SkyPoint& point) {
  const TStanice& s = plan.station;
  double reference = point.azimuth;
  if (!plan.unwound.empty()) {
    const auto later =
        std::lower_bound(plan.unwound.begin(), plan.unwound.end(), point.julian,
                         [](const SkyPoint& p, double julian) { return p.julian < julian; });
    reference = (later == plan.unwound.end() ? plan.unwound.back() : *later).azimuth;
  }
  const double azimuth = TurnNearest(point.azimuth, reference) + plan.offset;
  const double elevation = plan.flip ? 180 - point.elevation : point.elevation;
  return {Within(azimuth, s.AzimutMin, s.AzimutMax), Within(elevation, s.ElevaceMin, s.ElevaceMax)};
}

RotatorTarget PrePosition(const RotatorPlan& plan) {
  SkyPoint rise = plan.unwound.empty() ? SkyPoint{} : plan.unwound.front();
  rise.elevation = plan.station.ElevaceMin;
  return TargetFor(plan, rise);
}

std::optional<RotatorTarget> ParkPosition(const TStanice& station) {
  if (!station.Parkovat) return std::nullopt;
  return RotatorTarget{Within(station.ParkAzimut, station.AzimutMin, station.AzimutMax),
                       Within(station.ParkElevace, station.ElevaceMin, station.ElevaceMax)};
}

bool TargetDue(const std::optional<SentTarget>& last, const RotatorTarget& target, double julian,
               double toleranceDegrees) {
  if (!last) return true;
  // A thousandth of a second of slack: instants a second apart are not always a whole second
  // apart as Julian dates.
  if ((julian - last->julian) * kSecondsPerDay < 1 - 1e-3) return false;
  return std::abs(target.azimuth - last->target.azimuth) > toleranceDegrees ||
         std::abs(target.elevation - last->target.elevation) > toleranceDegrees;
}
