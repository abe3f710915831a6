#include "alarms/AlarmSchedule.h"

#include <algorithm>

#include "alarms/AlarmTexts.h"
#include "mat/SatMat.h"

namespace {

// An event is due a millisecond early: the clock counts milliseconds, and an instant computed
// as rise minus lead may land an ulp after the same instant computed by the caller.
constexpr double kSlackDays = 0.001 / 86400;

double EventInstant(const TPassRecord& pass, AlarmEvent event, const TAlarmy& alarms) {
  switch (event) {
    case AlarmEvent::Alarm:
      return pass.rise - alarms.Predstih / kMinutesPerDay;
    case AlarmEvent::Aos:
      return pass.rise;
    case AlarmEvent::Los:
      return pass.set;
  }
  return pass.rise;
}

}  // namespace

QString AlarmPassKey(const TPassRecord& pass) {
  return pass.name + QLatin1Char('@') +
         AlarmInstant(pass.rise).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

bool QualifiesForAlarm(const TPassRecord& pass, const TAlarmy& alarms, bool marked) {
  if (alarms.Predstih <= 0 || pass.name.isEmpty() || pass.neverSets) return false;
  if (marked) return true;
  if (!alarms.Zapnuto || alarms.JenOznacene) return false;
  // A hair below, so that a limit of 30 degrees lets 30 degrees through after radians.
  if (RadToDeg(pass.elevationCulmination) + 1e-9 < alarms.ElevaceMin) return false;
  return !alarms.JenViditelne || pass.visibility.visible;
}

void AlarmSchedule::Plan(const QList<TPassRecord>& passes, double now) {
  watched_.clear();
  since_ = now;
  for (const TPassRecord& pass : passes) {
    if (pass.name.isEmpty() || pass.neverSets || pass.set <= now) continue;
    // A pass already up gets no alarm and no AOS, but its LOS still ends what a command began
    // (a recording started before the program was).
    const bool up = pass.rise <= now;
    watched_.append({pass, AlarmPassKey(pass), up, up});
  }
}

void AlarmSchedule::Skip(double now) {
  since_ = std::max(since_, now + kSlackDays);
}

QList<DueAlarm> AlarmSchedule::Due(double now, const TAlarmy& alarms, const QSet<QString>& marks) {
  const double since = since_;
  const double until = now + kSlackDays;
  Skip(now);
  QList<DueAlarm> due;
  // Nothing can qualify: the usual case, asked every second of a program without alarms.
  if (alarms.Predstih <= 0 || (!alarms.Zapnuto && marks.isEmpty())) return due;
  for (Watched& w : watched_) {
    if (!QualifiesForAlarm(w.pass, alarms, marks.contains(w.key))) continue;
    if (!w.alarmGiven && !w.aosGiven && EventInstant(w.pass, AlarmEvent::Alarm, alarms) <= until &&
        until < w.pass.rise) {
      w.alarmGiven = true;
      due.append({w.pass, AlarmEvent::Alarm});
    }
    if (!w.aosGiven && since < w.pass.rise && w.pass.rise <= until) {
      w.aosGiven = true;
      due.append({w.pass, AlarmEvent::Aos});
    }
    if (!w.losGiven && w.aosGiven && w.pass.set <= until) {
      w.losGiven = true;
      due.append({w.pass, AlarmEvent::Los});
    }
  }
  std::stable_sort(due.begin(), due.end(), [&alarms](const DueAlarm& a, const DueAlarm& b) {
    return EventInstant(a.pass, a.event, alarms) < EventInstant(b.pass, b.event, alarms);
  });
  return due;
}
