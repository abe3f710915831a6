// The lines of the pass table: 116 characters each, of which 1..76 are shown and
// written, 77..96 hold the rise instant and 97..116 the set instant as sort keys.
// Everything downstream (table view, sorting, announcements, output file) reads these
// positions, so they stay put whatever the visible fields hold.
#pragma once

#include <QString>

#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"

constexpr int kLineLength = 116;
constexpr int kVisibleLength = 76;  // characters 1..76 are drawn and written
constexpr int kRiseKeyIndex = 76;   // 0-based start of the rise key (column 77)
constexpr int kSetKeyIndex = 96;    // 0-based start of the set key (column 97)
constexpr int kKeyLength = 20;

// entry: the satellite's entry of Druzice (its first 20 characters name the line);
// zone: gives the local date and times of the instants.
QString PassLine(const QString& entry, const TLocalZone& zone, const TPassRecord& pass);

// startInstant: the run's start (Julian date, UT); both keys are 100 days before it,
// which puts these lines ahead of every pass in an ascending order by time.
QString NeverSetsLine(const QString& entry, const NeverSetsRange& range, double startInstant);
