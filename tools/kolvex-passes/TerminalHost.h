// The calculation run's host on a terminal: the table is kept in memory, messages go
// to standard error, nothing interrupts the run (Ctrl+C ends the process), and while
// standard error is a terminal one line shows the progress and is erased at the end.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

#include "platform/Platform.h"
#include "vypocet/PassTable.h"
#include "vypocet/SatHost.h"

class TerminalHost final : public SatHost {
 public:
  TerminalHost(std::FILE* err, bool showProgress);

  const QStringList& Lines() const { return table_.lines; }
  const QList<TPassRecord>& Passes() const { return table_.passes; }
  // Prints a message on its own line, erasing the progress line first.
  void Print(const QString& text);
  // Shows how much of the element file has come, while progress is shown at all;
  // totalBytes is -1 while unknown.
  void DownloadProgress(qint64 receivedBytes, qint64 totalBytes);
  // Erases the progress line; the run has ended.
  void FinishProgress();

  void ClearTable() override { table_.Clear(); }
  void AddTableLine(const QString& line, const TPassRecord& pass) override {
    table_.Append(line, pass);
  }
  int TableLineCount() const override { return int(table_.lines.size()); }
  void SetStatusText(const QString&) override {}
  void ProcessMessages() override {}
  void SortTable() override;
  bool InterruptRequest() const override { return false; }
  void ClearInterruptRequest() override {}
  // The tool writes the output text itself after the run, Tisk or not.
  void WriteOutputFile() override {}
  void SatelliteStarted(int number, int count) override;
  void ShowMessage(const QString& text) override { Print(text); }
  bool AskYesNo(const QString&, const QString& text) override;

 private:
  void DrawProgress(int number, int count);

  std::FILE* err_;
  bool showProgress_;
  bool progressShown_ = false;
  int lastPercent_ = -1;
  qint64 lastDrawMs_ = 0;
  QElapsedTimer elapsed_;
  TPassTable table_;
};

// The platform dialogs for what the core shows outside the run (settings, sorting).
class TerminalDialogs final : public platform::Dialogs {
 public:
  explicit TerminalDialogs(TerminalHost& host) : host_(host) {}
  void ShowMessage(const QString& text) override { host_.Print(text); }
  bool AskYesNo(const QString& text) override { return host_.AskYesNo(QString(), text); }
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  void Beep() override {}

 private:
  TerminalHost& host_;
};
