#include "platform/Platform.h"

#include <cstdio>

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

StandardErrorDialogs defaultDialogs;
NoStatusLine noStatusLine;
StatusLine* installedStatusLine = &noStatusLine;
SystemClock systemClock;
Dialogs* installedDialogs = &defaultDialogs;
Clock* installedClock = &systemClock;

}  // namespace

Dialogs& CurrentDialogs() {
  return *installedDialogs;
}
Clock& CurrentClock() {
  return *installedClock;
}
StatusLine& CurrentStatusLine() {
  return *installedStatusLine;
}

ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : previous_(installedDialogs) {
  installedDialogs = &dialogs;
}
ScopedDialogs::~ScopedDialogs() {
  installedDialogs = previous_;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(installedClock) {
  installedClock = &clock;
}
ScopedClock::~ScopedClock() {
  installedClock = previous_;
}

ScopedStatusLine::ScopedStatusLine(StatusLine& statusLine) : previous_(installedStatusLine) {
  installedStatusLine = &statusLine;
}
ScopedStatusLine::~ScopedStatusLine() {
  installedStatusLine = previous_;
}

}  // namespace platform
