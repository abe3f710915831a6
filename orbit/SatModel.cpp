#include "orbit/SatModel.h"

struct TSatModel::State {
  TSatElements working;
};

TSatModel::TSatModel(const TSatElements& elements)
    : elements_(elements), state_(std::make_unique<State>()) {}
TSatModel::~TSatModel() = default;
TSatModel::TSatModel(TSatModel&&) noexcept = default;
TSatModel& TSatModel::operator=(TSatModel&&) noexcept = default;

void TSatModel::Propagate(double tsince, TSatVector& position, TSatVector& velocity) const {
  state_->working = elements_;
  state_->working.NeedsInit = 1;
  if (elements_.DeepSpace != 0) {
    PropagateSdp4(state_->working, tsince, position, velocity);
  } else {
    PropagateSgp4(state_->working, tsince, position, velocity);
  }
}

void TSatModel::PropagateAt(double julian, TSatVector& position, TSatVector& velocity) const {
  Propagate((julian - elements_.EpochJulian) * 1440, position, velocity);
}

void TSatModel::PropagateKm(double julian, TSatVector& position, TSatVector& velocity) const {
  PropagateAt(julian, position, velocity);
  ScaleToKm(position, velocity);
}
