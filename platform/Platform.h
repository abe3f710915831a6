// The few services of the desktop that the core and the windows ask for: message
// boxes, questions, a one-line input, the warning beep and the clocks. The core sees
// only these interfaces; the windowed program installs the Qt implementation, the
// command-line tools a terminal one, and tests their own that record and answer.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const QString& text) = 0;
  // A one-line input dialog; false when cancelled, value holds the text otherwise.
  virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
  // The warning beep.
  virtual void Beep() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime LocalNow() const = 0;  // the computer's local date and time
  virtual QDateTime UtcNow() const = 0;    // universal time
  // The computer's named time zone, whose rules its local time follows.
  virtual QTimeZone SystemZone() const { return QTimeZone::systemTimeZone(); }
  // Seconds of this clock per real second: what a wait for one of its instants is divided by.
  virtual double Rate() const { return 1; }
  // Whether this clock was set by the user rather than read from the computer.
  virtual bool Simulated() const { return false; }
};

// The main window's status line, which loading the settings also writes to.
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void SetPanelText(int panel, const QString& text) = 0;  // panel 0 is the first
};

// The installed implementations; a default that writes messages to standard error,
// answers No and Cancel, and reads the system clocks is in place until one is installed.
Dialogs& CurrentDialogs();
Clock& CurrentClock();
StatusLine& CurrentStatusLine();  // the default one forgets what it is told

// Installs an implementation for the lifetime of the returned guard (tests, tools, the
// program's start); the previous one comes back when the guard goes.
class ScopedDialogs {
 public:
  explicit ScopedDialogs(Dialogs& dialogs);
  ~ScopedDialogs();
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

 private:
  Dialogs* previous_;
};

class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

class ScopedStatusLine {
 public:
  explicit ScopedStatusLine(StatusLine& statusLine);
  ~ScopedStatusLine();
  ScopedStatusLine(const ScopedStatusLine&) = delete;
  ScopedStatusLine& operator=(const ScopedStatusLine&) = delete;

 private:
  StatusLine* previous_;
};

}  // namespace platform
