/*
 * Builds a form of spin boxes, check boxes and text fields for one TStanice and moves the values
 * both ways. Show writes a station into the widgets and Value reads a new one back; the widgets
 * are the only store, so what comes back has passed through their ranges and rounding. Each spin
 * box bounds its own value alone, while Refusals takes what Value gives and compares the values
 * with each other.
 */
#include "nastaveni/StationPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "settings/SettingRanges.h"

namespace {

// The single decimal applies to the value as well as the display: setValue rounds, so 12.34 put in
// by Show comes back from Value as 12.3.
QDoubleSpinBox* Degrees(QWidget* parent, const char* name, const TSettingRange& range) {
  auto* edit = new QDoubleSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setRange(range.low, range.high);
  edit->setDecimals(1);
  edit->setSuffix(QStringLiteral("°"));
  return edit;
}

QSpinBox* Whole(QWidget* parent, const char* name, const TSettingRange& range,
                const QString& suffix) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setRange(int(range.low), int(range.high));
  edit->setSuffix(suffix);
  return edit;
}

}  // namespace

// The page is the parent of each widget and deletes it, so the raw pointers need no destructor.
// Members are created in the order the header declares them, and Qt's default tab order follows
// creation: reordering them there would make Tab jump between the rows.
StationPage::StationPage(QWidget* parent)
    : QWidget(parent),
      rotctldHost_(new QLineEdit(this)),
      rotctldPort_(Whole(this, "RotctldPortSE", kPortRange, QString())),
      rigctldHost_(new QLineEdit(this)),
      rigctldPort_(Whole(this, "RigctldPortSE", kPortRange, QString())),
      azimuthMin_(Degrees(this, "AzimutMinSE", kAzimutRange)),
      azimuthMax_(Degrees(this, "AzimutMaxSE", kAzimutRange)),
      elevationMin_(Degrees(this, "ElevaceMinSE", kElevaceRange)),
      elevationMax_(Degrees(this, "ElevaceMaxSE", kElevaceRange)),
      flip_(new QCheckBox(
          QCoreApplication::translate("StationPage", "Překlápět (elevace přes 90°)"), this)),
      tolerance_(Degrees(this, "ToleranceSE", kToleranceRange)),
      lead_(Whole(this, "PredstihSE", kPredstihRange, QStringLiteral(" s"))),
      park_(new QCheckBox(QCoreApplication::translate("StationPage", "Po západu parkovat"), this)),
      parkAzimuth_(Degrees(this, "ParkAzimutSE", kAzimutRange)),
      parkElevation_(Degrees(this, "ParkElevaceSE", kElevaceRange)),
      stepHz_(new QDoubleSpinBox(this)) {
  setObjectName(QStringLiteral("StaniceTS"));
  rotctldHost_->setObjectName(QStringLiteral("RotctldHostE"));
  rigctldHost_->setObjectName(QStringLiteral("RigctldHostE"));
  flip_->setObjectName(QStringLiteral("FlipChB"));
  park_->setObjectName(QStringLiteral("ParkovatChB"));
  stepHz_->setObjectName(QStringLiteral("KrokHzSE"));
  // The value is a double but, with no decimals, a whole number: 12.4 would be rounded to 12.
  stepHz_->setRange(kKrokHzRange.low, kKrokHzRange.high);
  stepHz_->setDecimals(0);
  stepHz_->setSuffix(QStringLiteral(" Hz"));

  auto* form = new QFormLayout(this);
  form->addRow(QCoreApplication::translate("StationPage", "rotctld (rotátor)"), rotctldHost_);
  form->addRow(QCoreApplication::translate("StationPage", "Port rotctld"), rotctldPort_);
  form->addRow(QCoreApplication::translate("StationPage", "rigctld (rádio)"), rigctldHost_);
  form->addRow(QCoreApplication::translate("StationPage", "Port rigctld"), rigctldPort_);
  form->addRow(QCoreApplication::translate("StationPage", "Azimut od"), azimuthMin_);
  form->addRow(QCoreApplication::translate("StationPage", "Azimut do"), azimuthMax_);
  form->addRow(QCoreApplication::translate("StationPage", "Elevace od"), elevationMin_);
  form->addRow(QCoreApplication::translate("StationPage", "Elevace do"), elevationMax_);
  form->addRow(flip_);
  form->addRow(QCoreApplication::translate("StationPage", "Tolerance cíle"), tolerance_);
  form->addRow(QCoreApplication::translate("StationPage", "Natočit před východem"), lead_);
  form->addRow(park_);
  form->addRow(QCoreApplication::translate("StationPage", "Parkovat na azimut"), parkAzimuth_);
  form->addRow(QCoreApplication::translate("StationPage", "Parkovat na elevaci"), parkElevation_);
  form->addRow(QCoreApplication::translate("StationPage", "Přeladit po"), stepHz_);
  connect(park_, &QCheckBox::toggled, parkAzimuth_, &QWidget::setEnabled);
  connect(park_, &QCheckBox::toggled, parkElevation_, &QWidget::setEnabled);
}

