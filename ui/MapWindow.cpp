#include "ui/MapWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "elements/ElementFile.h"
#include "mat/SatMat.h"
#include "platform/JulianClock.h"
#include "ui/WorldMap.h"
#include "vypocet/NextPass.h"
#include "vypocet/ParallelScan.h"

namespace {

// The selected satellites with their models, in the order of the selection; those the file
// lacks are left out, as the run leaves them out.
std::vector<MapSatellite> SelectedModels(const TSatSettings& settings) {
  std::vector<MapSatellite> satellites;
  const TElementFile file = ReadElementFile(settings.Soubor);
  QStringList missing;
  for (const TSatelliteJob& job : SelectedSatellites(file.records, settings.Druzice, missing)) {
    satellites.push_back({WithoutTrailingBlanks(job.entry), TSatModel(job.elements)});
  }
  return satellites;
}

QString LocalTime(double julian, const TLocalZone& zone) {
  const double local = zone.Local(julian);
  return QString::fromLatin1(JulianToDateText(local)).trimmed() + u' ' +
         QString::fromLatin1(JulianToTimeText(local)).trimmed();
}

}  // namespace

MapWindow::MapWindow(const TSatSettings& settings, const QString& imageFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      frame_(MakeRunFrame(settings)),
      downlinkMHz_(settings.DownlinkMHz),
      ownLinks_(settings.Kmitocty),
      station_(settings.Stanice),
      map_(new WorldMap(MapLand::Load(imageFolder), this)),
      namesBox_(new QCheckBox(QCoreApplication::translate("MapWindow", "Názvy družic"), this)),
      centreEdit_(new QDoubleSpinBox(this)),
      passLabel_(new QLabel(this)) {
  setObjectName(QStringLiteral("MapaF"));
  setWindowTitle(QCoreApplication::translate("MapWindow", "Mapa"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1024, 560);

  centreEdit_->setRange(-180, 180);
  centreEdit_->setDecimals(1);
  centreEdit_->setWrapping(true);
  centreEdit_->setSuffix(QStringLiteral("°"));
  centreEdit_->setValue(frame_.ObserverSite.Longitude / kRadiansPerDegree);
  passLabel_->setTextFormat(Qt::PlainText);
  passLabel_->setText(QCoreApplication::translate(
      "MapWindow", "Klepnutím na družici zobrazíte její další přelet."));

  auto* controls = new QHBoxLayout;
  controls->addWidget(namesBox_);
  controls->addWidget(new QLabel(QCoreApplication::translate("MapWindow", "Střed mapy:"), this));
  controls->addWidget(centreEdit_);
  controls->addWidget(passLabel_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(map_, 1);
  layout->addLayout(controls);

  map_->SetObserver({frame_.ObserverSite.Latitude, frame_.ObserverSite.Longitude},
                    frame_.HorizonAngle);
  map_->SetCentreLongitude(frame_.ObserverSite.Longitude);
  map_->SetSatellites(SelectedModels(settings));

  connect(namesBox_, &QCheckBox::toggled, map_, &WorldMap::SetShowNames);
  connect(centreEdit_, &QDoubleSpinBox::valueChanged, map_,
          [this](double degrees) { map_->SetCentreLongitude(degrees * kRadiansPerDegree); });
  connect(map_, &WorldMap::SatelliteClicked, this, &MapWindow::Highlight);
  connect(map_, &WorldMap::SatelliteActivated, this, [this](int index) {
    if (index != map_->Highlighted()) Highlight(index);
    OpenNextPass();
  });
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &MapWindow::ShowNow);
  timer_.start();
  // The first points once the window is up: reading a whole catalogue and computing its points
  // then hold the event loop in two turns, not one. The first satellite is highlighted unless
  // one was chosen meanwhile.
  QTimer::singleShot(0, this, [this] {
    ShowNow();
    if (map_->Highlighted() < 0 && !map_->Satellites().empty()) Highlight(0);
  });
}

void MapWindow::ShowNow() {
  map_->ShowAt(platform::UtcJulianNow());
}

void MapWindow::Highlight(int index) {
  map_->SetHighlighted(index);
  nextPass_.reset();
  if (map_->Highlighted() < 0) {
    passLabel_->clear();
    return;
  }
  if (!(frame_.step > 0)) return;
  const MapSatellite& satellite = map_->Satellites()[std::size_t(index)];
  nextPass_ = ::NextPass(frame_, satellite.model, satellite.name, platform::UtcJulianNow(),
                         kPassSearchDays);
  passLabel_->setText(PassText());
}

void MapWindow::HighlightSatellite(const QString& name) {
  const std::vector<MapSatellite>& satellites = map_->Satellites();
  const auto found = std::find_if(satellites.begin(), satellites.end(),
                                  [&name](const MapSatellite& s) { return s.name == name; });
  const int index = int(found - satellites.begin());
  if (found != satellites.end() && index != map_->Highlighted()) Highlight(index);
}

QString MapWindow::PassText() const {
  const QString name = map_->Satellites()[std::size_t(map_->Highlighted())].name;
  if (!nextPass_) {
    return QCoreApplication::translate("MapWindow", "%1: žádný přelet v příštích %2 dnech")
        .arg(name, QStringLiteral("%1").arg(kPassSearchDays));
  }
  if (nextPass_->neverSets)
    return QCoreApplication::translate("MapWindow", "%1: nezapadá").arg(name);
  return QCoreApplication::translate("MapWindow", "%1: východ %2, max. %3° v %4, západ %5")
      .arg(name, LocalTime(nextPass_->rise, frame_.Zone))
      .arg(std::lround(nextPass_->elevationCulmination / kRadiansPerDegree))
      .arg(QString::fromLatin1(JulianToTimeText(frame_.Zone.Local(nextPass_->culmination)))
               .trimmed(),
           QString::fromLatin1(JulianToTimeText(frame_.Zone.Local(nextPass_->set))).trimmed());
}

PassWindow* MapWindow::OpenNextPass() {
  if (!nextPass_ || nextPass_->neverSets || map_->Highlighted() < 0) return nullptr;
  const MapSatellite& satellite = map_->Satellites()[std::size_t(map_->Highlighted())];
  auto* window = new PassWindow(
      *nextPass_, satellite.model, PassSite{frame_.ObserverSite, frame_.HorizonAngle, frame_.Zone},
      LinkFrequenciesOf(ownLinks_, downlinkMHz_, nextPass_->name), station_, this);
  window->ShowOnScreen();
  return window;
}
