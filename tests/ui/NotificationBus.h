// A private session bus for the alarm tests: a dbus-daemon started on a socket in a temporary
// folder, and a recorder of the test's own that owns org.freedesktop.Notifications on it (on a
// connection of its own, as another program would), records each Notify call and can invoke an
// action as a desktop does.
#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

// dbus-daemon --session on unix:path=<temporary folder>/bus, stopped with the object.
class PrivateSessionBus {
 public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // Empty when the daemon did not start; Error() says why.
  QString Address() const { return address_; }
  QString Error() const { return error_; }

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
  QString error_;
};

struct NotifyCall {
  QString appName;
  uint replacesId = 0;
  QString appIcon;
  QString summary;
  QString body;
  QStringList actions;
  int expireTimeout = 0;
  uint id = 0;  // what the recorder answered
};

class NotificationRecorder final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  // Connects to the bus at address; Own() then takes the service's name.
  explicit NotificationRecorder(const QString& address);
  ~NotificationRecorder() override;

  bool Connected() const { return bus_.isConnected(); }
  bool Own();
  // The desktop's click on an action of a notification.
  void InvokeAction(uint id, const QString& key);

  QList<NotifyCall> calls;

 public slots:
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expireTimeout);
  QStringList GetCapabilities();
  void CloseNotification(uint id);

 private:
  QDBusConnection bus_;
  uint nextId_ = 41;
};
