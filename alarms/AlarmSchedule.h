// Which passes earn an alarm and when each of their events is due: the alarm at the lead time
// before the rise, AOS at the rise and LOS at the set. Pure: the caller brings the passes, the
// settings, the marks and the clock's instant, and hears which events are due now, each once.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "settings/SatSettings.h"
#include "vypocet/PassRecord.h"

enum class AlarmEvent { Alarm, Aos, Los };

struct DueAlarm {
  TPassRecord pass;
  AlarmEvent event = AlarmEvent::Alarm;
};

// What names a pass among runs and sorts: the satellite and the rise to the second.
QString AlarmPassKey(const TPassRecord& pass);

// Whether the pass earns alarms while the lead time is above 0: a pass marked on its own always
// does; otherwise, with alarms on and not only for marked passes, one that culminates at least
// ElevaceMin high and, when so set, is visible. A satellite that never sets has no rise.
bool QualifiesForAlarm(const TPassRecord& pass, const TAlarmy& alarms, bool marked);

class AlarmSchedule {
 public:
  // A run's passes, watched from now (Julian date, UT): passes that have risen by then get no
  // alarm and no AOS, as the rise announcements leave them, but one still up gets its LOS.
  void Plan(const QList<TPassRecord>& passes, double now);
  // Events due by now that were not yet given, in the order they fall; each is then given.
  // An alarm comes from its lead time until the rise (a pass that comes to qualify inside its
  // lead time alarms at once); one the clock jumped past is left to AOS. AOS comes only for a
  // rise since the last call (or the plan): a rise passed while the pass did not qualify stays
  // past, and so does its set, since LOS follows only a given AOS.
  QList<DueAlarm> Due(double now, const TAlarmy& alarms, const QSet<QString>& marks);
  // Leaves every rise and set until now past, as a call of Due while nothing qualified would.
  void Skip(double now);

 private:
  struct Watched {
    TPassRecord pass;
    QString key;
    bool alarmGiven = false;
    bool aosGiven = false;
    bool losGiven = false;
  };
  QList<Watched> watched_;
  double since_ = 0;  // the instant of the last call, or of the plan; Julian date, UT
};
