// The rise announcements: every tick of SatT compares the clock with the rise instants
// of the last run's passes and, for each pass that has risen since the last tick,
// beeps and shows the satellite's name and set time in the announcement window.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "platform/Platform.h"
#include "vypocet/LocalZone.h"

class QListView;
class TSatVyslaf;

enum TAnnounceState {
  asIdle,       // nothing to watch
  asWatching,   // watching RiseList from AnnounceIndex + 1 on
  asComputing,  // a run is in progress
  asComputed,   // a run has ended; the next tick finds the first pass not yet risen
};

// The main window's announcement state, which a tick reads and moves on.
struct AnnounceWatch {
  const QStringList& riseList;  // the last run's lines in rise order
  TAnnounceState& state;
  int& index;       // AnnounceIndex: the last line of riseList counted as risen, -1 for none
  TLocalZone zone;  // AnnounceZone: the zone of the last run
  // The shown table is sorted by neither the name nor anything but the rise (TrideniSat 2,
  // TrideniPol 0): its line follows the announcements.
  bool tableInRiseOrder = false;
};

// One tick of SatT. table: the shown table, whose line follows the announcements while
// watch says it is in plain rise order; window: the announcement window. Either may be null.
void AnnounceTick(const AnnounceWatch& watch, QListView* table, TSatVyslaf* window);

// The local clock's reading as a Julian date in UT, for a zone of zoneHours east;
// to the hundredth of a second, as the calendar helpers count.
double AnnounceNow(const QDateTime& local, int zoneHours);
// Now as a Julian date in UT for the run's zone: a fixed zone reads the local clock and takes its
// hours off, as it always did; a named zone reads universal time, so that neither a change of
// offset nor a computer kept in another zone moves the announcements.
double AnnounceNow(const platform::Clock& clock, const TLocalZone& zone);

// The rise instant that a pass-table line carries in columns 77..96 (Julian date, UT).
double RiseInstant(const QString& line);
