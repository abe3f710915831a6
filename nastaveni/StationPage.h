// The settings dialog's page "Stanice": where rotctld and rigctld listen, the rotator's limits,
// flip, the tolerance, the pre-positioning lead, the park position and the dial step.
#pragma once

#include <QStringList>
#include <QWidget>

#include "settings/SatSettings.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

class StationPage final : public QWidget {
  Q_OBJECT

 public:
  explicit StationPage(QWidget* parent = nullptr);

  void Show(const TStanice& station);
  TStanice Value() const;
  // What keeps the values shown from being taken, each in a few words naming its keys: a smaller
  // limit not below the larger, a park the limits do not reach. Empty when they can be taken.
  QStringList Refusals() const;

 private:
  QLineEdit* rotctldHost_;
  QSpinBox* rotctldPort_;
  QLineEdit* rigctldHost_;
  QSpinBox* rigctldPort_;
  QDoubleSpinBox* azimuthMin_;
  QDoubleSpinBox* azimuthMax_;
  QDoubleSpinBox* elevationMin_;
  QDoubleSpinBox* elevationMax_;
  QCheckBox* flip_;
  QDoubleSpinBox* tolerance_;
  QSpinBox* lead_;
  QCheckBox* park_;
  QDoubleSpinBox* parkAzimuth_;
  QDoubleSpinBox* parkElevation_;
  QDoubleSpinBox* stepHz_;
};
