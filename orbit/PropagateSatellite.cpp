#include "orbit/SatOrbit.h"

void PropagateSatellite(TSatElements& elements, double julian, TSatVector& position,
                        TSatVector& velocity) {
  const double tsince = (julian - elements.EpochJulian) * 1440;
  if (elements.DeepSpace != 0) {
    PropagateSdp4(elements, tsince, position, velocity);
  } else {
    PropagateSgp4(elements, tsince, position, velocity);
  }
}
