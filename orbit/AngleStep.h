// Internal to orbit/: the sine and cosine of an angle a small step away from one whose sine and
// cosine are known. Kepler's iteration, the drag terms and the short-period corrections each move
// an angle by a small step; the sum formulas with short series are a fraction of the cost of
// the library's functions, and agree with them to an ulp or two.
#pragma once

#include <cmath>

namespace orbit {

struct SineCosine {
  double sin = 0;
  double cos = 0;
};

inline SineCosine SineCosineOf(double angle) {
  return {std::sin(angle), std::cos(angle)};
}

// Up to this step the series below leave out terms under 1e-19 of the step (sine) and of one
// (versine); larger steps, which only Kepler's iteration takes near e = 1, go to the library.
inline constexpr double kLargestSeriesStep = 1.0 / 64;

// sin and cos of A + step from those of A. The versine (1 - cos) keeps its own digits, so a
// step of an ulp moves the result by an ulp and not by the rounding of cos(step).
inline SineCosine SineCosineAfterStep(const SineCosine& a, double step) {
  double sinStep;
  double versine;
  if (std::fabs(step) <= kLargestSeriesStep) {
    const double z = step * step;
    sinStep = step * (1 - z * (1.0 / 6 - z * (1.0 / 120 - z * (1.0 / 5040))));
    versine = z * (0.5 - z * (1.0 / 24 - z * (1.0 / 720)));
  } else {
    sinStep = std::sin(step);
    versine = 1 - std::cos(step);
  }
  return {a.sin + (a.cos * sinStep - a.sin * versine), a.cos - (a.sin * sinStep + a.cos * versine)};
}

}  // namespace orbit
