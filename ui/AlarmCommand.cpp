#include "ui/AlarmCommand.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include "platform/Platform.h"

namespace {

constexpr qsizetype kErrorBytesKept = 4096;  // more than the lines shown ever need
constexpr int kErrorLinesShown = 3;
constexpr int kStopWaitMs = 2000;

QString EventPhrase(AlarmEvent event) {
  switch (event) {
    case AlarmEvent::Alarm:
      return QCoreApplication::translate("AlarmCommand", "při upozornění");
    case AlarmEvent::Aos:
      return QCoreApplication::translate("AlarmCommand", "při AOS");
    case AlarmEvent::Los:
      return QCoreApplication::translate("AlarmCommand", "při LOS");
  }
  return {};
}

QProcessEnvironment CommandEnvironment(const AlarmValues& values, AlarmEvent event) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : AlarmEnvironment(values, event)) {
    environment.insert(name, value);
  }
  return environment;
}

// The first lines of the error output, one status line long.
QString FirstLines(const QByteArray& errors) {
  QStringList lines = QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.size() > kErrorLinesShown) lines.resize(kErrorLinesShown);
  for (QString& line : lines) line = line.trimmed();
  return lines.join(QStringLiteral(" | "));
}

}  // namespace

AlarmCommand::AlarmCommand(QObject* parent) : QObject(parent) {}

AlarmCommand::~AlarmCommand() {
  if (!process_) return;
  process_->disconnect(this);
  process_->kill();
  process_->waitForFinished(kStopWaitMs);
}

void AlarmCommand::Start(const QStringList& command, const AlarmValues& values, AlarmEvent event) {
  if (command.isEmpty() || command.first().isEmpty()) return;
  const QString what = QCoreApplication::translate("AlarmCommand", "Příkaz %1 (%2)")
                           .arg(EventPhrase(event), values.name);
  if (process_) {
    Report(QCoreApplication::translate("AlarmCommand", "%1 nespuštěn: předchozí příkaz ještě běží.")
               .arg(what));
    return;
  }
  what_ = what;
  errors_.clear();
  const QStringList expanded = ExpandAlarmCommand(command, values);
  process_ = new QProcess(this);
  process_->setProgram(expanded.first());
  process_->setArguments(expanded.mid(1));
  process_->setProcessEnvironment(CommandEnvironment(values, event));
  process_->setStandardOutputFile(QProcess::nullDevice());
  process_->setStandardInputFile(QProcess::nullDevice());
  connect(process_, &QProcess::readyReadStandardError, this, &AlarmCommand::TakeErrorOutput);
  connect(process_, &QProcess::finished, this, &AlarmCommand::Ended);
  connect(process_, &QProcess::errorOccurred, this, &AlarmCommand::FailedToStart);
  process_->start();
}

void AlarmCommand::Report(const QString& text) {
  platform::CurrentStatusLine().SetPanelText(0, text);
}

void AlarmCommand::TakeErrorOutput() {
  const QByteArray more = process_->readAllStandardError();
  if (errors_.size() < kErrorBytesKept) errors_ += more.left(kErrorBytesKept - errors_.size());
}

void AlarmCommand::Ended(int exitCode, QProcess::ExitStatus status) {
  TakeErrorOutput();
  process_->deleteLater();
  process_ = nullptr;
  const QString detail = FirstLines(errors_);
  if (status == QProcess::CrashExit) {
    Report(detail.isEmpty()
               ? QCoreApplication::translate("AlarmCommand", "%1 skončil pádem.").arg(what_)
               : QCoreApplication::translate("AlarmCommand", "%1 skončil pádem: %2")
                     .arg(what_, detail));
  } else if (exitCode != 0) {
    // One pass over each text: a satellite's name may hold a percent sign and a digit.
    const QString code = QString::number(exitCode);
    Report(
        detail.isEmpty()
            ? QCoreApplication::translate("AlarmCommand", "%1 skončil s kódem %2.").arg(what_, code)
            : QCoreApplication::translate("AlarmCommand", "%1 skončil s kódem %2: %3")
                  .arg(what_, code, detail));
  }
  emit Finished();
}

void AlarmCommand::FailedToStart(QProcess::ProcessError error) {
  // Every other error is followed by finished(), which reports it.
  if (error != QProcess::FailedToStart) return;
  Report(QCoreApplication::translate("AlarmCommand", "%1 nelze spustit: %2 (%3)")
             .arg(what_, process_->program(), process_->errorString()));
  process_->deleteLater();
  process_ = nullptr;
  emit Finished();
}
