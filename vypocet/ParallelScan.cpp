#include "vypocet/ParallelScan.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// How long the calling thread waits for a result before it lets messages through again: well
// under the 100 ms in which a window still feels alive.
constexpr std::chrono::milliseconds kMessagePause{20};

TParallelOutcome ScanInTurn(SatHost& host, const TRunFrame& frame,
                            const std::vector<TSatelliteJob>& jobs, const TScanStarter& starter,
                            const TScanReporter& reporter) {
  const TInterruptPoll interrupted = [&host] { return host.InterruptConfirmed(); };
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    starter(i);
    const TSatModel model(jobs[i].elements);
    const TSatelliteScan scan = ScanSatellite(frame, model, jobs[i].entry, interrupted);
    reporter(i, scan);
    if (scan.outcome == TScanOutcome::Interrupted) return {i + 1, true};
  }
  return {jobs.size(), false};
}

// The finished scans, filled by the workers and taken in order by the calling thread.
class TScanResults {
 public:
  explicit TScanResults(std::size_t count) : scans_(count) {}

  void Put(std::size_t i, TSatelliteScan scan) {
    {
      const std::lock_guard lock(mutex_);
      scans_[i] = std::move(scan);
    }
    ready_.notify_all();
  }

  // The scan of satellite i once it is finished; nothing when the pause passed first.
  std::optional<TSatelliteScan> Take(std::size_t i, std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex_);
    if (!ready_.wait_for(lock, pause, [&] { return scans_[i].has_value(); })) return {};
    std::optional<TSatelliteScan> scan = std::move(scans_[i]);
    scans_[i].reset();
    return scan;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::optional<TSatelliteScan>> scans_;
};

}  // namespace

int DefaultRunThreads() {
  return int(std::max(1u, std::thread::hardware_concurrency()));
}

TParallelOutcome ScanSatellites(SatHost& host, const TRunFrame& frame,
                                const std::vector<TSatelliteJob>& jobs, int threads,
                                const TScanStarter& starter, const TScanReporter& reporter) {
  if (threads <= 1 || jobs.size() <= 1) return ScanInTurn(host, frame, jobs, starter, reporter);

  TScanResults results(jobs.size());
  std::atomic<bool> cancel{false};
  std::atomic<std::size_t> next{0};
  const TInterruptPoll cancelled = [&cancel] { return cancel.load(std::memory_order_relaxed); };
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size() && !cancel; i = next++) {
      const TSatModel model(jobs[i].elements);
      results.Put(i, ScanSatellite(frame, model, jobs[i].entry, cancelled));
    }
  };
  const std::size_t workerCount = std::min(jobs.size(), std::size_t(threads));
  std::vector<std::jthread> workers;
  workers.reserve(workerCount);
  for (std::size_t k = 0; k < workerCount; ++k) workers.emplace_back(work);

  TParallelOutcome outcome{jobs.size(), false};
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    starter(i);
    std::optional<TSatelliteScan> scan;
    while (!(scan = results.Take(i, kMessagePause))) {
      host.ProcessMessages();
      if (!cancel && host.InterruptConfirmed()) cancel = true;
    }
    reporter(i, *scan);
    if (!cancel && host.InterruptConfirmed()) cancel = true;
    if (cancel) {
      outcome = {i + 1, true};
      break;
    }
  }
  cancel = true;
  return outcome;
}
