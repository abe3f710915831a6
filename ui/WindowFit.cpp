#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QRect AvailableArea(const QWidget& window) {
  const QScreen* shownOn = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void WidenToFit(QWidget& window, int width) {
  const QRect available = AvailableArea(window);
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

void KeepOnScreen(QWidget& window) {
  const QRect available = AvailableArea(window);
  const QRect outer = window.frameGeometry();
  const QSize frameExtra = outer.size() - window.size();  // the borders, outside the client
  window.resize(std::min(window.width(), available.width() - frameExtra.width()),
                std::min(window.height(), available.height() - frameExtra.height()));
  const QSize size = window.frameGeometry().size();
  const int left = std::clamp(outer.left(), available.left(),
                              std::max(available.left(), available.right() + 1 - size.width()));
  const int top = std::clamp(outer.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
  window.move(left, top);
}
