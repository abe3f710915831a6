// A host for the calculation run that records everything the run and the command around it
// say, answering the interrupt question as the test wishes.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

#include "platform/Platform.h"
#include "vypocet/PassTableCommand.h"

// Readable texts in the failure reports.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

class RecordingHost : public SatHost {
 public:
  QStringList lines;
  QList<TPassRecord> passes;  // passes[i] is the pass of lines[i]
  QStringList statusTexts;
  QStringList messages;
  QStringList questions;
  int messagePasses = 0;  // ProcessMessages calls
  // Those made before the first satellite's scan, while the run prepares the interval.
  int messagePassesBeforeScan = 0;
  int writes = 0;  // output files offered

  // Escape is pressed when this satellite (1-based) starts; 0 never.
  int interruptAtSatellite = 0;
  bool answerYes = false;

  // The command as the window runs it, with the dialogs and the status line recorded here;
  // the table it shows ends up in lines and passes.
  TRunResult Compute(const TSatSettings& settings, int threads = 1, bool findVisibility = true) {
    Recorder recorder(*this);
    const platform::ScopedDialogs dialogs(recorder);
    const platform::ScopedStatusLine statusLine(recorder);
    TRunResult result = ComputePassTable(*this, settings, threads, findVisibility);
    if (result.outcome != TRunOutcome::SettingsRefused) {
      lines = result.table.lines;
      passes = result.table.passes;
    }
    if (OffersOutputFile(result, settings)) ++writes;
    return result;
  }

  // One satellite's scan as the table and the messages would show it.
  void Record(const TSatelliteScan& scan) {
    for (const TScanItem& item : scan.items) {
      if (item.message.isEmpty()) {
        lines.append(item.line);
        passes.append(item.pass);
      } else {
        messages.append(item.message);
      }
    }
  }

  // As the window does, the lines found since the last call: a copy of the whole table would
  // make the next satellite's lines copy it again, which costs a catalogue hours.
  void Progress(int number, int count, const TPassTable& found) override {
    if (number == 1) {
      lines.clear();
      passes.clear();
    }
    for (qsizetype row = lines.size(); row < found.lines.size(); ++row) {
      lines.append(found.lines[row]);
      passes.append(found.passes[row]);
    }
    statusTexts.append(ProgressText(number, count));
    if (number == interruptAtSatellite) interrupt_ = true;
  }
  void ProcessMessages() override {
    ++messagePasses;
    if (statusTexts.isEmpty()) ++messagePassesBeforeScan;
  }
  bool InterruptConfirmed() override {
    if (!interrupt_) return false;
    interrupt_ = false;
    questions.append(InterruptQuestion());
    return answerYes;
  }

  void PressEscape() { interrupt_ = true; }

  // The lines of one satellite, by the first 20 characters of its name.
  QStringList LinesOf(const QString& name) const {
    QStringList result;
    const QString key = name.leftJustified(20, u' ', true);
    for (const QString& line : lines) {
      if (line.left(20) == key) result.append(line);
    }
    return result;
  }

 private:
  class Recorder final : public platform::Dialogs, public platform::StatusLine {
   public:
    explicit Recorder(RecordingHost& host) : host_(host) {}
    void ShowMessage(const QString& text) override { host_.messages.append(text); }
    bool AskYesNo(const QString& text) override {
      host_.questions.append(text);
      return host_.answerYes;
    }
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void Beep() override {}
    void SetPanelText(int panel, const QString& text) override {
      if (panel == 0) host_.statusTexts.append(text);
    }

   private:
    RecordingHost& host_;
  };

  bool interrupt_ = false;
};
