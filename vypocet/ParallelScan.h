// Spreads the scans of a run's satellites over worker threads and hands their results to the
// calling thread in the order of the selection, so that the table is the same whatever the
// number of workers. The calling thread keeps letting messages through and asking the
// interrupt question while it waits.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "vypocet/SatVypocet.h"

// One selected satellite with its element set.
struct TSatelliteJob {
  QString entry;  // the 20-character key that names its lines
  TSatElements elements;
  QString name;  // the element file's whole name line, which may run past the key
};

// The element sets of the selected entries (druzice), from the records as they are now: the last
// record of a name wins. An entry whose key an earlier entry has is the same selection and is
// left out. Entries left without a set are the satellites the records lack, added to missing.
std::vector<TSatelliteJob> SelectedSatellites(const QList<TElementRecord>& records,
                                              const QStringList& druzice, QStringList& missing);

// Called on the calling thread as the run turns to satellite i, and with its finished scan.
using TScanStarter = std::function<void(std::size_t i)>;
using TScanReporter = std::function<void(std::size_t i, const TSatelliteScan& scan)>;

struct TParallelOutcome {
  std::size_t started = 0;  // satellites the run turned to
  bool interrupted = false;
};

// threads 1 or less: every scan on the calling thread, the interrupt question after every step.
TParallelOutcome ScanSatellites(SatHost& host, const TRunFrame& frame,
                                const std::vector<TSatelliteJob>& jobs, int threads,
                                const TScanStarter& starter, const TScanReporter& reporter);
