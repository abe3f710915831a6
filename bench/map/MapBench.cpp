// The world map with the 10,395 satellites of starlink.tle: opening the window (reading the
// file, making the models; the first points follow in the next turn of the event loop), the points
// under every satellite at one instant, one whole frame (those points and the drawing, names off
// and on), and the background with day and night that is redrawn when the terminator has moved by a
// pixel, with the pictures and with coastlines. The window's thread does all of it; each must stay
// well under 100 ms. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "elements/ElementFile.h"
#include "map/GroundPoints.h"
#include "settings/SatSettings.h"
#include "ui/MapWindow.h"
#include "ui/WorldMap.h"

namespace {

const QString kStarlink = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");
constexpr double kJulian = 2461191.5 + 11.0 / 24;  // 31.5.2026 12:00 in zone 1
constexpr int kWidth = 1280;
constexpr int kHeight = 640;

TSatSettings StarlinkSettings() {
  TSatSettings settings;
  settings.Soubor = kStarlink;
  for (const TElementRecord& record : ReadElementFile(kStarlink).records) {
    settings.Druzice.append(record.name);
  }
  return settings;
}

// The window over the whole catalogue, its map kWidth x kHeight.
std::unique_ptr<MapWindow> StarlinkMap(const QString& pictures) {
  auto window = std::make_unique<MapWindow>(StarlinkSettings(), pictures);
  window->Map()->setFixedSize(kWidth, kHeight);
  window->ShowNow();
  window->adjustSize();
  return window;
}

void BM_MapOpen(benchmark::State& state) {
  const TSatSettings settings = StarlinkSettings();
  for (auto _ : state) {
    MapWindow window(settings, QString());
    benchmark::DoNotOptimize(window.Map()->Points().data());
  }
  state.counters["satellites"] = double(settings.Druzice.size());
}
BENCHMARK(BM_MapOpen)->Unit(benchmark::kMillisecond);

void BM_MapPositions(benchmark::State& state) {
  const std::unique_ptr<MapWindow> window = StarlinkMap(QString());
  double julian = kJulian;
  for (auto _ : state) {
    window->Map()->ShowAt(julian += 1.0 / 86400);
    benchmark::DoNotOptimize(window->Map()->Points().data());
  }
  state.counters["satellites"] = double(window->Map()->Points().size());
}
BENCHMARK(BM_MapPositions)->Unit(benchmark::kMillisecond);

// A second of the map: the points moved and the whole map drawn, the background as a moving map
// finds it (drawn once before).
void BM_MapFrame(benchmark::State& state) {
  const std::unique_ptr<MapWindow> window = StarlinkMap(QString());
  WorldMap& map = *window->Map();
  map.SetShowNames(state.range(0) != 0);
  map.SetHighlighted(0);
  QImage frame(kWidth, kHeight, QImage::Format_RGB32);
  map.render(&frame);
  double julian = kJulian;
  for (auto _ : state) {
    map.ShowAt(julian += 1.0 / 86400);
    map.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_MapFrame)->ArgName("names")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The land with day and night, as drawn when the terminator has moved by a pixel: pictures
// (argument 1, of the xplanet pictures' size, made here) or coastlines (0).
void BM_MapBackground(benchmark::State& state) {
  QTemporaryDir folder;
  if (state.range(0) != 0) {
    QImage day(2048, 1024, QImage::Format_RGB32);
    day.fill(qRgb(120, 170, 110));
    day.save(folder.filePath(QStringLiteral("earth.jpg")));
    day.fill(qRgb(8, 8, 24));
    day.save(folder.filePath(QStringLiteral("night.jpg")));
  }
  const MapLand land = MapLand::Load(folder.path());
  if (land.HasImages() != (state.range(0) != 0)) state.SkipWithError("the pictures did not load");
  const MapProjection projection(0.3, kWidth, kHeight);
  double julian = kJulian;
  for (auto _ : state) {
    const QImage image = land.Render(projection, SubsolarPoint(julian += 60.0 / 86400));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_MapBackground)->ArgName("pictures")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
