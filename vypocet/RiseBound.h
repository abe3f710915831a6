// How long a satellite below the horizon must at least take to come above it, from its
// position and velocity at one instant: what lets a scan step over instants at which it
// cannot be up, and leave out the search between two samples that it cannot have risen
// between.
#pragma once

#include "orbit/SatOrbit.h"

// Days around the instant of a state within which the satellite cannot be above the horizon
// angle; 0 where it may be up now or the state gives no bound (an orbit that is not an
// ellipse, a non-finite state).
struct TRiseBound {
  double afterDays = 0;
  double beforeDays = 0;
};

// The bounds seen from one site above one horizon angle (radians). Within windowDays of a
// state's instant (a scan step) a bound is tighter, as the satellite cannot climb far in that
// time.
class TRiseBounds {
 public:
  TRiseBounds(const TObserverSite& site, double horizonAngle, double windowDays);

  // The bound for a satellite whose position (km) and velocity (km/s) are given in the frame of
  // the site's state at the same instant.
  TRiseBound Of(const TSatVector& position, const TSatVector& velocity,
                const TObserverState& observer) const;

 private:
  double sinHorizon_;     // of the horizon angle
  double h_;              // the horizon angle from the geocentric vertical, less a margin
  double cosH_;           // its cosine
  double windowSeconds_;  // windowDays in seconds
  double siteTurn_;       // the most the site's direction from the Earth's centre turns, rad/s
};
