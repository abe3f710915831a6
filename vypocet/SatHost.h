// What the calculation run asks of whoever starts it: the main window, the command-line tool
// and the tests each implement this one class. The run returns its table; through the host it
// only reports progress, keeps the window alive and asks whether to stop.
#pragma once

#include "vypocet/PassTable.h"

class SatHost {
 public:
  virtual ~SatHost() = default;

  // The run turns to satellite number (1-based) of count; found holds the lines of the
  // satellites before it, in the table's order so far.
  virtual void Progress(int number, int count, const TPassTable& found) = 0;
  // Lets pending window messages through; the only moments the window stays alive.
  virtual void ProcessMessages() = 0;
  // Whether the user asked to stop the run and, asked "Přerušit výpočet?", said Yes.
  virtual bool InterruptConfirmed() = 0;
};
