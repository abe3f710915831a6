// The two narrowing searches of the program: halving a bracket that holds a change (a rise, a
// set, the edge of visibility) and golden sections of a bracket that holds one maximum (a
// culmination).
#pragma once

#include <cmath>

struct TBracket {
  double a = 0;
  double b = 0;
};

// Halves [a, b] at least once and until it is narrower than tolerance: the middle m replaces a
// when movesA(m) says so, b otherwise. Far enough from the calendar's start, neighbouring
// instants lie further apart than the tolerance; once no instant is left between the ends, the
// halving stops rather than go on for ever.
template <typename MovesA>
TBracket Halve(double a, double b, double tolerance, MovesA movesA) {
  do {
    const double m = (a + b) * 0.5;
    if (m == a || m == b) break;
    if (movesA(m)) {
      a = m;
    } else {
      b = m;
    }
  } while (std::fabs(b - a) >= tolerance);
  return {a, b};
}

struct TGoldenSections {
  TBracket bracket;  // narrower than the tolerance, or as narrow as instants allow
  double fc = 0;     // f at the bracket's two inner points
  double fd = 0;
};

// Golden sections of [a, b], which holds one maximum of f, until the bracket is narrower than
// tolerance (or no instant is left between its points).
template <typename F>
TGoldenSections GoldenSections(double a, double b, double tolerance, F f) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double c = b - ratio * (b - a);
  double d = a + ratio * (b - a);
  double fc = f(c);
  double fd = f(d);
  while (b - a >= tolerance && a < c && c < d && d < b) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  return {{a, b}, fc, fd};
}
