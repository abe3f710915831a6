// The text of the output file ("Tisk"): five header lines (observer, time zone (a named one with
// its offset at the interval's start), ages of the element data (left out when no set was read),
// credit, column titles), then the shown characters 1..76 of each
// table line in the order given. The window and the command-line tool write this same
// text; its lines end in CR LF.
#pragma once

#include <QString>
#include <QStringList>

struct TSatSettings;

// The element-data ages of the run, in days; min above max when no set was read (the run's
// minimum starts high and its maximum at 0).
struct DataAges {
  double min = 0;
  double max = 0;
  double average = 0;
};

QString OutputFileText(const TSatSettings& settings, const DataAges& ages,
                       const QStringList& tableLines);
