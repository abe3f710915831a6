#include "ui/FollowPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "vypocet/NextPass.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kNextPassDays = 3;  // how far after a set the next pass is looked for
// The scan of the next pass samples every 4 s: its rise and set to about a second.
constexpr double kNextPassStepDays = 4 / kSecondsPerDay;

QString Angle(double degrees) {
  return QString::number(degrees, 'f', 1) + QStringLiteral("°");
}

QString Dial(double hz) {
  return hz > 0 ? QString::number(std::llround(hz)) + QStringLiteral(" Hz") : QStringLiteral("—");
}

QString Countdown(double seconds) {
  const long long whole = std::llround(std::max(seconds, 0.0));
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

FollowPanel::FollowPanel(const TPassRecord& record, const TSatModel& model,
                         const TObserverSite& site, double horizonAngle, const TStanice& station,
                         std::function<double()> downlinkHz, QWidget* parent)
    : QGroupBox(QCoreApplication::translate("FollowPanel", "Sledovat"), parent),
      record_(record),
      model_(model),
      site_(site),
      horizonAngle_(horizonAngle),
      station_(station),
      downlinkHz_(std::move(downlinkHz)),
      rotatorCheck_(new QCheckBox(QCoreApplication::translate("FollowPanel", "Rotátor"), this)),
      radioCheck_(new QCheckBox(QCoreApplication::translate("FollowPanel", "Rádio"), this)),
      nextPassCheck_(
          new QCheckBox(QCoreApplication::translate("FollowPanel", "Další přelet"), this)),
      uplinkEdit_(new QDoubleSpinBox(this)),
      planLabel_(new QLabel(this)),
      stateLabel_(new QLabel(this)),
      connectionLabel_(new QLabel(this)) {
  setObjectName(QStringLiteral("SledovatGB"));
  setCheckable(true);
  setChecked(false);
  rotatorCheck_->setObjectName(QStringLiteral("RotatorCB"));
  rotatorCheck_->setChecked(true);
  radioCheck_->setObjectName(QStringLiteral("RadioCB"));
  radioCheck_->setChecked(true);
  nextPassCheck_->setObjectName(QStringLiteral("DalsiPreletCB"));
  nextPassCheck_->setToolTip(
      QCoreApplication::translate("FollowPanel", "Po západu sledovat další přelet téže družice"));
  uplinkEdit_->setObjectName(QStringLiteral("UplinkSE"));
  uplinkEdit_->setRange(0, 300000);
  uplinkEdit_->setDecimals(6);
  uplinkEdit_->setSuffix(QStringLiteral(" MHz"));
  uplinkEdit_->setSpecialValueText(QCoreApplication::translate("FollowPanel", "nezadána"));
  // Each value given is stored: not every digit on the way to it.
  uplinkEdit_->setKeyboardTracking(false);
  for (QLabel* label : {planLabel_, stateLabel_, connectionLabel_}) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
  }
  planLabel_->setObjectName(QStringLiteral("PlanL"));
  stateLabel_->setObjectName(QStringLiteral("StavL"));
  connectionLabel_->setObjectName(QStringLiteral("SpojeniL"));

  auto* switches = new QHBoxLayout;
  switches->addWidget(rotatorCheck_);
  switches->addWidget(radioCheck_);
  switches->addWidget(nextPassCheck_);
  switches->addStretch(1);
  auto* form = new QFormLayout(this);
  form->addRow(switches);
  form->addRow(QCoreApplication::translate("FollowPanel", "Uplink"), uplinkEdit_);
  form->addRow(planLabel_);
  form->addRow(stateLabel_);
  form->addRow(connectionLabel_);

  stepTimer_.setTimerType(Qt::PreciseTimer);
  connect(&stepTimer_, &QTimer::timeout, this, &FollowPanel::Step);
  connect(this, &QGroupBox::toggled, this, &FollowPanel::Switch);
}

