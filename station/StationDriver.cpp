#include "station/StationDriver.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/JulianClock.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kFreshSeconds = 2;  // a reading older than this no longer says where it is
constexpr double kLagSeconds = 5;    // a lag over the tolerance for longer than this is said
// A millisecond of slack: instants whole seconds apart are not quite that as Julian dates.
constexpr double kSlackSeconds = 1e-3;

double SecondsBetween(double earlier, double later) {
  return (later - earlier) * kSecondsPerDay;
}

QByteArray Degrees(double value) {
  return QByteArray::number(value, 'f', 2);
}

// A number as a message shows it, short whatever it is (1e+308, nan).
QString Shown(double value) {
  return QString::number(value, 'g', 6);
}

}  // namespace

bool PossibleRotatorPlace(const RotatorTarget& place) {
  return std::isfinite(place.azimuth) && std::isfinite(place.elevation) && place.azimuth >= -360 &&
         place.azimuth <= 720 && place.elevation >= -90 && place.elevation <= 180;
}

double RotatorDistance(const RotatorTarget& a, const RotatorTarget& b) {
  return std::max(std::abs(a.azimuth - b.azimuth), std::abs(a.elevation - b.elevation));
}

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
  if (rotator_) {
    WatchLag(point);
    DriveRotator(point);
  }
  if (rig_) DriveRig(point);
}

std::optional<RotatorTarget> StationDriver::ReportedPosition(double julian) const {
  if (!reported_ || SecondsBetween(reportedAt_, julian) > kFreshSeconds + kSlackSeconds) {
    return std::nullopt;
  }
  return reported_;
}

bool StationDriver::AtTarget(const FollowPoint& point) const {
  const std::optional<RotatorTarget> at = ReportedPosition(point.julian);
  return at && point.target && RotatorDistance(*at, *point.target) <= Tolerance();
}

double StationDriver::Tolerance() const {
  return std::isfinite(station_.Tolerance) ? std::max(station_.Tolerance, 0.0) : 0.0;
}

void StationDriver::SayOnce(bool& said, const QString& text) {
  if (said) return;
  said = true;
  emit Message(text);
}

void StationDriver::WatchLag(const FollowPoint& point) {
  const std::optional<RotatorTarget> at = ReportedPosition(point.julian);
  if (point.phase != FollowPhase::Tracking || !point.target || !at) return;
  const double lag = RotatorDistance(*at, *point.target);
  largestLag_ = std::max(largestLag_.value_or(0.0), lag);
  if (lag <= Tolerance()) {
    lagSince_.reset();
    return;
  }
  if (!lagSince_) lagSince_ = point.julian;
  if (SecondsBetween(*lagSince_, point.julian) <= kLagSeconds + kSlackSeconds) return;
  SayOnce(saidLag_,
          QCoreApplication::translate(
              "StationDriver",
              "Rotátor nestačí družici: déle než %1 s je od cíle dál než %2° (nyní %3°).")
              .arg(QString::number(kLagSeconds), Shown(Tolerance()), QString::number(lag, 'f', 1)));
}

void StationDriver::DriveRotator(const FollowPoint& point) {
  if (point.target && !PossibleRotatorPlace(*point.target)) {
    SayOnce(
        saidImpossibleTarget_,
        QCoreApplication::translate(
            "StationDriver",
            "Rotátor: cíl azimut %1°, elevace %2° žádný rotátor nemá; neposílá se, zkontrolujte "
            "meze v [Stanice].")
            .arg(Shown(point.target->azimuth), Shown(point.target->elevation)));
  } else if (point.target && TargetDue(sentTarget_, *point.target, point.julian, Tolerance())) {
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
    TakePosition({values.at(0), values.at(1)});
  } else if (command == "f" && values.size() == 1) {
    reportedDownlink_ = values.at(0);
  } else if (command == "i" && values.size() == 1) {
    reportedUplink_ = values.at(0);
  }
}

void StationDriver::TakePosition(const RotatorTarget& place) {
  if (!PossibleRotatorPlace(place)) {
    reported_.reset();
    SayOnce(saidImpossiblePlace_,
            QCoreApplication::translate("StationDriver",
                                        "Rotátor hlásí polohu, jakou mít nemůže (azimut %1°, "
                                        "elevace %2°); hlášení se nepoužije.")
                .arg(Shown(place.azimuth), Shown(place.elevation)));
    return;
  }
  reported_ = place;
  reportedAt_ = platform::UtcJulianNow();
}
