#include "HamlibDaemons.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTimer>

QCoreApplication& TestApplication() {
  // A widget test has its own.
  if (QCoreApplication* existing = QCoreApplication::instance()) return *existing;
  static int argc = 1;
  static char name[] = "test_station";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// Below the range the system hands out for port 0 (32768 and up): a port of that range, free
// now, could meanwhile be given to another test's server or to the local end of a connection,
// and a daemon started on it would not be the one that answers.
quint16 FreePort() {
  for (;;) {
    QTcpServer server;
    const auto port = quint16(QRandomGenerator::global()->bounded(20000, 32768));
    if (server.listen(QHostAddress::LocalHost, port)) return port;
  }
}

bool WaitFor(const std::function<bool()>& done, int limitMs) {
  TestApplication();
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done()) {
    if (elapsed.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

bool HamlibDaemon::Start(bool verbose) {
  process_ = std::make_unique<QProcess>();
  // Through a pipe the daemon's log comes in blocks, and the last one not at all when it is
  // killed; written to a file, it is there line by line.
  logFile_ = std::make_unique<QTemporaryFile>();
  if (verbose && logFile_->open()) {
    process_->setStandardOutputFile(logFile_->fileName());
    process_->setStandardErrorFile(logFile_->fileName(), QIODevice::Append);
  } else {
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  }
  QStringList arguments = {QStringLiteral("-m"), QStringLiteral("1"),
                           QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("-t"), QString::number(port_)};
  if (verbose) arguments << QStringLiteral("-vvvv");
  process_->start(program_, arguments);
  if (!process_->waitForStarted(5000)) return false;
  return WaitFor([this] {
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), port_);
    return probe.waitForConnected(100);
  });
}

QByteArray HamlibDaemon::Log() {
  QFile file(logFile_ ? logFile_->fileName() : QString());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void HamlibDaemon::Stop() {
  asker_.reset();
  if (!process_) return;
  process_->kill();
  process_->waitForFinished(5000);
  process_.reset();
}

QList<QByteArray> HamlibDaemon::Ask(const QByteArray& command) {
  if (!asker_ || asker_->state() != QAbstractSocket::ConnectedState) {
    asker_ = std::make_unique<QTcpSocket>();
    asker_->connectToHost(QStringLiteral("127.0.0.1"), port_);
    if (!asker_->waitForConnected(2000)) return {};
  }
  QTcpSocket& socket = *asker_;
  socket.write(command + '\n');
  socket.waitForBytesWritten(2000);
  QByteArray answer;
  const int lines = command == "p" ? 2 : 1;
  while (answer.count('\n') < lines && socket.waitForReadyRead(2000)) answer += socket.readAll();
  QList<QByteArray> result = answer.trimmed().split('\n');
  for (QByteArray& line : result) line = line.trimmed();
  return result;
}

TestPeer::TestPeer(std::function<QByteArray(const QByteArray&)> answer)
    : answer_(std::move(answer)) {
  TestApplication();
  server_.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      ++connections;
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        while (socket->canReadLine()) {
          const QByteArray line = socket->readLine().trimmed();
          lines.append(line);
          const QByteArray reply = answer_(line);
          if (!reply.isEmpty()) socket->write(reply);
        }
      });
    }
  });
}
