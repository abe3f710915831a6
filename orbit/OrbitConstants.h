// Internal to orbit/: the constants and the set-up that the near-Earth and the deep-space models
// share, and the last steps of a propagation (long-period terms, Kepler's equation, short-period
// terms, orientation), which both models take alike. Not part of the public face.
#pragma once

#include "orbit/AngleStep.h"
#include "orbit/SatOrbit.h"

namespace orbit {

inline constexpr double kK2 = 0.0005413079;                    // half of J2, earth radii^2
inline constexpr double k1p5K2 = 0.00081196185;                // 1.5 k2
inline constexpr double k0p75K2 = 0.000405980925;              // 0.75 k2
inline constexpr double k2K2 = 0.0010826158;                   // 2 k2
inline constexpr double k3K2 = 0.0016239237;                   // 3 k2
inline constexpr double k1p25K4 = 7.762359375e-7;              // 1.25 k4
inline constexpr double kA30OverK2 = 0.004690140306468832;     // -J3 / k2
inline constexpr double kS = 1.0122292801892716;               // density parameter s, 1 + 78 km
inline constexpr double kPerKm = 0.00015678564345220037;       // earth radii per km
inline constexpr double kSimpleDragLimit = 1.034492841559484;  // perigee radius of 220 km
inline constexpr double kKeplerTolerance = 1e-6;               // radians
inline constexpr int kKeplerPasses = 10;
inline constexpr double kKeplerLargestStep = 0.95;  // radians, one Newton correction at most

// What both models derive alike from one element set: the recovered (Brouwer) mean motion and
// semi-major axis, the drag set-up and the secular rates. Earth radii, minutes, radians.
struct CommonConstants {
  // None: the set can be propagated; until derived, a set-up without value.
  TPropagationError error = TPropagationError::SetUpNotFinite;
  double a0dp = 0;     // recovered semi-major axis a0''
  double n0dp = 0;     // recovered mean motion n0'', rad/min
  double i0 = 0;       // the set's inclination
  double theta = 0;    // cos i0
  double theta2 = 0;   // cos^2 i0
  double sinio = 0;    // sin i0
  double x3thm1 = 0;   // 3 theta^2 - 1
  double x1mth2 = 0;   // 1 - theta^2
  double x7thm1 = 0;   // 7 theta^2 - 1
  double e0sq = 0;     // e0^2
  double beta0sq = 0;  // 1 - e0^2
  double beta0 = 0;
  double perigeeKm = 0;  // height of perigee above the surface
  double s = 0;          // density parameter s, earth radii
  double q = 0;          // (q0 - s)^4, earth radii^4
  double pinvsq = 0;     // 1 / (a0''^2 beta0^4)
  double xi = 0;         // 1 / (a0'' - s)
  double eta = 0;        // a0'' e0 xi
  double psisq = 0;      // |1 - eta^2|
  double c0 = 0;         // q xi^4
  double c0p = 0;        // c0 / psisq^3.5
  double c1 = 0;
  double c2 = 0;
  double c4 = 0;
  double g1 = 0;        // 3 k2 P n0''
  double g2 = 0;        // k2 g1 P
  double g3 = 0;        // 1.25 k4 P^2 n0''
  double mdot = 0;      // secular rate of mean anomaly, rad/min
  double omegadot = 0;  // secular rate of the argument of perigee, rad/min
  double h = 0;         // -g1 theta
  double nodedot = 0;   // secular rate of the node, rad/min
  double kNode = 0;     // drag coefficient of the node, t^2
  double kL = 0;        // drag coefficient of the mean longitude, t^2 (1.5 C1)
  double lL = 0;        // long-period coefficient of the mean longitude
  double ly = 0;        // long-period coefficient of a_y
  double sinw0 = 0;     // sin omega0
  double cosw0 = 0;     // cos omega0
};

// The original (Brouwer) semi-major axis a0'' (earth radii) and mean motion n0'' (rad/min)
// recovered from the stated (Kozai) mean motion n (rad/min), with x3thm1 = 3 cos^2 i0 - 1 and
// beta0sq = 1 - e0^2.
struct BrouwerMotion {
  double a0dp = 0;
  double n0dp = 0;
};
BrouwerMotion RecoverBrouwerMotion(double n, double x3thm1, double beta0sq);

// Derives the common constants from the record. Leaves error set (and the rest undefined) when
// the mean motion is not positive, the eccentricity lies outside [0, 1) or the set-up is not
// finite (eta = 1, for one).
void DeriveCommonConstants(const TSatElements& elements, CommonConstants& c);

// A state has decayed once the drag factor 1 - C1 t (with its higher terms) reaches 0, or the
// eccentricity reaches 1 in magnitude; the models then hand back NaN.
inline bool HasDecayed(double fa, double e) {
  return !(fa > 0) || !(e > -1 && e < 1);
}
// Why HasDecayed held, at a finite time.
TPropagationError DecayError(double fa, double e);

// Writes NaN into x, y and z of both vectors: "cannot be propagated".
void SetCannotPropagate(TSatVector& position, TSatVector& velocity);

// Kepler's equation E - ax sin E + ay cos E = U by Newton's method from E = U, each correction
// bounded to kKeplerLargestStep; on convergence the sine and cosine of the last estimate are
// kept, as the short-period terms use them. Each estimate's sine and cosine step on from the
// last's (AngleStep.h).
struct KeplerSolution {
  double E = 0;  // radians
  double sinE = 0;
  double cosE = 0;
};
KeplerSolution SolveKepler(double U, double ax, double ay);
using KeplerSolver = KeplerSolution (*)(double U, double ax, double ay);

// The mean elements at one time: a semi-major axis (earth radii), e eccentricity, omega argument
// of perigee, L mean longitude, node, incl the inclination of the short-period terms (i0 near
// Earth, the perturbed one in deep space).
struct MeanElements {
  double a = 0;
  double e = 0;
  double omega = 0;
  double L = 0;
  double node = 0;
  double incl = 0;
};

// From the mean elements to position (earth radii) and velocity (earth radii per minute), Kepler's
// equation solved by solve. Writes NaN and answers why when the state cannot be resolved.
TPropagationError PositionFromMeanElements(const CommonConstants& c, const MeanElements& m,
                                           TSatVector& position, TSatVector& velocity,
                                           KeplerSolver solve = SolveKepler);

}  // namespace orbit
