// The next pass of one satellite from an instant on, found by the run's own scan: what the map
// shows for the satellite clicked, and the pass that following goes on to after a set.
#pragma once

#include <QString>
#include <optional>

#include "orbit/SatModel.h"
#include "vypocet/PassRecord.h"
#include "vypocet/SatVypocet.h"

// The first pass found from `from` (Julian date, UT) to `days` later, one in progress at `from`
// included, seen from frame's observer above its horizon with frame's scan step; nothing when no
// pass comes in that time or the step does not advance.
std::optional<TPassRecord> NextPass(const TRunFrame& frame, const TSatModel& model,
                                    const QString& name, double from, double days);
