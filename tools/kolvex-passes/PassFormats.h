// What kolvex-passes prints: the output file's text (today's output), or the passes as CSV,
// JSON or iCalendar, or one satellite's track as CSV.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "settings/SatSettings.h"
#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"

enum class TPassFormat { Text, Csv, Json, Ics };

// "text", "csv", "json" or "ics"; nothing for any other name.
std::optional<TPassFormat> PassFormatNamed(const QString& name);

// The passes (in the table's order) in a format other than Text; stamp is the iCalendar DTSTAMP,
// alarmMinutes its events' reminder before the rise (0: none), zone the run's zone, whose local
// times CSV and JSON add when it is a named one.
QString FormattedPasses(TPassFormat format, const QList<TPassRecord>& passes,
                        const QDateTime& stamp, int alarmMinutes, const TLocalZone& zone);

// What --track asks for: the satellite named name (its first 20 characters, as the run matches
// names; the last record of the name in the element file wins), sampled every stepSeconds, with
// the Doppler shift of frequencyHz; every sample, or only those above the settings' horizon.
struct TrackRequest {
  QString name;
  double stepSeconds = 0;
  double frequencyHz = 0;
  bool allSamples = false;
};

// The track as CSV over the run's interval seen from the settings' observer. On failure answers
// nothing and puts the message in error.
std::optional<QString> TrackText(const TSatSettings& settings, const TrackRequest& request,
                                 QString& error);