// setValue draws a number outside its box's range to the nearest end, so Value can answer
// something other than the station given here.
void StationPage::Show(const TStanice& s) {
  rotctldHost_->setText(s.RotctldHost);
  rotctldPort_->setValue(s.RotctldPort);
  rigctldHost_->setText(s.RigctldHost);
  rigctldPort_->setValue(s.RigctldPort);
  azimuthMin_->setValue(s.AzimutMin);
  azimuthMax_->setValue(s.AzimutMax);
  elevationMin_->setValue(s.ElevaceMin);
  elevationMax_->setValue(s.ElevaceMax);
  flip_->setChecked(s.Flip);
  tolerance_->setValue(s.Tolerance);
  lead_->setValue(s.Predstih);
  park_->setChecked(s.Parkovat);
  parkAzimuth_->setValue(s.ParkAzimut);
  parkElevation_->setValue(s.ParkElevace);
  // setChecked sends toggled only when the state changes. On a new page the box is unchecked and
  // both fields are enabled, so a station with Parkovat false would leave them enabled without
  // these two calls.
  parkAzimuth_->setEnabled(s.Parkovat);
  parkElevation_->setEnabled(s.Parkovat);
  stepHz_->setValue(s.KrokHz);
}

// Blanks around a host name are dropped, and an empty name is passed on as empty. The park
// position is read even while parking is off and its fields are disabled, so it is kept for the
// next time parking is switched on.
TStanice StationPage::Value() const {
  TStanice s;
  s.RotctldHost = rotctldHost_->text().trimmed();
  s.RotctldPort = rotctldPort_->value();
  s.RigctldHost = rigctldHost_->text().trimmed();
  s.RigctldPort = rigctldPort_->value();
  s.AzimutMin = azimuthMin_->value();
  s.AzimutMax = azimuthMax_->value();
  s.ElevaceMin = elevationMin_->value();
  s.ElevaceMax = elevationMax_->value();
  s.Flip = flip_->isChecked();
  s.Tolerance = tolerance_->value();
  s.Predstih = lead_->value();
  s.Parkovat = park_->isChecked();
  s.ParkAzimut = parkAzimuth_->value();
  s.ParkElevace = parkElevation_->value();
  s.KrokHz = stepHz_->value();
  return s;
}

QStringList StationPage::Refusals() const {
  const TStanice s = Value();
  QStringList reasons;
  // Equal limits are refused too: from 180 to 180 is no range. Both pairs are tested before
  // returning, so wrong azimuths do not hide wrong elevations.
  if (!(s.AzimutMin < s.AzimutMax)) {
    reasons.append(NotBelowText(QStringLiteral("AzimutMin"), s.AzimutMin,
                                QStringLiteral("AzimutMax"), s.AzimutMax));
  }
  if (!(s.ElevaceMin < s.ElevaceMax)) {
    reasons.append(NotBelowText(QStringLiteral("ElevaceMin"), s.ElevaceMin,
                                QStringLiteral("ElevaceMax"), s.ElevaceMax));
  }
  // The park is where the antenna goes: a position the rotator cannot reach is none. Against
  // limits that are no range it says nothing more.
  if (!reasons.isEmpty() || !s.Parkovat) return reasons;
  // The park is measured against the limits entered on the page, not the wider bounds of its own
  // box: with azimuths from 0 to 180, a park at 200 gives a reason.
  const TSettingRange azimuths{s.AzimutMin, s.AzimutMax};
  const TSettingRange elevations{s.ElevaceMin, s.ElevaceMax};
  if (!azimuths.Contains(s.ParkAzimut)) {
    reasons.append(OutOfRangeText(QStringLiteral("ParkAzimut"), s.ParkAzimut, azimuths));
  }
  if (!elevations.Contains(s.ParkElevace)) {
    reasons.append(OutOfRangeText(QStringLiteral("ParkElevace"), s.ParkElevace, elevations));
  }
  return reasons;
}
