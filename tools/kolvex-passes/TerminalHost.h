// The calculation run's host on a terminal: messages go to standard error, nothing interrupts
// the run (Ctrl+C ends the process), and while standard error is a terminal one line shows the
// progress and is erased at the end.
#pragma once

#include <QElapsedTimer>
#include <cstdio>

#include "platform/Platform.h"
#include "vypocet/SatHost.h"

class TerminalHost final : public SatHost {
 public:
  TerminalHost(std::FILE* err, bool showProgress);

  // Prints a message on its own line, erasing the progress line first.
  void Print(const QString& text);
  // Shows how much of the element file has come, while progress is shown at all;
  // totalBytes is -1 while unknown.
  void DownloadProgress(qint64 receivedBytes, qint64 totalBytes);
  // Erases the progress line; the run has ended.
  void FinishProgress();

  void Progress(int number, int count, const TPassTable&) override;
  void ProcessMessages() override {}
  bool InterruptConfirmed() override { return false; }
  // Nothing asks while the tool runs; a question is answered No and said so.
  bool AskYesNo(const QString& text);

 private:
  void DrawProgress(int number, int count);

  std::FILE* err_;
  bool showProgress_;
  bool progressShown_ = false;
  int lastPercent_ = -1;
  qint64 lastDrawMs_ = 0;
  QElapsedTimer elapsed_;
};

// The platform dialogs for what the core shows outside the run (settings, sorting).
class TerminalDialogs final : public platform::Dialogs {
 public:
  explicit TerminalDialogs(TerminalHost& host) : host_(host) {}
  void ShowMessage(const QString& text) override { host_.Print(text); }
  bool AskYesNo(const QString& text) override { return host_.AskYesNo(text); }
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  void Beep() override {}

 private:
  TerminalHost& host_;
};
