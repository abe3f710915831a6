// "Sledovat" of the pass window: works the pass with the station's rotator and radio while it
// is switched on, and shows live the satellite, the rotator's target and its reported place
// (while fresh and possible), both dials, the connections and, before the rise, the countdown;
// what the driver says of the rotator goes where the connections' messages go. It steps once a
// second of the platform clock; the daemons are talked to asynchronously, so the window never
// waits.
// With "Další přelet" on, following goes on after the set to the satellite's next pass.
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
  // downlinkHz: the window's downlink, read at each step; station: the settings' station;
  // horizonAngle (radians): where the next pass rises and sets.
  FollowPanel(const TPassRecord& record, const TSatModel& model, const TObserverSite& site,
              double horizonAngle, const TStanice& station, std::function<double()> downlinkHz,
              QWidget* parent = nullptr);

  QCheckBox* RotatorCheck() const { return rotatorCheck_; }
  QCheckBox* RadioCheck() const { return radioCheck_; }
  QCheckBox* NextPassCheck() const { return nextPassCheck_; }
  // The pass being followed: the window's, or a later one once following went on.
  const TPassRecord& Followed() const { return record_; }
  QDoubleSpinBox* UplinkEdit() const { return uplinkEdit_; }
  QLabel* StateLabel() const { return stateLabel_; }
  QLabel* ConnectionLabel() const { return connectionLabel_; }

  // One step at the clock's now; the timer calls it every second of the clock while on.
  void Step();

 private:
  void Switch(bool on);
  // After the set: follows the satellite's next pass with the same dials; false when none comes
  // within the days searched.
  bool GoOnToNextPass();
  void Say(const QString& text);
  QString StateText(const FollowPoint& point) const;

  TPassRecord record_;
  TSatModel model_;
  TObserverSite site_;
  double horizonAngle_;
  TStanice station_;
  std::function<double()> downlinkHz_;
  QCheckBox* rotatorCheck_;
  QCheckBox* radioCheck_;
  QCheckBox* nextPassCheck_;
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
