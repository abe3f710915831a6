// The Czech words for why a satellite's orbit could not be propagated, as the run's messages
// show them beside its name.
#pragma once

#include <QString>

#include "orbit/SatOrbit.h"

// The reason in a few lower-case words ("družice zanikla"); empty for TPropagationError::None.
QString PropagationReason(TPropagationError error);
