// The world map window: grabbed offscreen, it shows the observer's marker and the satellites'
// dots at their projected pixels and the night on the side away from the subsolar point, with
// the day and night pictures (made here, in a folder of the test's) and with the coastlines
// alone; it moves with the platform clock, and a click and a double-click lead to the next pass.
// Amid a catalogue the highlighted satellite and the observer stay on top; the map follows the
// table's current line, and "Mapa" raises the map that is open.
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numbers>

#include "UiTestSupport.h"
#include "map/Footprint.h"
#include "map/GroundPoints.h"
#include "map/Terminator.h"
#include "settings/SatSettings.h"
#include "ui/MapWindow.h"
#include "ui/PassWindow.h"
#include "ui/SatMain.h"
#include "ui/WorldMap.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr int kNear = 2;  // pixels: a mark may be rounded or smoothed this far from its point

// 30.5.2026 12:00 UT, within the stations file's days.
QDateTime Start() {
  return QDateTime(QDate(2026, 5, 30), QTime(12, 0), Qt::UTC);
}

double JulianOf(const QDateTime& utc) {
  return 2440587.5 + double(utc.toMSecsSinceEpoch()) / 86400000.0;
}

int ColourDistance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Whether a pixel within kNear of the point has the colour (to a little smoothing).
bool ColourNear(const QImage& image, const MapPoint& point, QRgb colour) {
  for (int dy = -kNear; dy <= kNear; ++dy) {
    for (int dx = -kNear; dx <= kNear; ++dx) {
      const QPoint p(int(point.x) + dx, int(point.y) + dy);
      if (image.rect().contains(p) && ColourDistance(image.pixel(p), colour) < 60) return true;
    }
  }
  return false;
}

// Whether another satellite's dot lies within a few pixels of satellite i's.
bool SatelliteNear(const WorldMap& map, std::size_t i, const MapPoint& at) {
  const MapProjection projection = map.Projection();
  for (std::size_t j = 0; j < map.Points().size(); ++j) {
    if (j == i || !map.Points()[j].valid) continue;
    const MapPoint p = projection.ToMap(map.Points()[j].point);
    if (std::abs(p.x - at.x) < 5 && std::abs(p.y - at.y) < 5) return true;
  }
  return false;
}

// The mean brightness of an 11 x 11 patch round the point.
double Brightness(const QImage& image, const MapPoint& point) {
  double sum = 0;
  int count = 0;
  for (int dy = -5; dy <= 5; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      const QPoint p(int(point.x) + dx, int(point.y) + dy);
      if (!image.rect().contains(p)) continue;
      sum += qGray(image.pixel(p));
      ++count;
    }
  }
  return sum / count;
}

// Day and night pictures of one colour each, in the xplanet pictures' size.
void WritePictures(const QString& folder) {
  QImage day(2048, 1024, QImage::Format_RGB32);
  day.fill(qRgb(120, 170, 110));
  QImage night(2048, 1024, QImage::Format_RGB32);
  night.fill(qRgb(8, 8, 24));
  QVERIFY(day.save(folder + QStringLiteral("/earth.jpg")));
  QVERIFY(night.save(folder + QStringLiteral("/night.jpg")));
}

// A catalogue's shell round the model's orbit: planes by 360 / planes degrees of node, each
// with perPlane satellites evenly along it, as a constellation flies.
std::vector<MapSatellite> Shell(const TSatModel& model, int planes, int perPlane) {
  std::vector<MapSatellite> shell;
  for (int plane = 0; plane < planes; ++plane) {
    for (int slot = 0; slot < perPlane; ++slot) {
      TSatElements elements = model.Elements();
      elements.AscNode += 2 * std::numbers::pi * plane / planes;
      elements.MeanAnomaly += 2 * std::numbers::pi * (slot + 0.5 * plane) / perPlane;
      shell.push_back({QStringLiteral("SHELL-%1-%2").arg(plane).arg(slot), TSatModel(elements)});
    }
  }
  return shell;
}

