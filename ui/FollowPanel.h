// "Sledovat" of the pass window: works the pass with the station's rotator and radio while it
// is switched on, and shows live the satellite, the rotator's target and its reported place,
// both dials, the connections and, before the rise, the countdown. It steps once a second of
// the platform clock; the daemons are talked to asynchronously, so the window never waits.
#pragma once

#include <QGroupBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "station/HamlibLink.h"
#include "station/PassFollow.h"
#include "station/StationDriver.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

class FollowPanel final : public QGroupBox {
  Q_OBJECT

 public:
  // downlinkHz: the window's downlink, read at each step; station: the settings' station.
  FollowPanel(const TPassRecord& record, const TSatModel& model, const TObserverSite& site,
              const TStanice& station, std::function<double()> downlinkHz,
              QWidget* parent = nullptr);

  QCheckBox* RotatorCheck() const { return rotatorCheck_; }
  QCheckBox* RadioCheck() const { return radioCheck_; }
  QDoubleSpinBox* UplinkEdit() const { return uplinkEdit_; }
  QLabel* StateLabel() const { return stateLabel_; }
  QLabel* ConnectionLabel() const { return connectionLabel_; }

  // One step at the clock's now; the timer calls it every second of the clock while on.
  void Step();

 private:
  void Switch(bool on);
  void Say(const QString& text);
  QString StateText(const FollowPoint& point) const;

  TPassRecord record_;
  TSatModel model_;
  TObserverSite site_;
  TStanice station_;
  std::function<double()> downlinkHz_;
  QCheckBox* rotatorCheck_;
  QCheckBox* radioCheck_;
  QDoubleSpinBox* uplinkEdit_;
  QLabel* planLabel_;
  QLabel* stateLabel_;
  QLabel* connectionLabel_;
  QTimer stepTimer_;
  std::unique_ptr<PassFollow> follow_;
  std::unique_ptr<HamlibLink> rotator_;
  std::unique_ptr<HamlibLink> rig_;
  std::unique_ptr<StationDriver> driver_;
};
