// Drives the station through one pass: at each instant the follow gives, sends the rotator its
// target when it is due (RotatorPlan's TargetDue) and each dial once the Doppler moved it more
// than the step, and asks back where the rotator and the dials are. Either link may be absent.
// What the rotator reports is believed only while it could be true and fresh: a place no rotator
// has, or a reading over two seconds of the clock old, is no reading. It never sends a target no
// rotator could take, and it watches how far the rotator lags behind its target.
#pragma once

#include <QObject>
#include <optional>

#include "station/HamlibLink.h"
#include "station/PassFollow.h"

// Whether a dial is retuned: the first time, and once it moved more than stepHz.
bool FrequencyDue(std::optional<double> lastSentHz, double hz, double stepHz);

// The text a dial is sent as: whole hertz.
QByteArray DialText(double hz);

// Whether a rotator could stand at az/el (degrees): finite, azimuth within -360..720 (a turn and
// its overlap either way), elevation within -90..180 (flipped).
bool PossibleRotatorPlace(const RotatorTarget& place);

// How far apart two rotator places are: the larger of the two axes' differences, degrees.
double RotatorDistance(const RotatorTarget& a, const RotatorTarget& b);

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

  // Where the rotator said it is, when it said so at most two seconds of the clock before julian.
  std::optional<RotatorTarget> ReportedPosition(double julian) const;
  // Whether the rotator reports itself at the point's target, within the tolerance.
  bool AtTarget(const FollowPoint& point) const;
  // The largest distance between the rotator and its target while tracking (degrees), once
  // the rotator reported where it is.
  std::optional<double> LargestLag() const { return largestLag_; }
  std::optional<double> ReportedDownlinkHz() const { return reportedDownlink_; }
  std::optional<double> ReportedUplinkHz() const { return reportedUplink_; }

 signals:
  // What the driver has to say of the rotator, each once: a place refused, a target not sent, the
  // lag.
  void Message(const QString& text);

 private:
  void TakeAnswer(const QByteArray& command, const QList<double>& values);
  void TakePosition(const RotatorTarget& place);
  void DriveRotator(const FollowPoint& point);
  void WatchLag(const FollowPoint& point);
  void DriveRig(const FollowPoint& point);
  void SayOnce(bool& said, const QString& text);
  double Tolerance() const;

  TStanice station_;
  HamlibLink* rotator_;
  HamlibLink* rig_;
  bool downlink_;
  bool uplink_;
  std::optional<SentTarget> sentTarget_;
  std::optional<double> sentDownlink_;
  std::optional<double> sentUplink_;
  std::optional<RotatorTarget> reported_;
  double reportedAt_ = 0;           // when reported_ came, Julian date (UT) of the clock
  std::optional<double> lagSince_;  // since when the rotator lags by more than the tolerance
  std::optional<double> largestLag_;
  bool saidImpossiblePlace_ = false;
  bool saidImpossibleTarget_ = false;
  bool saidLag_ = false;
  std::optional<double> reportedDownlink_;
  std::optional<double> reportedUplink_;
};
