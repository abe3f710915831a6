// A host for the calculation run that keeps the table and records everything the run
// tells it, answering the interrupt question as the test wishes.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "vypocet/PassTable.h"
#include "vypocet/SatHost.h"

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
  QStringList questions;  // caption + "|" + text
  std::vector<int> linesAtProcessMessages;
  int clears = 0;
  int sorts = 0;
  int writes = 0;

  // Escape is pressed when this satellite (1-based) starts; 0 never.
  int interruptAtSatellite = 0;
  bool answerYes = false;

  void ClearTable() override {
    ++clears;
    lines.clear();
    passes.clear();
  }
  void AddTableLine(const QString& line, const TPassRecord& pass) override {
    lines.append(line);
    passes.append(pass);
  }
  int TableLineCount() const override { return int(lines.size()); }
  void SetStatusText(const QString& text) override { statusTexts.append(text); }
  void ProcessMessages() override { linesAtProcessMessages.push_back(int(lines.size())); }
  void SortTable() override {
    ++sorts;
    TPassTable table{lines, passes};
    table.Sort(TSortMode::Display);
    lines = table.lines;
    passes = table.passes;
  }
  bool InterruptRequest() const override { return interrupt_; }
  void ClearInterruptRequest() override { interrupt_ = false; }
  void WriteOutputFile() override { ++writes; }
  void SatelliteStarted(int number, int) override {
    if (number == interruptAtSatellite) interrupt_ = true;
  }
  void ShowMessage(const QString& text) override { messages.append(text); }
  bool AskYesNo(const QString& caption, const QString& text) override {
    questions.append(caption + u'|' + text);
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
  bool interrupt_ = false;
};
