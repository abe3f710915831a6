// The passes and a satellite's track as text that scripts and calendar programs read: CSV (a
// header row, LF line ends, RFC 4180 quoting), JSON (an array of objects) and iCalendar
// (RFC 5545). Instants are written in UTC to the millisecond, and where a named zone is given
// the CSV and JSON add each one as local time with its offset; numbers are rounded to what they
// mean: angles to 0.001°, distances to 0.001 km, speeds to 0.00001 km/s, frequencies to 1 Hz.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"
#include "vypocet/PassTrack.h"

// A Julian date (UT) as ISO 8601 UTC with milliseconds: "2026-05-30T21:04:05.123Z".
QString IsoInstant(double julian);
// A Julian date (UT) as a QDateTime in UTC, to the millisecond.
QDateTime JulianToDateTime(double julian);
// A Julian date (UT) as ISO 8601 local time of the zone with the offset in force then, to the
// millisecond: "2026-10-25T02:30:00.000+02:00".
QString LocalIsoInstant(double julian, const TLocalZone& zone);
// An angle (radians) as whole degrees, as people read it in texts: "123°".
QString WholeDegrees(double radians);

// Columns: name, catalog, never_sets, rise, culmination, set, rise_azimuth,
// culmination_azimuth, culmination_elevation, set_azimuth, visible, visible_start, visible_end,
// visible_max_elevation, elevation_min, elevation_max, azimuth_min, azimuth_max. A cell that does
// not apply to the record (the instants of a satellite that never sets, its ranges for a pass,
// the visible part of a pass that is not visible) is empty. With a named zone the columns
// rise_local, culmination_local, set_local, visible_start_local and visible_end_local follow, as
// LocalIsoInstant writes them; a fixed offset adds none, so such settings export what they always
// did.
QString PassesCsv(const QList<TPassRecord>& passes, const TLocalZone& zone = TLocalZone());

// One object per record with the names of PassesCsv's columns. A pass has the instants and
// azimuths and no ranges; a satellite that never sets has never_sets true and elevation_min,
// elevation_max, azimuth_min, azimuth_max instead of the instants. visible_start, visible_end and
// visible_max_elevation are null when the record is not visible. With a named zone each instant
// has its local twin, as PassesCsv names them.
QString PassesJson(const QList<TPassRecord>& passes, const TLocalZone& zone = TLocalZone());

// A VCALENDAR with one VEVENT per pass from rise to set (UTC, whole seconds); satellites that
// never set have no event. UID is stable: derived from the name, catalogue number and rise.
// stamp is written as every event's DTSTAMP. With alarmMinutes above 0 each event reminds that
// many minutes before the rise (a DISPLAY alarm). CRLF line ends, lines folded at 75 octets.
QString PassesICalendar(const QList<TPassRecord>& passes, const QDateTime& stamp,
                        int alarmMinutes = 0);

// Columns time, azimuth, elevation, range_km, range_rate_km_s, doppler_hz, sunlit,
// sun_elevation; angles in degrees, time as IsoInstant; a number the model could not compute
// leaves its cell empty. With a named zone a last column time_local follows.
QString TrackCsv(const std::vector<TTrackSample>& samples, const TLocalZone& zone = TLocalZone());
