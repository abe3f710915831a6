#include "ui/AlarmNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>

#include "alarms/AlarmTexts.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "ui/SatVysla.h"
#include "vypocet/LocalZone.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kOpenAction = QStringLiteral("open");
constexpr int kTickMs = 1000;
constexpr int kShortestTickMs = 20;
constexpr int kNotifyTimeoutMs = 10000;  // a service that takes longer counts as none
constexpr int kNameLength = 20;          // the announcement window's name, as the table's

}  // namespace

AlarmNotifier::AlarmNotifier(const TSatSettings& settings, const QDBusConnection& bus,
                             const QString& iconName, QObject* parent)
    : QObject(parent),
      bus_(bus),
      iconName_(iconName),
      settings_(settings),
      command_(new AlarmCommand(this)) {
  timer_.setObjectName(QStringLiteral("AlarmT"));
  connect(&timer_, &QTimer::timeout, this, &AlarmNotifier::Tick);
  // From any sender: the service may come onto the bus after the program.
  bus_.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
               SLOT(ActionInvoked(uint, QString)));
}

void AlarmNotifier::SettingsChanged() {
  if (settings_.Alarmy.Predstih <= 0) {
    timer_.stop();
    return;
  }
  // A simulated clock running fast still sees each event within a second of its own time.
  const double rate = std::max(1.0, platform::CurrentClock().Rate());
  timer_.setInterval(std::max(kShortestTickMs, static_cast<int>(kTickMs / rate)));
  if (timer_.isActive()) return;
  // Nothing was asked while the timer stood: what fell due meanwhile is past, not owed.
  schedule_.Skip(platform::UtcJulianNow());
  timer_.start();
}

void AlarmNotifier::RunEnded(const QList<TPassRecord>& passes) {
  schedule_.Plan(passes, platform::UtcJulianNow());
}

void AlarmNotifier::Tick() {
  const double now = platform::UtcJulianNow();
  for (const DueAlarm& due : schedule_.Due(now, settings_.Alarmy, marks_)) Give(due, now);
}

void AlarmNotifier::Give(const DueAlarm& due, double now) {
  switch (due.event) {
    case AlarmEvent::Alarm:
      Notify(due, AlarmSummary(due.pass, now), AlarmBody(due.pass, LocalZoneOf(settings_)));
      if (settings_.Alarmy.PrikazPriAlarmu) RunCommand(due);
      break;
    case AlarmEvent::Aos:
      Notify(due, AosSummary(due.pass), AosBody(due.pass, LocalZoneOf(settings_)));
      RunCommand(due);
      break;
    case AlarmEvent::Los:
      RunCommand(due);
      break;
  }
}

void AlarmNotifier::Notify(const DueAlarm& due, const QString& summary, const QString& body) {
  if (!bus_.isConnected()) {
    ShowInWindow(due, summary);
    return;
  }
  const QString key = AlarmPassKey(due.pass);
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  call << QStringLiteral("Kolvex") << ids_.value(key, 0u) << iconName_ << summary << body
       << QStringList{kOpenAction, QCoreApplication::translate("AlarmNotifier", "Otevřít přelet")}
       << QVariantMap{} << static_cast<qint32>(-1);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kNotifyTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, due, key, summary](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            finished->deleteLater();
            if (reply.isError()) {
              ShowInWindow(due, summary);
              return;
            }
            ids_.insert(key, reply.value());
            actions_.insert(reply.value(), due.pass);
            emit Notified(reply.value());
          });
}

void AlarmNotifier::ShowInWindow(const DueAlarm& due, const QString& summary) {
  // At the rise the announcements already show the pass while they are on.
  if (due.event == AlarmEvent::Aos && settings_.Ohlasovat) return;
  auto* window = parent()->findChild<TSatVyslaf*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) return;
  const bool aos = due.event == AlarmEvent::Aos;
  window->Radek1()->setText(aos ? QCoreApplication::translate("AlarmNotifier", "Vyšla družice")
                                : summary);
  window->Radek2()->setText(due.pass.name.leftJustified(kNameLength));
  window->Radek3()->setText(aos ? QCoreApplication::translate("AlarmNotifier", "Západ ") +
                                      AlarmClockTime(due.pass.set, LocalZoneOf(settings_))
                                : QCoreApplication::translate("AlarmNotifier", "Východ ") +
                                      AlarmClockTime(due.pass.rise, LocalZoneOf(settings_)));
  platform::CurrentDialogs().Beep();
  if (!window->isVisible()) window->show();
  window->raise();
}

void AlarmNotifier::RunCommand(const DueAlarm& due) {
  const double downlink =
      LinkFrequenciesOf(settings_.Kmitocty, settings_.DownlinkMHz, due.pass.name).DownlinkMHz;
  command_->Start(settings_.Alarmy.Prikaz, AlarmValuesOf(due.pass, downlink), due.event);
}

void AlarmNotifier::ActionInvoked(uint id, const QString& actionKey) {
  if (actionKey != kOpenAction) return;
  const auto pass = actions_.constFind(id);
  if (pass != actions_.cend()) emit OpenPassRequested(*pass);
}
