#include "ui/StartSequence.h"

#include <QGuiApplication>

#include "ui/SatInfo.h"

namespace {

constexpr int kStartDisplayMs = 3000;

}  // namespace

StartSequence::StartSequence(std::function<TSatInfoF*()> aboutBox, std::function<void()> firstRun,
                             QObject* parent)
    : QObject(parent), aboutBox_(std::move(aboutBox)), firstRun_(std::move(firstRun)) {
  timer_.setObjectName(QStringLiteral("StartT"));
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the display early
  connect(&timer_, &QTimer::timeout, this, &StartSequence::TimerFired);
  connect(
      qApp, &QGuiApplication::applicationStateChanged, this,
      [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) FirstActivate();
      },
      Qt::QueuedConnection);
}

void StartSequence::FirstActivate() {
  if (!pending_) return;
  timer_.setInterval(kStartDisplayMs);
  timer_.start();
  pending_ = false;
  if (TSatInfoF* info = aboutBox_()) info->exec();
  firstRun_();
}

void StartSequence::TimerFired() {
  TSatInfoF* info = aboutBox_();
  if (info && info->isVisible()) info->done(QDialog::Accepted);
  timer_.stop();
}