// The map of satellites with the one at chosen highlighted, at julian.
QImage Drawn(WorldMap& map, std::vector<MapSatellite> satellites, int chosen, double julian) {
  map.SetSatellites(std::move(satellites));
  map.ShowAt(julian);
  map.SetHighlighted(chosen);
  return map.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TSatSettings MapSettings() {
  TSatSettings settings;
  settings.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/stations.tle");
  settings.Druzice = {QStringLiteral("ISS (ZARYA)"), QStringLiteral("CSS (TIANHE)")};
  return settings;
}

}  // namespace

class MapWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ShowsObserverSatellitesAndNight_data();
  void ShowsObserverSatellitesAndNight();
  void MovesWithThePlatformClock();
  void ClickShowsTheNextPassAndDoubleClickOpensIt();
  void NamesCanBeSwitchedOn();
  void OpensFromTheMainWindowsMenu();
  void ChosenSatelliteAndObserverAreOnTopOfACatalogue();
  void FollowsTheTablesCurrentLine();
  void SecondMapaRaisesTheOpenMap();

 private:
  // The map window over the test's own picture folder, shown and laid out.
  std::unique_ptr<MapWindow> OpenMap(bool pictures);

  FixedClock clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  QTemporaryDir pictures_;
  QTemporaryDir noPictures_;
};

void MapWindowTest::init() {
  clock_.utc = Start();
  clock_.local = Start().toLocalTime();
  clockInstalled_ = std::make_unique<platform::ScopedClock>(clock_);
}

void MapWindowTest::cleanup() {
  clockInstalled_.reset();
}

std::unique_ptr<MapWindow> MapWindowTest::OpenMap(bool pictures) {
  if (pictures && !QFile::exists(pictures_.filePath(QStringLiteral("earth.jpg")))) {
    WritePictures(pictures_.path());
  }
  auto window =
      std::make_unique<MapWindow>(MapSettings(), pictures ? pictures_.path() : noPictures_.path());
  window->resize(1024, 560);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  // The first points come as soon as the window's events are let through.
  QCoreApplication::processEvents();
  if (window->Map()->Points().size() != std::size_t(MapSettings().Druzice.size())) return nullptr;
  return window;
}

void MapWindowTest::ShowsObserverSatellitesAndNight_data() {
  QTest::addColumn<bool>("pictures");
  QTest::newRow("day and night pictures") << true;
  QTest::newRow("coastlines") << false;
}

void MapWindowTest::ShowsObserverSatellitesAndNight() {
  QFETCH(bool, pictures);
  const std::unique_ptr<MapWindow> window = OpenMap(pictures);
  QVERIFY(window);
  WorldMap& map = *window->Map();
  QCOMPARE(map.HasImages(), pictures);
  const QImage image = map.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const MapProjection projection = map.Projection();
  QCOMPARE(image.width(), int(projection.Width()));

  // Trinec, 49.661 N 18.678 E, in the middle of the map centred on it.
  const MapPoint observer = projection.ToMap({49.661 * kDeg, 18.678 * kDeg});
  QVERIFY(std::abs(observer.x - image.width() / 2.0) < 1);
  QVERIFY(ColourNear(image, observer, WorldMap::kObserverColour));

  const double julian = JulianOf(Start());
  QCOMPARE(map.Points().size(), std::size_t(2));
  for (std::size_t i = 0; i < map.Points().size(); ++i) {
    const SubSatellite expected = SubSatellitePoint(map.Satellites()[i].model, julian);
    QVERIFY(expected.valid);
    QCOMPARE(map.Points()[i].point.latitude, expected.point.latitude);
    QCOMPARE(map.Points()[i].point.longitude, expected.point.longitude);
    // The first is highlighted as the window opens.
    QVERIFY2(ColourNear(image, projection.ToMap(expected.point),
                        i == 0 ? WorldMap::kHighlightColour : WorldMap::kSatelliteColour),
             qPrintable(map.Satellites()[i].name));
  }

  // Along the Sun's parallel: lit up to 60 degrees from it, dark from 120 degrees on.
  const GeoPoint sun = SubsolarPoint(julian);
  QVERIFY(ColourNear(image, projection.ToMap(sun), WorldMap::kSunColour));
  for (const double fromSunDeg : {-120.0, 120.0, 180.0}) {
    for (const double litDeg : {-60.0, -30.0, 30.0, 60.0}) {
      const GeoPoint dark{sun.latitude, sun.longitude + fromSunDeg * kDeg};
      const GeoPoint lit{sun.latitude, sun.longitude + litDeg * kDeg};
      QVERIFY(NightShade(SunHeightSine(dark, sun)) == 1);
      QVERIFY2(Brightness(image, projection.ToMap(dark)) <
                   0.75 * Brightness(image, projection.ToMap(lit)),
               qPrintable(QStringLiteral("%1 against %2").arg(fromSunDeg).arg(litDeg)));
    }
  }
}

