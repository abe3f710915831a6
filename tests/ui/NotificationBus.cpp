#include "NotificationBus.h"

#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>

namespace {

constexpr int kDaemonStartMs = 30000;  // generous: under the sanitizers the machine is slow
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr const char* kConfig =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  // A configuration of our own: no service folders, so that nothing installed on the machine
  // is ever started for a name the test leaves unowned.
  const QString config = dir_.filePath(QStringLiteral("session.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QString::fromUtf8(kConfig).arg(dir_.filePath(QStringLiteral("bus"))).toUtf8()) <
          0) {
    error_ = QStringLiteral("cannot write ") + config;
    return;
  }
  file.close();
  daemon_.setProgram(QStringLiteral("dbus-daemon"));
  daemon_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  daemon_.start();
  if (!daemon_.waitForStarted(kDaemonStartMs)) {
    error_ = QStringLiteral("dbus-daemon: ") + daemon_.errorString();
    return;
  }
  const QDeadlineTimer deadline(kDaemonStartMs);
  while (!daemon_.canReadLine() && !deadline.hasExpired()) {
    if (!daemon_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  if (address_.isEmpty()) error_ = QStringLiteral("dbus-daemon printed no address");
}

PrivateSessionBus::~PrivateSessionBus() {
  if (daemon_.state() == QProcess::NotRunning) return;
  daemon_.terminate();
  if (!daemon_.waitForFinished(kDaemonStartMs)) daemon_.kill();
  daemon_.waitForFinished(kDaemonStartMs);
}

NotificationRecorder::NotificationRecorder(const QString& address)
    : bus_(QDBusConnection::connectToBus(address, QStringLiteral("notification-recorder"))) {}

NotificationRecorder::~NotificationRecorder() {
  bus_.unregisterObject(kPath);
  bus_.unregisterService(kService);
  QDBusConnection::disconnectFromBus(QStringLiteral("notification-recorder"));
}

bool NotificationRecorder::Own() {
  return bus_.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
         bus_.registerService(kService);
}

void NotificationRecorder::InvokeAction(uint id, const QString& key) {
  QDBusMessage signal =
      QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
  signal << id << key;
  bus_.send(signal);
}

uint NotificationRecorder::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                  const QString& summary, const QString& body,
                                  const QStringList& actions, const QVariantMap&,
                                  int expireTimeout) {
  // A replacement keeps its notification's id, as desktops do.
  const uint id = replacesId != 0 ? replacesId : ++nextId_;
  calls.append({appName, replacesId, appIcon, summary, body, actions, expireTimeout, id});
  return id;
}

QStringList NotificationRecorder::GetCapabilities() {
  return {QStringLiteral("actions"), QStringLiteral("body")};
}

void NotificationRecorder::CloseNotification(uint) {}
