// The calculation run and the pass search: from the settings, the element file and the
// selected satellites to the lines of the pass table. The run reports to a SatHost and
// reads and writes SatSettings (it fills the found entries of Druzice with their
// combined element texts). One run at a time, on the thread of the window.
#pragma once

#include <QString>

#include "orbit/SatOrbit.h"
#include "vypocet/SatHost.h"

// The run's module variables; each run sets them, and they keep their values until the
// next one.
struct TVypocetState {
  TObserverSite ObserverSite;  // radians, km
  double ZoneOffset = 0;       // days: CasPasmo / 24, added for local times
  double HorizonAngle = 0;     // radians: Obzor
  double DataAgeMin = 0;       // days: smallest element-set age (start minus epoch)
  double DataAgeMax = 0;       // days: largest element-set age of the satellites computed
  double DataAgeAverage = 0;   // days: 0 when no satellite was computed
  long long Samples = 0;       // propagations of the last run, for its cost per sample
};
extern TVypocetState SatVypocet;

// How a run ended, for callers that need more than the table (the command-line tool).
enum class TRunOutcome {
  Completed,              // every selected satellite was handled
  SettingsRefused,        // PresnostCasu below 1 or a start month outside 1..12: nothing was done
  ElementFileUnreadable,  // the table was emptied and stays empty
  SatelliteNotFound,      // the satellites from the missing one on were not computed
  Interrupted,            // the user answered Yes to "Přerušit výpočet?"
};

// How the search of one satellite ended.
enum class TScanOutcome {
  Done,
  Interrupted,
  NotPropagated,  // a sample came out non-finite; the lines found before it stay
};

// Sampling step of a satellite that never sets: 1/141 day, about 10 min 13 s.
inline constexpr double kNeverSetsStepDays = 1.0 / 141;

TRunOutcome RunCalculation(SatHost& host);

// Asked after every scan step: when InterruptRequest is set, clears it and asks
// "Přerušit výpočet?"; true for Yes.
bool ConfirmInterrupt(SatHost& host);

// Appends the lines of one satellite between start and end (Julian dates, UT); a pass
// in progress at the start is searched back no further than earliest. step in days.
// entry names the lines (its first 20 characters). A pass is followed to its set no
// further than as long after the end as earliest lies before the start (the interval's
// length, at least a day); a satellite still up there (a drifting geostationary one)
// gets its pass line with the set at that limit.
TScanOutcome ScanSatellite(SatHost& host, TSatElements& elements, const QString& entry,
                           double start, double end, double earliest, double step);

// t enters as the first sample above the horizon (the one before it is not), leaves as
// the first sample below it after the set, and one pass line is appended. A satellite
// still up at setLimit is not followed further: its line then carries the set at the
// last sample, setLimit or just after it. False when a sample was not finite (no line).
bool SearchPass(SatHost& host, double& t, TSatElements& elements, const QString& entry, double step,
                double setLimit);

// Propagates to Julian date t and fills look as seen from SatVypocet.ObserverSite;
// answers the elevation (radians).
double ElevationAt(TSatElements& elements, TLookAngles& look, double t);

// The instant between a and b where the elevation crosses HorizonAngle: halving to tol,
// then the straight line through the last two ends. A bracket that does not straddle
// the horizon shows "Chyba při řešení půlením intervalu" and answers 0.
double BisectHorizon(SatHost& host, TSatElements& elements, TLookAngles& look, double a, double b,
                     double tol);

// Abscissa of the vertex of the parabola through three points; the middle abscissa
// when they lie on one straight line.
double ParabolaVertex(double x1, double x2, double x3, double y1, double y2, double y3);