void MapWindowTest::MovesWithThePlatformClock() {
  const std::unique_ptr<MapWindow> window = OpenMap(false);
  QVERIFY(window);
  const WorldMap& map = *window->Map();
  const GeoPoint before = map.Points()[0].point;
  clock_.utc = Start().addSecs(60);
  window->ShowNow();
  const SubSatellite expected = SubSatellitePoint(map.Satellites()[0].model, JulianOf(clock_.utc));
  QCOMPARE(map.Points()[0].point.latitude, expected.point.latitude);
  QCOMPARE(map.Points()[0].point.longitude, expected.point.longitude);
  // A minute of a low orbit is some 3.8 degrees of arc.
  QVERIFY(std::hypot(expected.point.latitude - before.latitude,
                     (expected.point.longitude - before.longitude) * std::cos(before.latitude)) >
          3 * kDeg);
  QCOMPARE(map.Subsolar().longitude, SubsolarPoint(JulianOf(clock_.utc)).longitude);
}

void MapWindowTest::ClickShowsTheNextPassAndDoubleClickOpensIt() {
  const std::unique_ptr<MapWindow> window = OpenMap(false);
  QVERIFY(window);
  WorldMap& map = *window->Map();
  QCOMPARE(map.Highlighted(), 0);
  const MapPoint css = map.Projection().ToMap(map.Points()[1].point);
  QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(int(css.x), int(css.y)));
  QCOMPARE(map.Highlighted(), 1);
  QVERIFY(window->NextPass());
  const TPassRecord pass = *window->NextPass();
  const double now = JulianOf(Start());
  QVERIFY(pass.set > now);
  QVERIFY(pass.rise < now + MapWindow::kPassSearchDays);
  QVERIFY2(window->PassLabel()->text().startsWith(QStringLiteral("CSS (TIANHE): východ ")),
           qPrintable(window->PassLabel()->text()));

  // The footprint and the track are drawn round the highlighted satellite, no longer round
  // the first.
  const QImage image = map.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QVERIFY(ColourNear(image, css, WorldMap::kHighlightColour));
  QVERIFY(
      ColourNear(image, map.Projection().ToMap(map.Points()[0].point), WorldMap::kSatelliteColour));
  // The footprint's northernmost point, for the settings' horizon of 5 degrees.
  const SubSatellite& sub = map.Points()[1];
  const double radius = FootprintRadius(sub.radiusKm, 5 * kDeg);
  QVERIFY(radius > 10 * kDeg);
  QVERIFY(ColourNear(image,
                     map.Projection().ToMap({sub.point.latitude + radius, sub.point.longitude}),
                     WorldMap::kHighlightColour));

  QTest::mouseDClick(&map, Qt::LeftButton, {}, QPoint(int(css.x), int(css.y)));
  const QList<PassWindow*> passes = window->findChildren<PassWindow*>();
  QCOMPARE(passes.size(), 1);
  QCOMPARE(passes.front()->Record().rise, pass.rise);
  QCOMPARE(passes.front()->Record().name, QStringLiteral("CSS (TIANHE)"));
  const QRect available = passes.front()->screen()->availableGeometry();
  QVERIFY(available.contains(passes.front()->frameGeometry()));
}

