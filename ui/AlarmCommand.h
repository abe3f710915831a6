// The user's command at an alarm, AOS or LOS: started with QProcess from an argument list,
// never through a shell, one at a time. Its failure (exit status and the first lines of its
// error output), a program that cannot start, and an event skipped because the previous command
// still runs, go to the status line; the program goes on in every case.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>

#include "alarms/AlarmCommandLine.h"

class AlarmCommand final : public QObject {
  Q_OBJECT

 public:
  explicit AlarmCommand(QObject* parent = nullptr);
  // A command still running when the program ends is stopped with it.
  ~AlarmCommand() override;

  // Starts command (program first) for the pass's event; an empty command does nothing.
  void Start(const QStringList& command, const AlarmValues& values, AlarmEvent event);
  bool Running() const { return process_ != nullptr; }

 signals:
  // The command of the last Start has ended, whether it ran or not.
  void Finished();

 private:
  void Report(const QString& text);
  void TakeErrorOutput();
  void Ended(int exitCode, QProcess::ExitStatus status);
  void FailedToStart(QProcess::ProcessError error);

  QProcess* process_ = nullptr;
  QString what_;       // "Příkaz při AOS (NOAA 19)": how the status line names the command
  QByteArray errors_;  // the start of its error output
};
