#include "orbit/ModelState.h"
#include "orbit/SatModel.h"

void PropagateSgp4(const TSatModel& model, double tsince, TSatVector& position,
                   TSatVector& velocity) {
  orbit::PropagateSgp4(model.Internals(), model.Elements(), tsince, position, velocity);
}

void PropagateSdp4(const TSatModel& model, double tsince, TSatVector& position,
                   TSatVector& velocity) {
  orbit::PropagateSdp4(model.Internals(), model.Elements(), tsince, position, velocity);
}

void PropagateSatellite(const TSatModel& model, double julian, TSatVector& position,
                        TSatVector& velocity) {
  model.PropagateAt(julian, position, velocity);
}