void MapWindowTest::NamesCanBeSwitchedOn() {
  const std::unique_ptr<MapWindow> window = OpenMap(false);
  QVERIFY(window);
  WorldMap& map = *window->Map();
  // The highlighted satellite has its name; the others get theirs with the names on.
  const MapPoint css = map.Projection().ToMap(map.Points()[1].point);
  const QRect label(int(css.x) + 4, int(css.y) - 16, 60, 12);
  const QImage without = map.grab(label).toImage();
  QTest::mouseClick(window->NamesBox(), Qt::LeftButton);
  QVERIFY(map.ShowsNames());
  QVERIFY(map.grab(label).toImage() != without);
  QTest::mouseClick(window->NamesBox(), Qt::LeftButton);
  QVERIFY(!map.ShowsNames());
  QCOMPARE(map.grab(label).toImage(), without);
}

void MapWindowTest::OpensFromTheMainWindowsMenu() {
  WorkFolder folder;
  TSatMainf mainWindow(folder.SaveSettingsHere(MapSettings()));
  QAction* action = mainWindow.MenuItem(QStringLiteral("MapaMI"));
  QVERIFY(action);
  QCOMPARE(action->text(), QStringLiteral("Mapa"));
  action->trigger();
  const QList<MapWindow*> maps = mainWindow.findChildren<MapWindow*>();
  QCOMPARE(maps.size(), 1);
  QCOMPARE(maps.front()->Map()->Satellites().size(), std::size_t(2));
  QVERIFY(maps.front()->isVisible());
}

void MapWindowTest::ChosenSatelliteAndObserverAreOnTopOfACatalogue() {
  const std::unique_ptr<MapWindow> window = OpenMap(false);
  QVERIFY(window);
  const MapSatellite iss = window->Map()->Satellites()[0];
  WorldMap map(MapLand::Load(noPictures_.path()));
  map.resize(1024, 512);
  map.SetObserver({49.661 * kDeg, 18.678 * kDeg}, 5 * kDeg);
  map.SetCentreLongitude(18.678 * kDeg);
  const double julian = JulianOf(Start());

  // The highlighted satellite with its name, footprint and track, and the observer, alone.
  const QImage alone = Drawn(map, {iss}, 0, julian);
  // The same amid two thousand satellites on the orbits round it.
  std::vector<MapSatellite> catalogue = Shell(iss.model, 40, 50);
  const int chosen = int(catalogue.size()) / 2;
  catalogue.insert(catalogue.begin() + chosen, iss);
  const QImage crowded = Drawn(map, catalogue, chosen, julian);

  // Every pixel of the marks keeps its colour.
  int marks = 0;
  int buried = 0;
  QPoint firstBuried;
  for (int y = 0; y < alone.height(); ++y) {
    for (int x = 0; x < alone.width(); ++x) {
      for (const QRgb colour : {WorldMap::kHighlightColour, WorldMap::kObserverColour}) {
        if (ColourDistance(alone.pixel(x, y), colour) >= 30) continue;
        ++marks;
        if (ColourDistance(crowded.pixel(x, y), colour) < 60) continue;
        if (buried++ == 0) firstBuried = QPoint(x, y);
      }
    }
  }
  // The footprint, some three revolutions of track, the name and the cross.
  QVERIFY2(marks > 500, qPrintable(QString::number(marks)));
  QVERIFY2(buried == 0, qPrintable(QStringLiteral("%1 of %2 pixels, first at %3,%4")
                                       .arg(buried)
                                       .arg(marks)
                                       .arg(firstBuried.x())
                                       .arg(firstBuried.y())));

  // The crowd lies underneath, translucent: an unmarked satellite's dot, with no other near
  // it, shows the sea through its colour.
  const MapProjection projection = map.Projection();
  int seen = 0;
  for (std::size_t i = 0; i < map.Points().size() && seen < 20; ++i) {
    const MapPoint p = projection.ToMap(map.Points()[i].point);
    const QPoint pixel(int(p.x), int(p.y));
    if (int(i) == chosen || !alone.rect().contains(pixel) || SatelliteNear(map, i, p)) continue;
    if (ColourDistance(alone.pixel(pixel), qRgb(22, 46, 84)) > 10) continue;
    ++seen;
    const QRgb dot = crowded.pixel(pixel);
    QVERIFY2(ColourDistance(dot, WorldMap::kSatelliteColour) >= 60,
             qPrintable(map.Satellites()[i].name));
    QVERIFY2(ColourDistance(dot, WorldMap::kSatelliteColour) <
                 ColourDistance(alone.pixel(pixel), WorldMap::kSatelliteColour),
             qPrintable(map.Satellites()[i].name));
  }
  QCOMPARE(seen, 20);
}

