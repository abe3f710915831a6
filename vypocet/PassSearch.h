// The search for one satellite's passes: sampling, bisection of the horizon crossings and the
// golden-section search of the culmination, over one model object and one run's frame. Between
// two samples below the horizon it looks for a pass too short to meet a sample, wherever the
// satellite could have risen; near Earth it steps over the samples at which it cannot be up.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "vypocet/RiseBound.h"
#include "vypocet/SatVypocet.h"

class TPassSearch {
 public:
  TPassSearch(const TRunFrame& frame, const TSatModel& model, const QString& entry,
              TInterruptPoll interrupted);

  // Propagates to Julian date t and fills look as seen from the frame's observer; answers the
  // elevation (radians).
  double ElevationAt(TLookAngles& look, double t);
  // The same elevation alone, for the samples that decide nothing else.
  double ElevationAt(double t);

  // The instant between a and b where the elevation crosses the horizon angle: halving to tol,
  // then the straight line through the last two ends. A bracket that does not straddle the
  // horizon reports "Chyba při řešení půlením intervalu" and answers 0.
  double BisectHorizon(double a, double b, double tol);

  // The instant of the highest elevation in [a, b], by golden sections down to 1e-6 day.
  double HighestBetween(double a, double b);

  // Scans the frame's interval.
  TScanOutcome Scan();

  TSatelliteScan& Result() { return result_; }

 private:
  enum class TPassEnd { Set, CutAtLimit, NotPropagated };

  // A scan sample, with the time around it in which the satellite cannot rise when it is not up.
  struct TScanSample {
    double t = 0;
    double elevation = 0;
    TRiseBound clear;
  };

  TScanSample SampleAt(double t);
  // The elevation of one of the last two scan samples when t is its instant exactly.
  std::optional<double> SampledElevation(double t) const;
  TPassEnd SearchPass(double& t, double setLimit);
  // Whether the satellite cannot have been up between two samples at or below the horizon.
  static bool CannotRiseBetween(const TScanSample& a, const TScanSample& b);
  // The pass that rose and set between samples a and b, both at or below the horizon, if its
  // highest point between them is above it.
  std::optional<TPassRecord> PassBetween(const TScanSample& a, const TScanSample& b);
  // Adds such a pass, looked for where the satellite could have risen.
  void LookBetween(const TScanSample& a, const TScanSample& b);
  // Adds a pass that rises after a, the last sample at or before the end, and by the end.
  void LookPastEnd(const TScanSample& a, double next);
  // The scan's next instant after t, past the samples at which the satellite cannot be up.
  double StepOver(const TScanSample& below, double t);
  // Runs search on a model as after conversion, so that no deep-space state of the scan's own
  // model moves and the passes the scan finds do not depend on these searches.
  template <typename Search>
  void OnFreshModel(Search search);
  TScanOutcome SampleNeverSetting(const TLookAngles& atStart, double t);
  void AddPass(TPassRecord pass);
  void AddMessage(const QString& text);
  TPassRecord NewRecord() const;
  TObserverState ObserverAt(double t) const;
  // Where the horizon's crossings are bisected to: a fifth of the scan step.
  double BisectTolerance() const;
  // The latest instant a pass is followed to its set.
  double SetLimit() const;
  void NoteNotPropagated(double t);

  const TRunFrame& frame_;
  const TSatModel* model_;  // the scan's model, or a fresh one while OnFreshModel runs
  // The visible part of a pass is sampled on a model of its own: the scan's model moves its
  // deep-space caches with every propagation, and the table must not depend on visibility.
  const TSatModel visibilityModel_;
  const QString entry_;
  const TInterruptPoll interrupted_;
  const bool stepOver_;  // near Earth a position does not depend on the instants asked before
  const TRiseBounds riseBounds_;
  TScanSample lastSample_;  // the sample that ended the last SearchPass
  // The instants and elevations of the last two scan samples. A crossing of the horizon is
  // bisected between two samples, whose elevations need no second propagation where the scan
  // steps over (near Earth the same instant gives the same state); an instant not yet sampled is
  // NaN, equal to none.
  struct TSampledElevation {
    double t = std::numeric_limits<double>::quiet_NaN();
    double elevation = 0;
  };
  std::array<TSampledElevation, 2> sampled_;
  TSatelliteScan result_;
};
