// The search for one satellite's passes: sampling, bisection of the horizon crossings and the
// golden-section search of the culmination, over one model object and one run's frame.
#pragma once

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

  // The instant of the highest elevation in [tMax - step, tMax + step], by golden sections
  // down to 1e-6 day.
  double Culmination(double tMax, double step);

  // Scans the frame's interval.
  TScanOutcome Scan();

  TSatelliteScan& Result() { return result_; }

 private:
  enum class TPassEnd { Set, CutAtLimit, NotPropagated };

  TPassEnd SearchPass(double& t, double setLimit);
  TScanOutcome SampleNeverSetting(const TLookAngles& atStart, double t);
  void AddPass(TPassRecord pass);
  void AddMessage(const QString& text);
  TPassRecord NewRecord() const;
  TObserverState ObserverAt(double t) const;
  void NoteNotPropagated(double t);

  const TRunFrame& frame_;
  const TSatModel& model_;
  // The visible part of a pass is sampled on a model of its own: the scan's model moves its
  // deep-space caches with every propagation, and the table must not depend on visibility.
  const TSatModel visibilityModel_;
  const QString entry_;
  const TInterruptPoll interrupted_;
  TSatelliteScan result_;
};
