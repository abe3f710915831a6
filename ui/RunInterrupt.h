// Interrupting a run from the main window: Escape pressed in any of the window's controls asks
// the run to stop at its next check, after a question; closing the window during a run stops it
// without one.
#pragma once

#include <QObject>

class QWidget;

class RunInterrupt final : public QObject {
  Q_OBJECT

 public:
  // Watches the application's key presses for those of window.
  explicit RunInterrupt(QWidget& window);
  ~RunInterrupt() override;

  void RunStarted();
  void RunEnded() { running_ = false; }
  // The window closes: a run in progress stops at its next check.
  void WindowClosing();
  // What the run's check hears: whether Escape (or the closing) asks to stop, and the user, when
  // asked, confirms. A request is answered once.
  bool Confirmed();
  // Escape was pressed and no run has asked about it yet.
  bool Requested() const { return requested_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  bool requested_ = false;
  bool running_ = false;
  bool closing_ = false;
};
