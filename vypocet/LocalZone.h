// How universal instants become the observer's local date and time. Either a fixed whole-hour
// offset (CasPasmo, what a Sat.ini without a named zone always meant) or a named zone (IANA,
// such as Europe/Prague) whose offset is the one in force at each instant, minutes included.
// Only formatting and reading local times ask it; the pass search works in UT throughout.
#pragma once

#include <QString>
#include <QTimeZone>

struct TSatSettings;

class TLocalZone {
 public:
  // Universal time itself.
  TLocalZone() = default;
  static TLocalZone FixedHours(int hours);
  // zone must be valid.
  static TLocalZone Named(const QTimeZone& zone);

  bool IsNamed() const { return named_; }
  // The IANA name of a named zone, empty for a fixed offset.
  QString Name() const;

  // The offset in force at the instant (Julian date, UT), seconds east of Greenwich.
  qint64 OffsetSeconds(double julianUt) const;
  // The same in days, added to the instant for its local date and time. A fixed zone gives
  // exactly hours / 24, as the tables always had.
  double OffsetDays(double julianUt) const;
  // The local date and time (as a Julian date counted in local time) of an instant.
  double Local(double julianUt) const { return julianUt + OffsetDays(julianUt); }

  // The instant (Julian date, UT) at which the local clock reads localJulian. At a change of
  // offset a local time that exists twice is its first occurrence (still on the offset before
  // the change), and one that does not exist (skipped when clocks go forward) is read with the
  // offset before the change, so it lands as far after the change as it names after the skip
  // began: 02:30 on the day Central Europe goes to summer time is 03:30 summer time.
  double UtFromLocal(double localJulian) const;

  // An offset as ISO 8601 writes it: "+02:00", "+05:30", "-03:30", "+00:00".
  static QString OffsetText(qint64 offsetSeconds);

 private:
  bool named_ = false;
  int hours_ = 0;
  QTimeZone zone_;
};

// The zone of these settings: the named zone Pasmo names (ZoneIdFor), else the whole hours of
// CasPasmo.
TLocalZone LocalZoneOf(const TSatSettings& settings);
