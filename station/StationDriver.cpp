#include "station/StationDriver.h"

#include <cmath>

namespace {

QByteArray Degrees(double value) {
  return QByteArray::number(value, 'f', 2);
}

}  // namespace

bool FrequencyDue(std::optional<double> lastSentHz, double hz, double stepHz) {
  return !lastSentHz || std::abs(hz - *lastSentHz) > stepHz;
}

QByteArray DialText(double hz) {
  return QByteArray::number(std::round(hz), 'f', 0);
}

StationDriver::StationDriver(const TStanice& station, HamlibLink* rotator, HamlibLink* rig,
                             bool downlink, bool uplink, QObject* parent)
    : QObject(parent),
      station_(station),
      rotator_(rotator),
      rig_(rig),
      downlink_(downlink),
      uplink_(uplink) {
  if (rotator_) connect(rotator_, &HamlibLink::Answered, this, &StationDriver::TakeAnswer);
  if (rig_) {
    connect(rig_, &HamlibLink::Answered, this, &StationDriver::TakeAnswer);
    // The uplink is transmitted on the second VFO while the first receives.
    if (uplink_) rig_->SetGreeting({QByteArrayLiteral("S 1 VFOB")});
  }
}

void StationDriver::Drive(const FollowPoint& point) {
  if (rotator_) DriveRotator(point);
  if (rig_) DriveRig(point);
}

void StationDriver::DriveRotator(const FollowPoint& point) {
  if (point.target && TargetDue(sentTarget_, *point.target, point.julian, station_.Tolerance)) {
    sentTarget_ = SentTarget{*point.target, point.julian};
    rotator_->Put(QStringLiteral("P"),
                  "P " + Degrees(point.target->azimuth) + ' ' + Degrees(point.target->elevation),
                  0);
  }
  rotator_->Put(QStringLiteral("p"), QByteArrayLiteral("p"), 2);
}

void StationDriver::DriveRig(const FollowPoint& point) {
  if (point.phase == FollowPhase::After) return;
  if (downlink_) {
    if (FrequencyDue(sentDownlink_, point.downlinkHz, station_.KrokHz)) {
      sentDownlink_ = point.downlinkHz;
      rig_->Put(QStringLiteral("F"), "F " + DialText(point.downlinkHz), 0);
    }
    rig_->Put(QStringLiteral("f"), QByteArrayLiteral("f"), 1);
  }
  if (uplink_) {
    if (FrequencyDue(sentUplink_, point.uplinkHz, station_.KrokHz)) {
      sentUplink_ = point.uplinkHz;
      rig_->Put(QStringLiteral("I"), "I " + DialText(point.uplinkHz), 0);
    }
    rig_->Put(QStringLiteral("i"), QByteArrayLiteral("i"), 1);
  }
}

void StationDriver::Stop() {
  if (rotator_) rotator_->Put(QStringLiteral("S"), QByteArrayLiteral("S"), 0);
}

void StationDriver::TakeAnswer(const QByteArray& command, const QList<double>& values) {
  if (command == "p" && values.size() == 2) {
    reported_ = RotatorTarget{values.at(0), values.at(1)};
  } else if (command == "f" && values.size() == 1) {
    reportedDownlink_ = values.at(0);
  } else if (command == "i" && values.size() == 1) {
    reportedUplink_ = values.at(0);
  }
}
