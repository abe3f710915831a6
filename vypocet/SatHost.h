// What the calculation run asks of whoever shows its results: the main window, the
// command-line tool and the tests each implement this one class. The run calls nothing
// else of the user interface.
#pragma once

#include <QString>

#include "platform/Platform.h"
#include "vypocet/PassRecord.h"

class SatHost {
 public:
  virtual ~SatHost() = default;

  // Empties the pass table (the list box VystTabLB in the window).
  virtual void ClearTable() = 0;
  // Appends one 116-character pass or never-sets line and the pass it was formatted from.
  virtual void AddTableLine(const QString& line, const TPassRecord& pass) = 0;
  virtual int TableLineCount() const = 0;
  // The text of the status bar's first panel.
  virtual void SetStatusText(const QString& text) = 0;
  // Lets pending window messages through; the only moments the window stays alive.
  virtual void ProcessMessages() = 0;
  // Re-sorts the table by the sort settings (SortTable).
  virtual void SortTable() = 0;

  // InterruptRequest: set by the window when the user presses Escape.
  virtual bool InterruptRequest() const = 0;
  virtual void ClearInterruptRequest() = 0;

  // The output file of the window's "Tisk" command, with its prompt for the name.
  virtual void WriteOutputFile() = 0;

  // The run is about to compute satellite number (1-based) of count. The window sees
  // the same in the status text; a terminal draws its own progress line from it.
  virtual void SatelliteStarted(int number, int count) {
    (void)number;
    (void)count;
  }

  // Message box with an OK button, and a Yes/No question; the caption is the
  // question box's title. By default they go to the installed platform dialogs.
  virtual void ShowMessage(const QString& text) { platform::CurrentDialogs().ShowMessage(text); }
  virtual bool AskYesNo(const QString& caption, const QString& text) {
    (void)caption;
    return platform::CurrentDialogs().AskYesNo(text);
  }
};
