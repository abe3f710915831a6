/*
 * Tells for any instant where the satellite stands, where the rotator is to point and what the
 * dials are to read. The constructor samples the pass once into a rotator plan; At computes the
 * sky position afresh, takes the target from that plan while tracking, and keeps nothing between
 * calls.
 */
#include "station/PassFollow.h"

#include <cmath>

#include "mat/SatMat.h"
#include "vypocet/PassTrack.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kPlanStepSeconds = 1;

SkyPoint SkyPointOf(const TTrackSample& sample) {
  return {sample.julian, sample.azimuth * kDegreesPerRadian, sample.elevation * kDegreesPerRadian};
}

std::vector<SkyPoint> PlanTrack(const TSatModel& model, const TObserverSite& site,
                                const TPassRecord& pass) {
  std::vector<SkyPoint> track;
  for (const TTrackSample& sample :
       SampleTrack(model, site, pass.rise, pass.set, kPlanStepSeconds, 0)) {
    // One azimuth that is not finite would spread through the plan's unwinding to all later
    // samples.
    if (std::isfinite(sample.azimuth)) track.push_back(SkyPointOf(sample));
  }
  return track;
}

}  // namespace

double DownlinkDialHz(double frequencyHz, double rangeRateKmS) {
  return frequencyHz * (1 - rangeRateKmS / kSpeedOfLightKmS);
}

// The inverse of the downlink formula: at 145 900 000 Hz and 7 km/s receding, the downlink dial is
// about 3.4 kHz lower and this one about as much higher.
double UplinkDialHz(double frequencyHz, double rangeRateKmS) {
  return frequencyHz / (1 - rangeRateKmS / kSpeedOfLightKmS);
}

// plan_ is declared last, so the members it reads are ready; it must use model_, as the parameter
// has been moved from.
PassFollow::PassFollow(const TPassRecord& pass, TSatModel model, const TObserverSite& site,
                       const TStanice& station, double downlinkHz, double uplinkHz)
    : pass_(pass),
      model_(std::move(model)),
      site_(site),
      station_(station),
      downlinkHz_(downlinkHz),
      uplinkHz_(uplinkHz),
      plan_(PlanPass(PlanTrack(model_, site_, pass_), station_)) {}

double PassFollow::PrePositionStart() const {
  return pass_.rise - station_.Predstih / kSecondsPerDay;
}

FollowPoint PassFollow::At(double julian) const {
  const TTrackSample sample = TrackSampleAt(model_, site_, julian, 0);
  FollowPoint point;
  point.julian = julian;
  const SkyPoint sky = SkyPointOf(sample);
  point.azimuth = sky.azimuth;
  point.elevation = sky.elevation;
  point.rangeRateKmS = sample.rangeRateKmS;
  point.downlinkHz = DownlinkDialHz(downlinkHz_, sample.rangeRateKmS);
  point.uplinkHz = UplinkDialHz(uplinkHz_, sample.rangeRateKmS);
  if (julian < PrePositionStart()) {
    point.phase = FollowPhase::Waiting;
  } else if (julian < pass_.rise) {
    point.phase = FollowPhase::PrePosition;
    point.target = PrePosition(plan_);
  } else if (julian <= pass_.set) {
    // The instants of the rise and of the set themselves count as tracking.
    point.phase = FollowPhase::Tracking;
    point.target = TargetFor(plan_, sky);
  } else {
    point.phase = FollowPhase::After;
    point.target = ParkPosition(station_);
  }
  return point;
}