void MapWindowTest::FollowsTheTablesCurrentLine() {
  WorkFolder folder;
  TSatSettings settings;
  settings.Tisk = false;
  settings.Cas = false;
  UseSampleRun(settings);
  TSatMainf mainWindow(folder.SaveSettingsHere(settings));
  mainWindow.VypocetMIClick();
  QListView& list = *mainWindow.VystTabLB();
  // A line of each satellite but the first of the settings, which the map would highlight anyway.
  QMap<QString, QModelIndex> lineOf;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    const QModelIndex index = list.model()->index(row, 0);
    const TPassRecord* record = mainWindow.PassTable().RecordAt(index);
    if (record && record->name != settings.Druzice[0]) lineOf.insert(record->name, index);
  }
  QVERIFY(lineOf.size() >= 2);
  const auto highlighted = [](const MapWindow& map) {
    return map.Map()->Satellites()[std::size_t(map.Map()->Highlighted())].name;
  };

  // Opened, the map highlights the current line's satellite.
  list.setCurrentIndex(lineOf.first());
  MapWindow* map = mainWindow.OpenMap();
  QCoreApplication::processEvents();
  QCOMPARE(highlighted(*map), lineOf.firstKey());

  // Another line of another satellite: the highlight, and its next pass, move with it.
  list.setCurrentIndex(lineOf.last());
  QCOMPARE(highlighted(*map), lineOf.lastKey());
  QVERIFY2(map->PassLabel()->text().startsWith(lineOf.lastKey() + u':'),
           qPrintable(map->PassLabel()->text()));
}

void MapWindowTest::SecondMapaRaisesTheOpenMap() {
  WorkFolder folder;
  TSatMainf mainWindow(folder.SaveSettingsHere(MapSettings()));
  mainWindow.show();
  QAction* action = mainWindow.MenuItem(QStringLiteral("MapaMI"));
  action->trigger();
  const QList<MapWindow*> opened = mainWindow.findChildren<MapWindow*>();
  QCOMPARE(opened.size(), 1);
  MapWindow* map = opened.front();
  QVERIFY(QTest::qWaitForWindowActive(map));

  // Put away behind the main window, then asked for again.
  map->showMinimized();
  mainWindow.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
  action->trigger();
  QCOMPARE(mainWindow.findChildren<MapWindow*>(), QList<MapWindow*>{map});
  QVERIFY(!map->isMinimized());
  QVERIFY(map->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(map));

  // Closed, it is gone; the command opens a new one.
  map->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(mainWindow.findChildren<MapWindow*>().isEmpty());
  action->trigger();
  QCOMPARE(mainWindow.findChildren<MapWindow*>().size(), 1);
}

QTEST_MAIN(MapWindowTest)
#include "MapWindowTest.moc"
