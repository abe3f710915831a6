// One connection to a hamlib daemon (rotctld or rigctld) over its plain text protocol: one
// command at a time, each answer read to its end, a command that does not come back within
// the answer time taken for a lost connection. It never blocks: the socket is asynchronous,
// and while it is down only the newest command of each kind waits for the next connection,
// which it tries again after a pause that doubles up to a limit. Each fault is said once, in
// Czech, until the connection comes back. Commands go before queries: a query retried after a
// fault never holds back a target, whatever the daemon does to its answer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

// Milliseconds of real time: an answer's limit, and the pauses before connecting again.
struct HamlibTiming {
  int answerMs = 2000;
  int firstPauseMs = 1000;  // doubled after each failed attempt
  int longestPauseMs = 30000;
};

class HamlibLink final : public QObject {
  Q_OBJECT

 public:
  // device names the station's part in messages ("Rotátor", "Rádio"), daemon the program.
  HamlibLink(const QString& device, const QString& daemon, const QString& host, quint16 port,
             QObject* parent = nullptr, HamlibTiming timing = {});

  // Commands sent first on every connection (the radio's split).
  void SetGreeting(const QList<QByteArray>& commands) { greeting_ = commands; }

  // Queues command (without its line end) under kind, replacing one of that kind not yet sent.
  // answerValues: lines of values the command answers with when it succeeds (0: only RPRT).
  void Put(const QString& kind, const QByteArray& command, int answerValues);

  void Start();
  bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  // Whether the daemon ever answered a command as the protocol says.
  bool EverAnswered() const { return everAnswered_; }
  // Nothing in flight and nothing waiting.
  bool IsIdle() const { return !inFlight_ && pending_.isEmpty(); }
  QString Address() const;
  // Commands the daemon carried out (RPRT 0), and those it refused (any other RPRT).
  int AcceptedCount() const { return accepted_; }
  int RefusedCount() const { return refused_; }
  // Whether the daemon refused every command it answered, and there was one.
  bool RefusedEverything() const { return refused_ > 0 && accepted_ == 0; }

 signals:
  // A command's values as the daemon answered them (queries only).
  void Answered(const QByteArray& command, const QList<double>& values);
  void Refused(const QByteArray& command, int code);
  void Message(const QString& text);
  void ConnectionChanged(bool connected);
  void BecameIdle();

 private:
  struct Command {
    QString kind;
    QByteArray text;
    int answerValues = 0;
  };

  void Connect();
  void OnConnected();
  void OnError();
  void OnReadyRead();
  void OnAnswerTimeout();
  void SendNext();
  // Drops the connection after a fault and tries again after the pause.
  void Fail(const QString& text);
  void Say(const QString& text);
  bool TakeLine(const QByteArray& line);
  void Finish();
  void MarkWorking(const QString& kind);

  QString device_;
  QString daemon_;
  QString host_;
  quint16 port_;
  HamlibTiming timing_;
  QTcpSocket socket_;
  QTimer answerTimer_;
  QTimer reconnectTimer_;
  int pauseMs_;
  QList<QByteArray> greeting_;
  QList<Command> pending_;
  std::optional<Command> inFlight_;
  QList<double> values_;
  QByteArray buffer_;
  QSet<QString> said_;  // messages said since the daemon last answered properly
  bool everAnswered_ = false;
  bool up_ = false;
  bool working_ = false;  // this connection has answered as the protocol says
  // The kind in flight at the last fault: until it is answered properly, answers to other kinds
  // do not make the fault news again (a daemon that garbles only its position).
  std::optional<QString> faultedKind_;
  int accepted_ = 0;
  int refused_ = 0;
  bool started_ = false;
};
