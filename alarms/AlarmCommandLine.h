// The user's command at an alarm, AOS or LOS as it is started: the program and its arguments
// with the pass's values put in place of the placeholders, and the same values in the
// environment. Each argument stays one argument whatever a value holds: nothing here is ever
// read by a shell.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "alarms/AlarmSchedule.h"

// The values a command hears of its pass, as text.
struct AlarmValues {
  QString name;       // {name}, KOLVEX_NAME
  QString catalog;    // {catalog}, KOLVEX_CATALOG
  QString aos;        // {aos}, KOLVEX_AOS: ISO 8601 UTC, "2026-05-31T12:34:56Z"
  QString los;        // {los}, KOLVEX_LOS
  QString azimuth;    // {azimuth}, KOLVEX_AZIMUTH: at the rise, degrees
  QString elevation;  // {elevation}, KOLVEX_ELEVATION: at the culmination, degrees
  QString downlink;   // {downlink}, KOLVEX_DOWNLINK: MHz, empty for none
};

// downlinkMHz: the satellite's downlink, 0 for none.
AlarmValues AlarmValuesOf(const TPassRecord& pass, double downlinkMHz);

// "alarm", "AOS", "LOS": the value of KOLVEX_EVENT.
QString AlarmEventName(AlarmEvent event);

// The command with each placeholder replaced in one pass over each argument, so that a value
// holding a placeholder's text stays as it is. Unknown braces are left as written. The program
// is taken as written: no satellite's name from an element file can choose what runs.
QStringList ExpandAlarmCommand(const QStringList& command, const AlarmValues& values);

// KOLVEX_NAME ... KOLVEX_DOWNLINK and KOLVEX_EVENT with their values.
QList<std::pair<QString, QString>> AlarmEnvironment(const AlarmValues& values, AlarmEvent event);
