#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void WidenToFit(QWidget& window, int width) {
  const QScreen* shownOn = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QRect available = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect outer = window.frameGeometry();
  const int frameExtra = outer.width() - window.width();  // the borders, outside the client
  if (width > available.width()) {
    window.move(available.left(), outer.top());
    window.resize(available.width() - frameExtra, window.height());
  } else if (width > outer.width()) {
    window.resize(width - frameExtra, window.height());
    if (outer.left() + width > available.left() + available.width()) {
      window.move(available.left() + available.width() - width, outer.top());
    }
  }
}
