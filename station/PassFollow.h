// Following one pass: for any instant, where the satellite is, where the rotator is to point
// and what the radio's dials are to read, from the same model and observer as the pass
// window's track. The rotator's plan is made once, from the whole pass, when this is made.
#pragma once

#include <optional>

#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "settings/SatSettings.h"
#include "station/RotatorPlan.h"
#include "vypocet/PassRecord.h"

enum class FollowPhase {
  Waiting,      // more than the pre-positioning lead before the rise
  PrePosition,  // the antenna waits at the rise azimuth
  Tracking,     // between the rise and the set
  After,        // the satellite has set
};

struct FollowPoint {
  double julian = 0;  // UT
  FollowPhase phase = FollowPhase::Waiting;
  double azimuth = 0;       // degrees, [0, 360): the satellite's, as the track gives it
  double elevation = 0;     // degrees
  double rangeRateKmS = 0;  // positive while the satellite recedes
  // Where the rotator is to point: nothing while waiting, and after the set when it stays.
  std::optional<RotatorTarget> target;
  double downlinkHz = 0;  // received dial, f (1 - rdot/c); 0 without a downlink
  double uplinkHz = 0;    // transmitted dial, f / (1 - rdot/c); 0 without an uplink
};

// The dials for a range rate (km/s, positive receding); 0 stays 0.
double DownlinkDialHz(double frequencyHz, double rangeRateKmS);
double UplinkDialHz(double frequencyHz, double rangeRateKmS);

class PassFollow {
 public:
  // The plan's track is sampled every second of the pass from its rise to its set.
  PassFollow(const TPassRecord& pass, TSatModel model, const TObserverSite& site,
             const TStanice& station, double downlinkHz, double uplinkHz);

  const TPassRecord& Pass() const { return pass_; }
  const RotatorPlan& Plan() const { return plan_; }
  const TStanice& Station() const { return station_; }
  double DownlinkHz() const { return downlinkHz_; }
  double UplinkHz() const { return uplinkHz_; }
  // Where pre-positioning starts: Predstih seconds before the rise (Julian date, UT).
  double PrePositionStart() const;

  FollowPoint At(double julian) const;

 private:
  TPassRecord pass_;
  TSatModel model_;
  TObserverSite site_;
  TStanice station_;
  double downlinkHz_;
  double uplinkHz_;
  RotatorPlan plan_;
};
