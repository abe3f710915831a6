// What an alarm says of its pass, in the notification and in the announcement window: the
// summary ("NOAA 19 za 5 min") and the body with the rise time, azimuth, culmination and
// whether an observer can see the pass. Times are local in the observer's zone.
#pragma once

#include <QDateTime>
#include <QString>

#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"

// now: the clock's instant (Julian date, UT); the minutes to the rise are rounded, at least 1.
QString AlarmSummary(const TPassRecord& pass, double now);
QString AlarmBody(const TPassRecord& pass, const TLocalZone& zone);
// At the rise: "NOAA 19 vychází" and the set's time and azimuth.
QString AosSummary(const TPassRecord& pass);
QString AosBody(const TPassRecord& pass, const TLocalZone& zone);
// A Julian date (UT) as a UTC date and time to the nearest second.
QDateTime AlarmInstant(double julian);
// An instant as the local time of day in the zone: "14:03:12".
QString AlarmClockTime(double julian, const TLocalZone& zone);
