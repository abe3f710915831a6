// "Výpočet" in the main window over the 10,395 satellites of starlink.tle for one day, against
// the same run as kolvex-passes makes it (every core, the table's text alone) and with the
// visible parts the window's green rows need. The arguments are the precision in seconds and,
// for the command's run, whether the visible parts are found. Each reports its wall time (the
// benchmark's) and cpu_s, the processor time of every thread of the process. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "elements/ElementFile.h"
#include "settings/SettingsFile.h"
#include "tools/kolvex-passes/TerminalHost.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"
#include "vypocet/PassTableCommand.h"

namespace {

const QString kStarlink = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");

TSatSettings StarlinkSettings(int precision) {
  TSatSettings settings;
  settings.Soubor = kStarlink;
  settings.PocDen_den = 31;
  settings.PocDen_mesic = 5;
  settings.PocDen_rok = 2026;
  settings.Pochod_hodina = 12;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = 1;
  settings.PresnostCasu = precision;
  settings.Tisk = false;
  settings.Vypocet = false;
  settings.Cas = false;
  for (const TElementRecord& record : ReadElementFile(kStarlink).records) {
    settings.Druzice.append(record.name);
  }
  return settings;
}

// Processor seconds of the whole process, every thread's.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_WindowStarlinkRun(benchmark::State& state) {
  QTemporaryDir folder;
  const QString satIni = folder.filePath(QStringLiteral("Sat.ini"));
  if (!SaveSettings(satIni, StarlinkSettings(int(state.range(0))))) {
    state.SkipWithError("Sat.ini was not written");
    return;
  }
  TSatMainf window(satIni);
  window.show();
  QApplication::processEvents();
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    window.VypocetMIClick();
    cpu += ProcessCpuSeconds() - before;
  }
  if (window.PassTable().Table().Count() == 0) state.SkipWithError("the run found no pass");
  state.counters["lines"] = window.PassTable().Table().Count();
  state.counters["cpu_s"] = cpu / double(state.iterations());
}
BENCHMARK(BM_WindowStarlinkRun)
    ->ArgName("precision")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_CommandStarlinkRun(benchmark::State& state) {
  const TSatSettings settings = StarlinkSettings(int(state.range(0)));
  std::FILE* quiet = std::fopen("/dev/null", "w");
  double cpu = 0;
  long long lines = 0;
  for (auto _ : state) {
    TerminalHost host(quiet, false);
    const double before = ProcessCpuSeconds();
    const TRunResult result =
        ComputePassTable(host, settings, DefaultRunThreads(), state.range(1) != 0);
    cpu += ProcessCpuSeconds() - before;
    lines = result.table.lines.size();
  }
  std::fclose(quiet);
  state.counters["lines"] = double(lines);
  state.counters["cpu_s"] = cpu / double(state.iterations());
}
BENCHMARK(BM_CommandStarlinkRun)
    ->ArgNames({"precision", "visible"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
