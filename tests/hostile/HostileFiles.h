// What the hostile-file tests share: a working folder with a Sat.ini the program has
// loaded, the bundled stations as the good element file, and the check that after a
// hostile file the program still computes and Sat.ini is still as it was.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fuzz/FuzzSupport.h"
#include "settings/SatSettings.h"
#include "vypocet/SatVypocet.h"

// The ISS record of the bundled stations, line by line.
extern const QByteArray kIssName;
extern const QByteArray kIssLine1;
extern const QByteArray kIssLine2;

// Bytes that are no text: a fixed pseudo-random sequence, every value of a byte.
QByteArray BinaryBytes(int count);

// The settings of the tests: Třinec, 31.5.2026 12:00 in zone 1 (the date of the
// bundled element sets), one day, the ISS selected, no output file.
TSatSettings TestSettings();

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Writes a file into the working folder and answers its path.
  QString WriteFile(const QString& name, const QByteArray& bytes) const;

  // One calculation over the element file, as the compute command runs it.
  TRunOutcome RunOn(const QString& elementFile);

  // The program goes on after a hostile file: a run over the good file finds the ISS's
  // passes, and Sat.ini holds the bytes it held at start.
  void ExpectProgramGoesOn();

  TSatSettings settings;  // what the program has loaded and runs with
  QTemporaryDir dir_;
  QString satIni_;
  QByteArray satIniBytes_;
  QString goodFile_;
  QStringList goodLines_;  // the ISS's lines from the good file
  fuzz::QuietHost host_;
};

// Aborts the test program when the guarded work has not ended in its time: a run that
// hangs must fail the suite, not stall it until CI gives up.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, const char* what);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};
