#include <cmath>

#include "mat/SatMat.h"
#include "orbit/DeepSpace.h"
#include "orbit/OrbitConstants.h"
#include "orbit/SatOrbit.h"

namespace {

// SDP4's constants, derived from the record that last initialised the model; separate from
// those of the near-Earth model.
orbit::CommonConstants sdp4;

}  // namespace

void PropagateSdp4(TSatElements& elements, double tsince, TSatVector& position,
                   TSatVector& velocity) {
  if (elements.NeedsInit != 0) {
    orbit::DeriveCommonConstants(elements, sdp4);
    elements.NeedsInit = 0;
    // A set whose perigee lies inside the Earth at epoch describes no orbit; its short-period
    // terms would place the satellite anywhere.
    if (sdp4.a0dp * (1 - elements.Eccentricity) < 1) sdp4.usable = false;
    if (sdp4.usable) orbit::DeepInit(sdp4, elements);
  }
  if (!sdp4.usable || !std::isfinite(tsince)) {
    orbit::SetCannotPropagate(position, velocity);
    return;
  }
  const orbit::CommonConstants& c = sdp4;
  const double t = tsince;

  // Secular gravity and drag.
  double xmdf = elements.MeanAnomaly + c.mdot * t;
  double omgadf = elements.ArgPerigee + c.omegadot * t;
  double xnode = elements.AscNode + c.nodedot * t + c.kNode * t * t;
  const double tempa = 1 - c.c1 * t;
  const double tempe = elements.BStar * c.c4 * t;
  const double templ = c.kL * t * t;

  double em = 0;
  double xinc = 0;
  double xn = c.n0dp;
  orbit::DeepSecular(xmdf, omgadf, xnode, em, xinc, xn, t, elements);
  if (!(xn > 0) || orbit::HasDecayed(tempa, em - tempe)) {
    orbit::SetCannotPropagate(position, velocity);
    return;
  }
  const double a = Power(GravityRate / xn, 2.0 / 3.0) * tempa * tempa;
  double e = em - tempe;
  double xmam = xmdf + c.n0dp * templ;

  orbit::DeepPeriodic(e, xinc, omgadf, xnode, xmam, elements, t);
  if (orbit::HasDecayed(tempa, e)) {
    orbit::SetCannotPropagate(position, velocity);
    return;
  }
  const double xl = xmam + omgadf + xnode;
  orbit::PositionFromMeanElements(c, a, e, omgadf, xl, xnode, xinc, position, velocity);
}
