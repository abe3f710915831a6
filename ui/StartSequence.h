// The program's start: when the application first becomes active, the about box shows for three
// seconds or until its OK, and then the first run starts where the settings ask for it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class TSatInfoF;

class StartSequence final : public QObject {
  Q_OBJECT

 public:
  // aboutBox: the about box, once the program's start has made it; firstRun: what follows it.
  StartSequence(std::function<TSatInfoF*()> aboutBox, std::function<void()> firstRun,
                QObject* parent);

  QTimer& Timer() { return timer_; }
  // The application has not yet become active.
  bool Pending() const { return pending_; }

 private:
  void FirstActivate();
  void TimerFired();

  std::function<TSatInfoF*()> aboutBox_;
  std::function<void()> firstRun_;
  QTimer timer_;  // StartT: ends the about box's display
  bool pending_ = true;
};
