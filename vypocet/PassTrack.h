// What the observer sees of one satellite over time: its look angles, range, range rate and the
// Doppler shift of a downlink, the Sun's elevation and whether the satellite is lit; and the
// visible part of a pass.
//
// "Lit" means outside the umbra: in the penumbra part of the Sun's disc still lights the
// satellite, and observers see it fade there rather than vanish at the umbra's edge, so the
// penumbra counts as lit.
#pragma once

#include <numbers>
#include <vector>

#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "vypocet/PassRecord.h"

inline constexpr double kSpeedOfLightKmS = 299792.458;
// The Sun must be this far below the horizon for the sky to be dark enough (radians, -6 deg).
inline constexpr double kDarkSkySunElevation = -6 * std::numbers::pi / 180;

struct TTrackSample {
  double julian = 0;     // UT
  double azimuth = 0;    // radians, [0, 2*pi) from north through east
  double elevation = 0;  // radians
  double rangeKm = 0;
  double rangeRateKmS = 0;  // positive while the satellite recedes
  double dopplerHz = 0;     // shift of the downlink frequency: received minus transmitted
  bool sunlit = false;      // outside the Earth's umbra
  double sunElevation = 0;  // radians, at the observer
};

// -f * rangeRate / c: positive while the satellite approaches. frequencyHz 0 gives 0.
double DopplerShiftHz(double frequencyHz, double rangeRateKmS);

// One sample at a Julian date (UT). Where the model cannot propagate, the satellite's numbers are
// NaN and sunlit is false.
TTrackSample TrackSampleAt(const TSatModel& model, const TObserverSite& site, double julian,
                           double frequencyHz);

// Samples at start, start + step, ... up to end (included when a step lands on it; instants are
// start + k * step, not accumulated). stepSeconds must be positive; end before start gives none.
std::vector<TTrackSample> SampleTrack(const TSatModel& model, const TObserverSite& site,
                                      double start, double end, double stepSeconds,
                                      double frequencyHz);

// True when an observer can see the satellite at this sample: lit, above horizonAngle (radians),
// and the Sun lower than kDarkSkySunElevation.
bool IsVisible(const TTrackSample& sample, double horizonAngle);

// The visible part of the interval [begin, end] (Julian dates, UT): from the first to the last
// visible instant, each found to about a second, and the highest elevation between them. Not
// visible when no instant of it is (a visible stretch shorter than the sampling step, 5 s, may be
// missed). The same inputs always give the same result.
TPassVisibility PassVisibility(const TSatModel& model, const TObserverSite& site,
                               double horizonAngle, double begin, double end);

// Fills record.visibility: a pass over [rise, set]; a satellite that never sets over
// [rangeStart, intervalEnd].
void FillVisibility(const TSatModel& model, const TObserverSite& site, double horizonAngle,
                    double intervalEnd, TPassRecord& record);
