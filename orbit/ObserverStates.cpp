#include "orbit/ObserverStates.h"

#include <cmath>

TObserverStates::TObserverStates(const TObserverSite& site, double start, double step, double end,
                                 std::size_t maxInstants,
                                 const std::function<void()>& betweenPieces)
    : site_(SiteConstantsOf(site)), start_(start), perStep_(1 / step) {
  if (maxInstants == 0 || !std::isfinite(start)) return;
  const bool advances = step > 0 && std::isfinite(step);
  double t = start;
  do {
    const TLocalSidereal sidereal = LocalSiderealAt(site_, t);
    instants_.push_back({t, sidereal.Sine, sidereal.Cosine});
    if (!advances || t > end) break;
    t += step;
    if (betweenPieces && instants_.size() % kInstantsPerPiece == 0) betweenPieces();
  } while (instants_.size() < maxInstants);
}

TObserverState TObserverStates::At(double julian) const {
  // The nearest instant of the table; one that is not julian exactly leaves it to be computed.
  const double position = (julian - start_) * perStep_ + 0.5;
  if (position >= 0 && position < static_cast<double>(instants_.size())) {
    const Instant& instant = instants_[static_cast<std::size_t>(position)];
    if (instant.julian == julian) {
      TLocalSidereal sidereal;
      sidereal.Sine = instant.sine;
      sidereal.Cosine = instant.cosine;
      return ObserverStateOf(site_, sidereal);
    }
  }
  return ObserverStateOf(site_, LocalSiderealAt(site_, julian));
}