void FollowPanel::Switch(bool on) {
  rotatorCheck_->setEnabled(!on);
  radioCheck_->setEnabled(!on);
  uplinkEdit_->setEnabled(!on);
  if (!on) {
    stepTimer_.stop();
    // The antenna stops where it is rather than running on to a target nobody updates; the
    // links stay until the next switch on, so that the stop leaves.
    if (driver_) driver_->Stop();
    driver_.reset();
    follow_.reset();
    stateLabel_->clear();
    return;
  }
  const double uplinkHz = uplinkEdit_->value() * 1e6;
  follow_ = std::make_unique<PassFollow>(record_, model_, site_, station_, downlinkHz_(), uplinkHz);
  planLabel_->setText(follow_->Plan().text);
  connectionLabel_->clear();
  rotator_.reset();
  rig_.reset();
  if (rotatorCheck_->isChecked()) {
    rotator_ = std::make_unique<HamlibLink>(QCoreApplication::translate("FollowPanel", "Rotátor"),
                                            QStringLiteral("rotctld"), station_.RotctldHost,
                                            quint16(station_.RotctldPort));
  }
  if (radioCheck_->isChecked()) {
    rig_ = std::make_unique<HamlibLink>(QCoreApplication::translate("FollowPanel", "Rádio"),
                                        QStringLiteral("rigctld"), station_.RigctldHost,
                                        quint16(station_.RigctldPort));
  }
  for (HamlibLink* link : {rotator_.get(), rig_.get()}) {
    if (!link) continue;
    connect(link, &HamlibLink::Message, this, &FollowPanel::Say);
    link->Start();
  }
  driver_ = std::make_unique<StationDriver>(station_, rotator_.get(), rig_.get(), downlinkHz_() > 0,
                                            uplinkHz > 0);
  connect(driver_.get(), &StationDriver::Message, this, &FollowPanel::Say);
  // A second of the clock, however fast it runs.
  stepTimer_.start(std::max(1, int(std::lround(1000 / platform::CurrentClock().Rate()))));
  Step();
}

void FollowPanel::Step() {
  if (!follow_ || !driver_) return;
  const FollowPoint point = follow_->At(platform::UtcJulianNow());
  driver_->Drive(point);
  stateLabel_->setText(StateText(point));
  // The step after the set has parked the antenna; the next pass starts from there.
  if (point.phase == FollowPhase::After && nextPassCheck_->isChecked() && GoOnToNextPass()) {
    Step();
  }
}

bool FollowPanel::GoOnToNextPass() {
  TRunFrame frame;
  frame.ObserverSite = site_;
  frame.HorizonAngle = horizonAngle_;
  frame.step = kNextPassStepDays;
  frame.FindVisibility = false;
  const std::optional<TPassRecord> next =
      NextPass(frame, model_, record_.name, record_.set + 1 / kSecondsPerDay, kNextPassDays);
  if (!next || next->neverSets || !(next->rise > record_.set)) return false;
  record_ = *next;
  follow_ = std::make_unique<PassFollow>(record_, model_, site_, station_, follow_->DownlinkHz(),
                                         follow_->UplinkHz());
  planLabel_->setText(follow_->Plan().text);
  return true;
}

void FollowPanel::Say(const QString& text) {
  connectionLabel_->setText(text);
  platform::CurrentStatusLine().SetPanelText(0, text);
}

QString FollowPanel::StateText(const FollowPoint& point) const {
  QStringList lines;
  if (point.phase == FollowPhase::Waiting || point.phase == FollowPhase::PrePosition) {
    lines << QCoreApplication::translate("FollowPanel", "Do východu %1%2")
                 .arg(Countdown((record_.rise - point.julian) * kSecondsPerDay),
                      point.phase == FollowPhase::PrePosition
                          ? QCoreApplication::translate("FollowPanel",
                                                        ", anténa čeká na azimutu východu")
                          : QString());
  } else if (point.phase == FollowPhase::After) {
    lines << QCoreApplication::translate("FollowPanel", "Přelet skončil.");
  }
  lines << QCoreApplication::translate("FollowPanel", "Družice: azimut %1, elevace %2")
               .arg(Angle(point.azimuth), Angle(point.elevation));
  if (point.target) {
    lines << QCoreApplication::translate("FollowPanel", "Cíl rotátoru: %1, %2")
                 .arg(Angle(point.target->azimuth), Angle(point.target->elevation));
  }
  if (const std::optional<RotatorTarget> at = driver_->ReportedPosition(point.julian)) {
    lines << QCoreApplication::translate("FollowPanel", "Rotátor hlásí: %1, %2")
                 .arg(Angle(at->azimuth), Angle(at->elevation));
  }
  lines << QCoreApplication::translate("FollowPanel", "Downlink %1, uplink %2")
               .arg(Dial(point.downlinkHz), Dial(point.uplinkHz));
  return lines.join(QLatin1Char('\n'));
}
