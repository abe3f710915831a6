// Drives the station through one pass: at each instant the follow gives, sends the rotator its
// target when it is due (RotatorPlan's TargetDue) and each dial once the Doppler moved it more
// than the step, and asks back where the rotator and the dials are. Either link may be absent.
#pragma once

#include <QObject>
#include <optional>

#include "station/HamlibLink.h"
#include "station/PassFollow.h"

// Whether a dial is retuned: the first time, and once it moved more than stepHz.
bool FrequencyDue(std::optional<double> lastSentHz, double hz, double stepHz);

// The text a dial is sent as: whole hertz.
QByteArray DialText(double hz);

class StationDriver final : public QObject {
  Q_OBJECT

 public:
  // rotator and rig may be null; the driver does not own them.
  StationDriver(const TStanice& station, HamlibLink* rotator, HamlibLink* rig, bool downlink,
                bool uplink, QObject* parent = nullptr);

  // What is due at this point of the pass.
  void Drive(const FollowPoint& point);
  // Stops the rotator where it is (the follow was switched off mid-pass).
  void Stop();

  std::optional<RotatorTarget> ReportedPosition() const { return reported_; }
  std::optional<double> ReportedDownlinkHz() const { return reportedDownlink_; }
  std::optional<double> ReportedUplinkHz() const { return reportedUplink_; }

 private:
  void TakeAnswer(const QByteArray& command, const QList<double>& values);
  void DriveRotator(const FollowPoint& point);
  void DriveRig(const FollowPoint& point);

  TStanice station_;
  HamlibLink* rotator_;
  HamlibLink* rig_;
  bool downlink_;
  bool uplink_;
  std::optional<SentTarget> sentTarget_;
  std::optional<double> sentDownlink_;
  std::optional<double> sentUplink_;
  std::optional<RotatorTarget> reported_;
  std::optional<double> reportedDownlink_;
  std::optional<double> reportedUplink_;
};
