#include "vypocet/NextPass.h"

std::optional<TPassRecord> NextPass(const TRunFrame& frame, const TSatModel& model,
                                    const QString& name, double from, double days) {
  // A step that does not advance (PresnostCasu 0 in a hand-edited Sat.ini) would never end.
  if (!(frame.step > 0)) return std::nullopt;
  TRunFrame searched = frame;
  searched.start = from;
  searched.end = from + days;
  searched.earliest = from - 1;
  searched.ObserverStates.reset();
  const TSatelliteScan scan = ScanSatellite(searched, model, name, [] { return false; });
  for (const TScanItem& item : scan.items) {
    if (item.message.isEmpty()) return item.pass;
  }
  return std::nullopt;
}
