// Sorting 100,000 pass lines as a run leaves them: grouped by satellite in the order of
// the selection, each satellite's passes by time; then sorted for display.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "vypocet/TableSort.h"

namespace {

QString Key(double jd) {
  return QString::number(jd, 'f', 7).rightJustified(20, u' ');
}

QStringList RunLikeLines(int satellites, int passesEach) {
  std::mt19937 random(7);
  std::vector<int> order(satellites);
  for (int k = 0; k < satellites; ++k) order[k] = k;
  std::shuffle(order.begin(), order.end(), random);
  std::uniform_real_distribution<double> phase(0, 0.07);
  std::uniform_int_distribution<int> elevation(5, 89);
  QStringList lines;
  lines.reserve(satellites * passesEach);
  for (const int s : order) {
    const QString name = QStringLiteral("STARLINK-%1").arg(s).leftJustified(20, u' ');
    double rise = 2461191.9 + phase(random);
    for (int p = 0; p < passesEach; ++p) {
      const QString visible =
          (name +
           QStringLiteral(" 31.05.  13:07:17  233   13:15:49  216    ").leftJustified(42, u' ') +
           QString::number(elevation(random)).rightJustified(2) + QStringLiteral("     299    "))
              .leftJustified(76, u' ');
      lines.append(visible + Key(rise) + Key(rise + 0.006));
      rise += 0.0665;
    }
  }
  return lines;
}

void BM_Sort100000Lines(benchmark::State& state) {
  const QStringList lines = RunLikeLines(4000, 25);
  const int trideniSat = int(state.range(0));
  const int trideniPol = int(state.range(1));
  for (auto _ : state) {
    QStringList sorted = lines;
    SortTableLines(sorted, TSortMode::Display, trideniSat, trideniPol);
    benchmark::DoNotOptimize(sorted);
  }
  state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_Sort100000Lines)
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({2, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
