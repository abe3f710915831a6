#include "ui/RunInterrupt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "platform/Platform.h"
#include "vypocet/PassTableCommand.h"

RunInterrupt::RunInterrupt(QWidget& window) : QObject(&window), window_(window) {
  // Escape is seen before any control of the window gets it (key preview).
  qApp->installEventFilter(this);
}

RunInterrupt::~RunInterrupt() {
  qApp->removeEventFilter(this);
}

void RunInterrupt::RunStarted() {
  requested_ = false;
  running_ = true;
}

void RunInterrupt::WindowClosing() {
  // A run would otherwise go on computing behind a window that is gone, and could still ask
  // for the output file.
  if (!running_) return;
  closing_ = true;
  requested_ = true;
}

bool RunInterrupt::Confirmed() {
  if (!std::exchange(requested_, false)) return false;
  return closing_ || platform::CurrentDialogs().AskYesNo(InterruptQuestion());
}

bool RunInterrupt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Escape && widget && widget->window() == &window_) {
      requested_ = true;
    }
  }
  return false;
}
