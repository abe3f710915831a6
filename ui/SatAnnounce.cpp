#include "ui/SatAnnounce.h"

#include <QCoreApplication>
#include <QListView>
#include <QPointer>

#include "mat/SatMat.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "ui/SatVysla.h"
#include "vypocet/PassLines.h"

namespace {

constexpr int kNameLength = 20;    // columns 1..20
constexpr int kSetTimeIndex = 45;  // columns 46..53, the set time as the table shows it
constexpr int kSetTimeLength = 8;

void BringToFront(TSatVyslaf& window) {
  window.raise();
  window.activateWindow();
}

// The shown table is in plain rise order only with "Žádné" and "Východ družice"; even
// then it may still hold the order of an earlier sort (the settings dialog does not
// re-sort), so the row is selected only when it holds the announced line.
void SelectAnnouncedLine(QListView* table, int row, const QString& line) {
  if (!table || !table->model()) return;
  const QModelIndex index = table->model()->index(row, 0);
  if (!index.isValid() || index.data().toString() != line) return;
  table->setCurrentIndex(index);
}

void ShowAnnouncement(TSatVyslaf& window, const QString& line) {
  window.Radek1()->setText(QCoreApplication::translate("SatAnnounce", "Vyšla družice"));
  window.Radek2()->setText(line.left(kNameLength));
  window.Radek3()->setText(QCoreApplication::translate("SatAnnounce", "Západ ") +
                           line.mid(kSetTimeIndex, kSetTimeLength));
  if (!window.isVisible()) window.show();
}

// The local clock's date and time counted as a Julian date, to the hundredth of a second.
double LocalClockJulian(const QDateTime& local) {
  const QDate date = local.date();
  const QTime time = local.time();
  const auto year = static_cast<std::uint16_t>(date.year());
  return JulianDayZero(year) +
         DayOfYear(year, static_cast<std::uint16_t>(date.month()),
                   static_cast<std::uint16_t>(date.day())) +
         DayFraction(static_cast<std::uint16_t>(time.hour()),
                     static_cast<std::uint16_t>(time.minute()),
                     static_cast<std::uint16_t>(time.second()),
                     static_cast<std::uint16_t>(time.msec() / 10));
}

}  // namespace

double AnnounceNow(const QDateTime& local, int zoneHours) {
  return LocalClockJulian(local) - zoneHours / 24.0;
}

double AnnounceNow(const platform::Clock& clock, const TLocalZone& zone) {
  if (zone.IsNamed()) return platform::UtcJulianNow();
  return zone.UtFromLocal(LocalClockJulian(clock.LocalNow()));
}

double RiseInstant(const QString& line) {
  // The run's lines always carry a readable key; one that does not read counts as 0.
  return QStringView(line).mid(kRiseKeyIndex, kKeyLength).trimmed().toDouble();
}

void AnnounceTick(const AnnounceWatch& watch, QListView* table, TSatVyslaf* window) {
  // Either window may go while messages are let through below.
  const QPointer<TSatVyslaf> announceWindow(window);
  const QPointer<QListView> shownTable(table);

  // While it stays open, the announcement window is pulled to the front every tick.
  if (announceWindow && announceWindow->isVisible()) BringToFront(*announceWindow);
  if (watch.riseList.isEmpty() || watch.state == asIdle || watch.state == asComputing) return;

  const double now = AnnounceNow(platform::CurrentClock(), watch.zone);
  // Shares the list's data: a run replacing the list while messages go through leaves
  // this copy with the old data, which tells the tick that its reading is stale.
  const QStringList lines = watch.riseList;
  const int last = static_cast<int>(lines.size()) - 1;

  // The first tick after a run: passes that have risen by now are never announced.
  if (watch.state == asComputed) {
    int index = -1;
    while (index < last && RiseInstant(lines[index + 1]) <= now) ++index;
    watch.index = index;
    watch.state = index < last ? asWatching : asIdle;
  }

  while (watch.state == asWatching) {
    const int next = watch.index + 1;
    if (next < 0 || next > last) {
      watch.state = asIdle;
      return;
    }
    if (!(now > RiseInstant(lines[next]))) return;

    if (watch.tableInRiseOrder) SelectAnnouncedLine(shownTable, next, lines[next]);
    platform::CurrentDialogs().Beep();
    watch.index = next;
    if (announceWindow) ShowAnnouncement(*announceWindow, lines[next]);
    // Lets the window paint. A compute command, or another tick, can run in here.
    QCoreApplication::processEvents();
    if (watch.state != asWatching || !watch.riseList.isSharedWith(lines)) return;
    if (announceWindow) BringToFront(*announceWindow);

    if (watch.index >= last) watch.state = asIdle;
  }
}
