#include "vypocet/PassTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mat/Sections.h"
#include "orbit/Sun.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kVisibilityStepDays = 5 / kSecondsPerDay;
// A visible part shorter than this is a glint at a boundary, not a pass anyone can watch; the
// sampling above could not tell it from a boundary's rounding either.
constexpr double kShortestVisibleDays = 10 / kSecondsPerDay;
constexpr double kBoundaryToleranceDays = 0.05 / kSecondsPerDay;
constexpr double kGoldenToleranceDays = 0.05 / kSecondsPerDay;
constexpr double kEndSlackDays = 0.001 / kSecondsPerDay;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double ElevationAt(const TSatModel& model, const TObserverSite& site, double julian) {
  TSatVector position, velocity;
  model.PropagateKm(julian, position, velocity);
  TLookAngles look;
  LookAngles(position, velocity, site, julian, look);
  return look.Elevation;
}

bool VisibleAt(const TSatModel& model, const TObserverSite& site, double horizonAngle,
               double julian) {
  return IsVisible(TrackSampleAt(model, site, julian, 0), horizonAngle);
}

// visibleEnd is visible and otherEnd is not; narrows the pair and answers the visible end, so that
// the visible part's ends are themselves visible instants.
double VisibleBoundary(const TSatModel& model, const TObserverSite& site, double horizonAngle,
                       double visibleEnd, double otherEnd) {
  return Halve(visibleEnd, otherEnd, kBoundaryToleranceDays,
               [&](double middle) { return VisibleAt(model, site, horizonAngle, middle); })
      .a;
}

// The highest elevation in [a, b]; a pass rises to one culmination and sets.
double HighestElevation(const TSatModel& model, const TObserverSite& site, double a, double b) {
  const TGoldenSections last = GoldenSections(
      a, b, kGoldenToleranceDays, [&](double t) { return ElevationAt(model, site, t); });
  return std::max(last.fc, last.fd);
}

}  // namespace

double DopplerShiftHz(double frequencyHz, double rangeRateKmS) {
  return -frequencyHz * rangeRateKmS / kSpeedOfLightKmS;
}

TTrackSample TrackSampleAt(const TSatModel& model, const TObserverSite& site, double julian,
                           double frequencyHz) {
  TTrackSample sample;
  sample.julian = julian;
  const TSunPosition sun = SunPosition(julian);
  TLookAngles look;
  LookAngles(SunPositionKm(sun), TSatVector{}, site, julian, look);
  sample.sunElevation = look.Elevation;

  TSatVector position, velocity;
  model.PropagateKm(julian, position, velocity);
  if (!std::isfinite(position.x) || !std::isfinite(velocity.x)) {
    sample.azimuth = sample.elevation = sample.rangeKm = kNaN;
    sample.rangeRateKmS = sample.dopplerHz = kNaN;
    return sample;
  }
  LookAngles(position, velocity, site, julian, look);
  sample.azimuth = look.Azimuth;
  sample.elevation = look.Elevation;
  sample.rangeKm = look.Range;
  sample.rangeRateKmS = look.RangeRate;
  sample.dopplerHz = DopplerShiftHz(frequencyHz, look.RangeRate);
  sample.sunlit = Illumination(position, sun) != TIllumination::Umbra;
  return sample;
}

std::vector<TTrackSample> SampleTrack(const TSatModel& model, const TObserverSite& site,
                                      double start, double end, double stepSeconds,
                                      double frequencyHz) {
  std::vector<TTrackSample> samples;
  if (!(stepSeconds > 0) || !(end >= start)) return samples;
  const double stepDays = stepSeconds / kSecondsPerDay;
  // A Julian date holds time to some 40 microseconds: a step landing within a millisecond of the
  // end counts as landing on it.
  const auto count =
      static_cast<long long>(std::floor((end - start + kEndSlackDays) / stepDays)) + 1;
  samples.reserve(static_cast<std::size_t>(count));
  for (long long k = 0; k < count; ++k) {
    samples.push_back(TrackSampleAt(model, site, start + double(k) * stepDays, frequencyHz));
  }
  return samples;
}

bool IsVisible(const TTrackSample& sample, double horizonAngle) {
  return sample.sunlit && sample.elevation > horizonAngle &&
         sample.sunElevation < kDarkSkySunElevation;
}

constexpr long long kMostSamples = 100000;

TPassVisibility PassVisibility(const TSatModel& model, const TObserverSite& site,
                               double horizonAngle, double begin, double end) {
  TPassVisibility result;
  if (!(end >= begin)) return result;
  // A satellite that stays up for years is sampled more coarsely than a pass, not without end.
  const auto intervals = std::clamp(
      static_cast<long long>(std::ceil((end - begin) / kVisibilityStepDays)), 1LL, kMostSamples);
  auto instant = [&](long long k) {
    return k == intervals ? end : begin + (end - begin) * double(k) / double(intervals);
  };

  long long first = -1;
  long long last = -1;
  double sampledHighest = -std::numeric_limits<double>::infinity();
  for (long long k = 0; k <= intervals; ++k) {
    const TTrackSample sample = TrackSampleAt(model, site, instant(k), 0);
    if (!IsVisible(sample, horizonAngle)) continue;
    if (first < 0) first = k;
    last = k;
    sampledHighest = std::max(sampledHighest, sample.elevation);
  }
  if (first < 0) return result;

  result.visible = true;
  result.start =
      first == 0 ? begin
                 : VisibleBoundary(model, site, horizonAngle, instant(first), instant(first - 1));
  result.end = last == intervals
                   ? end
                   : VisibleBoundary(model, site, horizonAngle, instant(last), instant(last + 1));
  if (result.end - result.start < kShortestVisibleDays) return TPassVisibility{};
  result.maxElevation = std::max({sampledHighest, ElevationAt(model, site, result.start),
                                  ElevationAt(model, site, result.end),
                                  HighestElevation(model, site, result.start, result.end)});
  return result;
}

void FillVisibility(const TSatModel& model, const TObserverSite& site, double horizonAngle,
                    double intervalEnd, TPassRecord& record) {
  record.visibility =
      record.neverSets ? PassVisibility(model, site, horizonAngle, record.rangeStart, intervalEnd)
                       : PassVisibility(model, site, horizonAngle, record.rise, record.set);
}
