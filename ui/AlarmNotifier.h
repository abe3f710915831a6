// Alarms before a pass, in the window's program: each tick (on the platform clock) asks the
// schedule which events are due, sends a desktop notification through the freedesktop service
// on the session bus at the alarm and a replacing one at AOS, and starts the user's command at
// AOS and LOS (and at the alarm when so set). Where no service answers on the bus, or there is
// no bus, the announcement window shows the alarm instead, so that none is lost. The action
// "Otevřít přelet" of a notification asks for the pass's window.
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include "alarms/AlarmSchedule.h"
#include "settings/SatSettings.h"
#include "ui/AlarmCommand.h"

class TSatVyslaf;

class AlarmNotifier final : public QObject {
  Q_OBJECT

 public:
  // settings: the window's, which outlive the notifier: the alarm settings, the zone the texts
  // show and the satellites' downlinks as they are at each event. bus: the session bus (or a
  // test's); iconName: the installed icon's name. The announcement window, when alarms fall
  // back to it, is the parent's child, as the rise announcements find it.
  AlarmNotifier(const TSatSettings& settings, const QDBusConnection& bus, const QString& iconName,
                QObject* parent);

  // The settings have changed: the timer runs while the lead time is above 0. Alarms switched
  // back on do not give the events of passes that rose while they were off.
  void SettingsChanged();
  // A run has ended with these passes; they are watched from the clock's now on.
  void RunEnded(const QList<TPassRecord>& passes);
  // Passes marked on their own (AlarmPassKey).
  void SetMarks(const QSet<QString>& marks) { marks_ = marks; }
  // Gives every event due by the platform clock's now.
  void Tick();

  QTimer& Timer() { return timer_; }
  AlarmCommand& Command() { return *command_; }

 signals:
  // The action "Otevřít přelet" of the pass's notification was invoked.
  void OpenPassRequested(const TPassRecord& pass);
  // The service has shown a notification under this id: its action and a replacement at AOS
  // now reach the pass.
  void Notified(uint id);

 private slots:
  void ActionInvoked(uint id, const QString& actionKey);

 private:
  void Give(const DueAlarm& due, double now);
  void Notify(const DueAlarm& due, const QString& summary, const QString& body);
  void ShowInWindow(const DueAlarm& due, const QString& summary);
  void RunCommand(const DueAlarm& due);

  QDBusConnection bus_;
  QString iconName_;
  QTimer timer_;
  AlarmSchedule schedule_;
  const TSatSettings& settings_;
  QSet<QString> marks_;
  QHash<QString, uint> ids_;          // a pass's (AlarmPassKey) notification
  QHash<uint, TPassRecord> actions_;  // a notification's pass
  AlarmCommand* command_;
};
