// The observer's states at the instants of a scan, computed once and then read by every
// satellite's scan, on any number of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "orbit/SatOrbit.h"

class TObserverStates {
 public:
  // The instants start, start + step, start + 2 step, ..., each the one before plus step (as a
  // scan steps), up to the first after end, and no more than maxInstants of them. A step that is
  // not positive and finite gives start alone. betweenPieces, when given, is called after every
  // kInstantsPerPiece instants: a window that waits for a long table lets its messages through.
  TObserverStates(const TObserverSite& site, double start, double step, double end,
                  std::size_t maxInstants = kDefaultMaxInstants,
                  const std::function<void()>& betweenPieces = {});

  // The state at julian: looked up when julian is one of the instants exactly, computed
  // otherwise; the same either way.
  TObserverState At(double julian) const;

  std::size_t Count() const { return instants_.size(); }

  // 24 bytes an instant: 12 MB at most.
  static constexpr std::size_t kDefaultMaxInstants = std::size_t{1} << 19;
  // About a millisecond of work, and a few dozen under the sanitizers.
  static constexpr std::size_t kInstantsPerPiece = 4096;

 private:
  struct Instant {
    double julian;
    double sine;
    double cosine;
  };

  TSiteConstants site_;
  double start_;
  double perStep_;  // 1 / step, to find the nearest instant
  std::vector<Instant> instants_;
};
