/*
 * Pairs one element set with the model state derived from it and sends each request to SDP4 or
 * SGP4. The Julian-date forms convert to minutes since the epoch and drop the error code, leaving
 * NaN as the only sign of failure. Propagation is const yet writes through state_: the first call
 * fills in the constants that later calls reuse.
 */
#include "orbit/SatModel.h"

#include "orbit/ModelState.h"

TSatModel::TSatModel(const TSatElements& elements)
    : elements_(elements), state_(std::make_unique<orbit::ModelState>()) {}

TSatModel::~TSatModel() = default;

TSatModel::TSatModel(const TSatModel& other)
    : elements_(other.elements_), state_(std::make_unique<orbit::ModelState>(*other.state_)) {}

TSatModel& TSatModel::operator=(const TSatModel& other) {
  if (this != &other) {
    elements_ = other.elements_;
    state_ = std::make_unique<orbit::ModelState>(*other.state_);
  }
  return *this;
}

// Moving leaves the source with a null state_, so it can only be destroyed or assigned to until it
// holds a model again.
TSatModel::TSatModel(TSatModel&&) noexcept = default;
TSatModel& TSatModel::operator=(TSatModel&&) noexcept = default;

TPropagationError TSatModel::Propagate(double tsince, TSatVector& position,
                                       TSatVector& velocity) const {
  if (elements_.DeepSpace != 0) {
    return orbit::PropagateSdp4(*state_, elements_, tsince, position, velocity);
  }
  return orbit::PropagateSgp4(*state_, elements_, tsince, position, velocity);
}

TPropagation TSatModel::Propagate(double tsince) const {
  TPropagation result;
  result.error = Propagate(tsince, result.position, result.velocity);
  return result;
}

void TSatModel::PropagateAt(double julian, TSatVector& position, TSatVector& velocity) const {
  Propagate(MinutesSinceEpoch(julian), position, velocity);
}

void TSatModel::PropagateKm(double julian, TSatVector& position, TSatVector& velocity) const {
  PropagateAt(julian, position, velocity);
  ScaleToKm(position, velocity);
}

TSatVector TSatModel::PositionKm(double julian) const {
  TSatVector position;
  TSatVector velocity;
  PropagateAt(julian, position, velocity);
  ScalePositionToKm(position);
  return position;
}
