#include "ui/Announcer.h"

#include "ui/SatVysla.h"
#include "vypocet/TableSort.h"

namespace {

constexpr int kTickMs = 5000;

}  // namespace

Announcer::Announcer(const TSatSettings& settings, QListView& table, QObject* parent)
    : QObject(parent), settings_(settings), table_(table) {
  timer_.setObjectName(QStringLiteral("SatT"));
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &Announcer::Tick);
}

void Announcer::SetAnnouncing(bool on) {
  if (!on) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
}

void Announcer::Forget() {
  riseList_.clear();
  state_ = asIdle;
}

void Announcer::RunStarted() {
  state_ = asComputing;
}

void Announcer::RunEnded(const QStringList& tableLines, const TLocalZone& zone) {
  riseList_ = tableLines;
  SortTableLines(riseList_, TSortMode::Rise, settings_.TrideniSat, settings_.TrideniPol);
  state_ = asComputed;
  zone_ = zone;
}

void Announcer::Tick() {
  const bool tableInRiseOrder = settings_.TrideniSat == 2 && settings_.TrideniPol == 0;
  // The announcement window, made at the program's start, is the main window's child.
  auto* window = parent()->findChild<TSatVyslaf*>(QString(), Qt::FindDirectChildrenOnly);
  AnnounceTick({riseList_, state_, index_, zone_, tableInRiseOrder}, &table_, window);
}
