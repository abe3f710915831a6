// Typing into the filter above "Družice v souboru" with a Starlink file of 10,395 names
// loaded: the names' matching alone, and the whole keystroke as the user waits for it
// (matching and refilling the list). Run offscreen: QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>

#include "nastaveni/NameFilter.h"
#include "nastaveni/SatNastaveni.h"
#include "settings/SatSettings.h"

namespace {

const QString kStarlink = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");

class NoHost final : public SettingsDialogHost {
 public:
  QFont TableFont() const override { return {}; }
  FontRecord TakeTableFont(const QFont&) override { return {}; }
  void TakeElementFile(const QString&) override {}
  void TakeDialogSize(QSize) override {}
};

TSatSettings StarlinkFile() {
  TSatSettings settings;
  settings.Soubor = kStarlink;
  return settings;
}

QStringList StarlinkNames() {
  NoHost host;
  TSatNastaveniF dialog(host);
  dialog.TransferIn(StarlinkFile());
  QStringList names;
  const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("DruzicevSouboruLB"));
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

void MatchingOnly(benchmark::State& state) {
  NameFilter filter;
  filter.SetNames(StarlinkNames());
  for (auto _ : state) {
    benchmark::DoNotOptimize(filter.Matching(QStringLiteral("starlink-11")));
  }
  state.counters["names"] = double(filter.Names().size());
}
BENCHMARK(MatchingOnly)->Unit(benchmark::kMillisecond);

// Alternates between "s", which every name holds, and nothing: each keystroke then
// refills the list with all 10,395 names, the dearest case.
void Keystroke(benchmark::State& state) {
  NoHost host;
  TSatNastaveniF dialog(host);
  dialog.TransferIn(StarlinkFile());
  dialog.show();
  auto* filter = dialog.findChild<QLineEdit*>(QStringLiteral("FiltrE"));
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("DruzicevSouboruLB"));
  const QString texts[] = {QStringLiteral("s"), QString()};
  int k = 0;
  for (auto _ : state) {
    filter->setText(texts[k++ % 2]);
    QApplication::processEvents();
  }
  state.counters["listed"] = double(list->count());
}
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
