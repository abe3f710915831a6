// The window's state for exactly the life of a run, whichever way the run ends.
#pragma once

#include <QApplication>
#include <functional>
#include <utility>

// Shows the wait cursor and disables the commands while it lives.
class RunScope {
 public:
  explicit RunScope(std::function<void(bool)> setCommandsEnabled)
      : setCommandsEnabled_(std::move(setCommandsEnabled)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setCommandsEnabled_(false);
  }
  ~RunScope() {
    setCommandsEnabled_(true);
    QApplication::restoreOverrideCursor();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  std::function<void(bool)> setCommandsEnabled_;
};
