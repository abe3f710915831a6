// The main window's rise announcements: the last run's lines in rise order, the state a tick
// reads and moves on, the zone of that run, and SatT, the timer whose every tick (five seconds)
// announces the passes that have risen since the last one.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "settings/SatSettings.h"
#include "ui/SatAnnounce.h"

class QListView;

class Announcer final : public QObject {
 public:
  // settings: the window's record, whose sort choice the table's line follows; table: the shown
  // table; both outlive the announcer.
  Announcer(const TSatSettings& settings, QListView& table, QObject* parent);

  QTimer& Timer() { return timer_; }
  // The timer runs exactly when on; a running timer keeps its rhythm.
  void SetAnnouncing(bool on);
  // Nothing to announce: the start, before any run.
  void Forget();
  // A run is in progress: no tick announces until it has ended.
  void RunStarted();
  // The run has ended with these lines, computed in this zone; the next tick finds the first
  // pass not yet risen.
  void RunEnded(const QStringList& tableLines, const TLocalZone& zone);

  const QStringList& RiseList() const { return riseList_; }
  TAnnounceState State() const { return state_; }

 private:
  void Tick();

  const TSatSettings& settings_;
  QListView& table_;
  QTimer timer_;
  QStringList riseList_;
  TAnnounceState state_ = asIdle;
  int index_ = -1;   // position in riseList_ of the last line counted as risen
  TLocalZone zone_;  // the zone of the last run
};
