// What the station tests talk to, all on the loopback address: hamlib's own rotctld and
// rigctld with their dummy models, and a plain TCP peer of the test's own that answers as told.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <functional>
#include <memory>

// The application object the sockets' events need: the test's own, or one made once.
QCoreApplication& TestApplication();

// A port nobody listens on just now, and that the system does not hand out for port 0.
quint16 FreePort();

// Runs the event loop until done() or the real time limit passed; true when done.
bool WaitFor(const std::function<bool()>& done, int limitMs = 5000);

// rotctld or rigctld -m 1 on 127.0.0.1:port, started by Start and ended by Stop (or at the end).
class HamlibDaemon {
 public:
  HamlibDaemon(const QString& program, quint16 port) : program_(program), port_(port) {}
  ~HamlibDaemon() { Stop(); }
  // True once it accepts connections. verbose: it logs each command it carries out (Log).
  bool Start(bool verbose = false);
  // What the verbose daemon logged so far.
  QByteArray Log();
  void Stop();
  quint16 Port() const { return port_; }
  // A command over a second connection, the test's own; the answer's lines.
  QList<QByteArray> Ask(const QByteArray& command);

 private:
  QString program_;
  quint16 port_;
  std::unique_ptr<QProcess> process_;
  std::unique_ptr<QTemporaryFile> logFile_;
  std::unique_ptr<QTcpSocket> asker_;
};

// A peer that records each line it gets and answers it with answer(line); an empty answer is
// none at all.
class TestPeer {
 public:
  explicit TestPeer(std::function<QByteArray(const QByteArray&)> answer);
  quint16 Port() const { return server_.serverPort(); }
  QList<QByteArray> lines;  // every line received, over every connection
  int connections = 0;

 private:
  QTcpServer server_;
  std::function<QByteArray(const QByteArray&)> answer_;
};
