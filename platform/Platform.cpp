#include "platform/Platform.h"

#include <cstdio>
#include <utility>

#include "platform/PrintableText.h"

namespace platform {
namespace {

class StandardErrorDialogs final : public Dialogs {
 public:
  void ShowMessage(const QString& text) override {
    std::fprintf(stderr, "%s\n", PrintableLines(text).toUtf8().constData());
  }
  bool AskYesNo(const QString& text) override {
    std::fprintf(stderr, "%s (Ne)\n", PrintableLines(text).toUtf8().constData());
    return false;
  }
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  void Beep() override {}
};

class SystemClock final : public Clock {
 public:
  QDateTime LocalNow() const override { return QDateTime::currentDateTime(); }
  QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }
};

class NoStatusLine final : public StatusLine {
 public:
  void SetPanelText(int, const QString&) override {}
};

// The implementation in use of each service: the program's start, the tools and the tests put
// theirs in through the guards below, and the previous one comes back when a guard goes.
Dialogs*& InstalledDialogs() {
  static StandardErrorDialogs standardError;
  static Dialogs* installed = &standardError;
  return installed;
}
Clock*& InstalledClock() {
  static SystemClock system;
  static Clock* installed = &system;
  return installed;
}
StatusLine*& InstalledStatusLine() {
  static NoStatusLine none;
  static StatusLine* installed = &none;
  return installed;
}

}  // namespace

Dialogs& CurrentDialogs() {
  return *InstalledDialogs();
}
Clock& CurrentClock() {
  return *InstalledClock();
}
StatusLine& CurrentStatusLine() {
  return *InstalledStatusLine();
}

ScopedDialogs::ScopedDialogs(Dialogs& dialogs)
    : previous_(std::exchange(InstalledDialogs(), &dialogs)) {}
ScopedDialogs::~ScopedDialogs() {
  InstalledDialogs() = previous_;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(std::exchange(InstalledClock(), &clock)) {}
ScopedClock::~ScopedClock() {
  InstalledClock() = previous_;
}

ScopedStatusLine::ScopedStatusLine(StatusLine& statusLine)
    : previous_(std::exchange(InstalledStatusLine(), &statusLine)) {}
ScopedStatusLine::~ScopedStatusLine() {
  InstalledStatusLine() = previous_;
}

}  // namespace platform
