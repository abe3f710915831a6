// The rise announcements: the tick of SatT over a list of rises, the announcement
// window it fills, the table line it selects, and the main window's run starting in
// the middle of a tick. The clock stands where each test puts it; beeps are counted.
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>

#include "UiTestSupport.h"
#include "settings/SatSettings.h"
#include "ui/SatAnnounce.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/TableModel.h"
#include "vypocet/PassLines.h"

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kSecond = 1.0 / 86400.0;  // days

// Julian date of a UT instant, from Qt's own day count rather than the calendar helpers
// under test: toJulianDay() names the day that begins at the noon of that date.
double JulianUt(const QDateTime& utc) {
  return static_cast<double>(utc.date().toJulianDay()) - 0.5 +
         utc.time().msecsSinceStartOfDay() / kMsPerDay;
}

// The wall-clock fields of the local time zoneHours east of a UT Julian date. They are
// held as UTC so that no daylight-saving rule of the machine running the tests moves them.
QDateTime LocalAt(double jd, int zoneHours) {
  const double shifted = jd + 0.5;
  const double day = std::floor(shifted);
  const auto ms = static_cast<qint64>(std::llround((shifted - day) * kMsPerDay));
  return QDate::fromJulianDay(static_cast<qint64>(day))
      .startOfDay(Qt::UTC)
      .addMSecs(ms + zoneHours * 3600000LL);
}

QDateTime Wall(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

QString SetTimeOf(const QString& line) {
  return line.mid(45, 8);
}

// The offscreen platform cannot stack windows and says so at every raise(); the rest
// of Qt's messages go to the test log as before.
QtMessageHandler previousHandler = nullptr;
void DropRaiseNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text == QLatin1String("This plugin does not support raise()")) return;
  previousHandler(type, context, text);
}

// Fires SatT as its interval would, through its own timeout signal and connection.
void FireSatT(TSatMainf& window) {
  QVERIFY(QMetaObject::invokeMethod(&window.SatT(), "timeout", Qt::DirectConnection));
}

}  // namespace

class AnnounceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { previousHandler = qInstallMessageHandler(DropRaiseNotice); }
  void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
  void init();
  void cleanup();

  void NowIsTheLocalClockInUniversalTime_data();
  void NowIsTheLocalClockInUniversalTime();
  void PassRisenBeforeTheFirstTickIsNeverAnnouncedTheNextIs();
  void TwoRisesInOneTickBeepTwiceAndShowTheSecond();
  void AfterTheLastLineNothingMoreUntilTheNextRun();
  void OkHidesTheWindowAndTheNextAnnouncementShowsIt();
  void ZoneMinusFiveAnnouncesTwentyOClockLocalAfterTwenty();
  void SelectionFollowsOnlyInPlainRiseOrder_data();
  void SelectionFollowsOnlyInPlainRiseOrder();
  void NeverSetsLineIsSkippedAtPositioning();
  void OpenWindowIsPulledToTheFrontEvenDuringARun();
  void NothingMovesWhileIdleComputingOrEmpty_data();
  void NothingMovesWhileIdleComputingOrEmpty();
  void TimerHookAnnouncesTheRunsPasses();
  void RunStartedInsideTheTickStopsTheTick_data();
  void RunStartedInsideTheTickStopsTheTick();
  void TickInsideTheTickAfterARunLeavesTheNewListAlone();
  void NamedZoneAnnouncesBothSidesOfAChangeOfOffset();

 private:
  void Tick();
  void SetLocal(const QDateTime& local) { clock_->local = local; }
  void ShowInTable(const QStringList& lines);
  // A run of the main window over the bundled weather satellites, one day from
  // 30.5.2026 0:00 in zone 2.
  void CreateMainWindow();

  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  std::unique_ptr<WorkFolder> folder_;

  // The main window's announcement state, as the tick sees it.
  QStringList riseList_;
  TAnnounceState state_ = asIdle;
  int index_ = -1;
  int zone_ = 2;
  TLocalZone named_;  // when named, the zone of the ticks instead of zone_

  std::unique_ptr<TableModel> tableModel_;
  std::unique_ptr<QListView> table_;
  TSatSettings settings_;  // the sort the ticks assume; Sat.ini of the main window
  std::unique_ptr<TSatMainf> main_;
  std::unique_ptr<TSatVyslaf> window_;
};

void AnnounceTest::init() {
  settings_ = TSatSettings{};
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  clock_ = std::make_unique<FixedClock>();
  clockInstalled_ = std::make_unique<platform::ScopedClock>(*clock_);
  riseList_.clear();
  state_ = asIdle;
  index_ = -1;
  zone_ = 2;
  named_ = TLocalZone();
  tableModel_ = std::make_unique<TableModel>();
  table_ = std::make_unique<QListView>();
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setModel(tableModel_.get());
  window_ = std::make_unique<TSatVyslaf>();
}

void AnnounceTest::cleanup() {
  window_.reset();
  main_.reset();
  table_.reset();
  tableModel_.reset();
  folder_.reset();
  clockInstalled_.reset();
  clock_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
}

void AnnounceTest::Tick() {
  const bool tableInRiseOrder = settings_.TrideniSat == 2 && settings_.TrideniPol == 0;
  const TLocalZone zone = named_.IsNamed() ? named_ : TLocalZone::FixedHours(zone_);
  AnnounceTick({riseList_, state_, index_, zone, tableInRiseOrder}, table_.get(), window_.get());
}

void AnnounceTest::ShowInTable(const QStringList& lines) {
  TPassTable table;
  for (const QString& line : lines) table.Append(line, TPassRecord{});
  tableModel_->Replace(std::move(table));
}

void AnnounceTest::CreateMainWindow() {
  folder_ = std::make_unique<WorkFolder>();
  settings_.Cas = false;
  settings_.Vypocet = false;
  settings_.Tisk = false;
  settings_.Ohlasovat = false;  // the tests fire SatT themselves
  settings_.PocDen_rok = 2026;
  settings_.PocDen_mesic = 5;
  settings_.PocDen_den = 30;
  settings_.Pochod_hodina = 0;
  settings_.Pochod_minuta = 0;
  settings_.DelkaDnu = 1;
  settings_.PresnostCasu = 10;
  settings_.CasPasmo = 2;
  settings_.Druzice = SampleSatellites();
  const QString satIni = folder_->SaveSettingsHere(settings_);
  window_.reset();  // the program's own announcement window comes after the main window
  main_ = std::make_unique<TSatMainf>(satIni);
  window_ = std::make_unique<TSatVyslaf>(main_.get());
}

void AnnounceTest::NowIsTheLocalClockInUniversalTime_data() {
  QTest::addColumn<QDateTime>("local");
  QTest::addColumn<int>("zone");
  QTest::addColumn<QDateTime>("utc");
  QTest::newRow("zone 0") << Wall(2026, 5, 30, 12, 0, 0) << 0 << Wall(2026, 5, 30, 12, 0, 0);
  QTest::newRow("zone 2, hundredths")
      << Wall(2026, 5, 30, 14, 30, 15, 470) << 2 << Wall(2026, 5, 30, 12, 30, 15, 470);
  QTest::newRow("zone -5 crosses midnight")
      << Wall(2026, 5, 30, 20, 0, 0) << -5 << Wall(2026, 5, 31, 1, 0, 0);
  QTest::newRow("zone 12 back to last year")
      << Wall(2027, 1, 1, 3, 0, 0) << 12 << Wall(2026, 12, 31, 15, 0, 0);
  QTest::newRow("zone -12, leap day")
      << Wall(2028, 2, 28, 23, 59, 59) << -12 << Wall(2028, 2, 29, 11, 59, 59);
  QTest::newRow("zone -12, 31 December")
      << Wall(2026, 12, 31, 23, 0, 0) << -12 << Wall(2027, 1, 1, 11, 0, 0);
}

void AnnounceTest::NowIsTheLocalClockInUniversalTime() {
  QFETCH(QDateTime, local);
  QFETCH(int, zone);
  QFETCH(QDateTime, utc);
  // The clock is read to the hundredth of a second; 1e-7 day is 8.6 ms.
  const double now = AnnounceNow(local, zone);
  QVERIFY2(
      std::abs(now - JulianUt(utc)) < 1e-7,
      qPrintable(QString::number(now, 'f', 8) + " vs " + QString::number(JulianUt(utc), 'f', 8)));
}

void AnnounceTest::PassRisenBeforeTheFirstTickIsNeverAnnouncedTheNextIs() {
  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  riseList_ = {TestLine("EARLY", t - 60 * kSecond, t + 600 * kSecond, 30),
               TestLine("NEXT", t + 10 * kSecond, t + 700 * kSecond, 40),
               TestLine("LATER", t + 3600 * kSecond, t + 4200 * kSecond, 50)};
  state_ = asComputed;

  SetLocal(LocalAt(t, zone_));
  Tick();
  QCOMPARE(state_, asWatching);
  QCOMPARE(index_, 0);
  QCOMPARE(dialogs_->beeps, 0);
  QVERIFY(!window_->isVisible());
  QCOMPARE(window_->Radek1()->text(), QStringLiteral(".."));

  // The next tick, five seconds on: NEXT has not risen yet.
  SetLocal(LocalAt(t + 5 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 0);

  SetLocal(LocalAt(t + 12 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(index_, 1);
  QCOMPARE(state_, asWatching);
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->Radek1()->text(), QStringLiteral("Vyšla družice"));
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("NEXT").leftJustified(20));
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ ") + SetTimeOf(riseList_[1]));
}

void AnnounceTest::TwoRisesInOneTickBeepTwiceAndShowTheSecond() {
  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  riseList_ = {TestLine("FIRST", t + 1 * kSecond, t + 600 * kSecond, 30),
               TestLine("SECOND", t + 3 * kSecond, t + 900 * kSecond, 40),
               TestLine("THIRD", t + 3600 * kSecond, t + 4200 * kSecond, 50)};
  state_ = asComputed;
  SetLocal(LocalAt(t, zone_));
  Tick();
  QCOMPARE(index_, -1);

  SetLocal(LocalAt(t + 5 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 2);
  QCOMPARE(index_, 1);
  QCOMPARE(state_, asWatching);
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("SECOND").leftJustified(20));
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ ") + SetTimeOf(riseList_[1]));
}

void AnnounceTest::AfterTheLastLineNothingMoreUntilTheNextRun() {
  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  riseList_ = {TestLine("ONE", t + 10 * kSecond, t + 600 * kSecond, 30),
               TestLine("TWO", t + 20 * kSecond, t + 900 * kSecond, 40)};
  state_ = asComputed;
  SetLocal(LocalAt(t, zone_));
  Tick();
  SetLocal(LocalAt(t + 30 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 2);
  QCOMPARE(index_, 1);
  QCOMPARE(state_, asIdle);

  // Days later the list still holds both lines, but they were announced.
  SetLocal(LocalAt(t + 3.0, zone_));
  Tick();
  Tick();
  QCOMPARE(dialogs_->beeps, 2);
  QCOMPARE(state_, asIdle);
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("TWO").leftJustified(20));

  // A new run starts from the beginning of its own list.
  riseList_ = {TestLine("THREE", t + 3.0 + 10 * kSecond, t + 3.1, 20)};
  state_ = asComputed;
  Tick();
  QCOMPARE(state_, asWatching);
  QCOMPARE(index_, -1);
  SetLocal(LocalAt(t + 3.0 + 11 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 3);
  QCOMPARE(state_, asIdle);
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("THREE").leftJustified(20));
}

void AnnounceTest::OkHidesTheWindowAndTheNextAnnouncementShowsIt() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Informace"));
  QVERIFY(!window_->isModal());
  for (QLabel* label : {window_->Radek1(), window_->Radek2(), window_->Radek3()}) {
    QCOMPARE(label->text(), QStringLiteral(".."));
  }
  auto* ok = window_->findChild<QPushButton*>(QStringLiteral("Button1"));
  QVERIFY(ok);
  QCOMPARE(ok->text(), QStringLiteral("O. K."));

  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  riseList_ = {TestLine("ONE", t + 10 * kSecond, t + 600 * kSecond, 30),
               TestLine("TWO", t + 20 * kSecond, t + 900 * kSecond, 40)};
  state_ = asComputed;
  SetLocal(LocalAt(t, zone_));
  Tick();
  SetLocal(LocalAt(t + 12 * kSecond, zone_));
  Tick();
  QVERIFY(window_->isVisible());

  QTest::mouseClick(ok, Qt::LeftButton);
  QVERIFY(!window_->isVisible());
  Tick();  // nothing new has risen: the window stays hidden
  QVERIFY(!window_->isVisible());

  SetLocal(LocalAt(t + 22 * kSecond, zone_));
  Tick();
  QVERIFY(window_->isVisible());
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("TWO").leftJustified(20));
  QCOMPARE(dialogs_->beeps, 2);
}

void AnnounceTest::ZoneMinusFiveAnnouncesTwentyOClockLocalAfterTwenty() {
  zone_ = -5;
  // 20:00 local in zone -5 is 1:00 UT of the next day; the line's times are local.
  const double rise = JulianUt(Wall(2026, 5, 31, 1, 0, 0));
  TPassRecord pass;
  pass.rise = rise;
  pass.set = rise + 600 * kSecond;
  riseList_ = {
      PassLine(QStringLiteral("GOES 19").leftJustified(20), TLocalZone::FixedHours(-5), pass)};
  QCOMPARE(riseList_[0].mid(29, 8), QStringLiteral("20:00:00"));
  state_ = asComputed;

  SetLocal(Wall(2026, 5, 30, 19, 59, 56));
  Tick();
  QCOMPARE(state_, asWatching);
  SetLocal(Wall(2026, 5, 30, 19, 59, 59, 990));
  Tick();
  QCOMPARE(dialogs_->beeps, 0);

  SetLocal(Wall(2026, 5, 30, 20, 0, 1));
  Tick();
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(state_, asIdle);
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ 20:10:00"));
}

void AnnounceTest::SelectionFollowsOnlyInPlainRiseOrder_data() {
  QTest::addColumn<int>("trideniSat");
  QTest::addColumn<int>("trideniPol");
  QTest::addColumn<bool>("tableInRiseOrder");
  QTest::addColumn<bool>("follows");
  QTest::newRow("Žádné + Východ") << 2 << 0 << true << true;
  QTest::newRow("Prvotní + Východ") << 0 << 0 << true << false;
  QTest::newRow("Druhotné + Východ") << 1 << 0 << true << false;
  QTest::newRow("Žádné + Západ") << 2 << 1 << true << false;
  QTest::newRow("Žádné + Max. elevace") << 2 << 2 << true << false;
  // Chosen in the settings dialog after a run in another order: the table keeps that
  // order, so the row of the announced index holds another pass.
  QTest::newRow("Žádné + Východ, table not re-sorted") << 2 << 0 << false << false;
}

void AnnounceTest::SelectionFollowsOnlyInPlainRiseOrder() {
  QFETCH(int, trideniSat);
  QFETCH(int, trideniPol);
  QFETCH(bool, tableInRiseOrder);
  QFETCH(bool, follows);
  settings_.TrideniSat = trideniSat;
  settings_.TrideniPol = trideniPol;

  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  riseList_ = {TestLine("ZULU", t - 60 * kSecond, t + 600 * kSecond, 30),
               TestLine("ALPHA", t + 10 * kSecond, t + 700 * kSecond, 40),
               TestLine("MIKE", t + 3600 * kSecond, t + 4200 * kSecond, 50)};
  ShowInTable(tableInRiseOrder ? riseList_ : QStringList{riseList_[1], riseList_[2], riseList_[0]});
  state_ = asComputed;
  SetLocal(LocalAt(t, zone_));
  Tick();
  SetLocal(LocalAt(t + 12 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 1);

  const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  if (follows) {
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0].row(), 1);
    QCOMPARE(table_->currentIndex().row(), 1);
  } else {
    QVERIFY(selected.isEmpty());
    QVERIFY(!table_->currentIndex().isValid());
  }
}

void AnnounceTest::NeverSetsLineIsSkippedAtPositioning() {
  const double start = JulianUt(Wall(2026, 5, 30, 17, 0, 0));
  const double t = start + 600 * kSecond;
  const QString neverSets =
      NeverSetsLine(QStringLiteral("GOES 19").leftJustified(20), NeverSetsRange{}, start);
  QVERIFY(std::abs(RiseInstant(neverSets) - (start - 100)) < 1e-6);  // 7 decimals written
  riseList_ = {neverSets, TestLine("NOAA 19", t + 60 * kSecond, t + 900 * kSecond, 40)};
  state_ = asComputed;
  SetLocal(LocalAt(t, zone_));
  Tick();
  QCOMPARE(state_, asWatching);
  QCOMPARE(index_, 0);
  QCOMPARE(dialogs_->beeps, 0);

  SetLocal(LocalAt(t + 61 * kSecond, zone_));
  Tick();
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("NOAA 19").leftJustified(20));

  // A table of never-sets lines only: everything has risen, nothing to watch.
  riseList_ = {neverSets};
  state_ = asComputed;
  Tick();
  QCOMPARE(state_, asIdle);
  QCOMPARE(index_, 0);
  QCOMPARE(dialogs_->beeps, 1);
}

void AnnounceTest::OpenWindowIsPulledToTheFrontEvenDuringARun() {
  window_->show();
  table_->show();
  table_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), table_.get());

  state_ = asComputing;
  Tick();
  QTRY_COMPARE(QApplication::activeWindow(), window_.get());
  QCOMPARE(dialogs_->beeps, 0);

  // Hidden with "O. K.", it stays hidden.
  QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  table_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), table_.get());
  Tick();
  QTest::qWait(50);
  QVERIFY(!window_->isVisible());
  QCOMPARE(QApplication::activeWindow(), table_.get());
}

void AnnounceTest::NothingMovesWhileIdleComputingOrEmpty_data() {
  QTest::addColumn<int>("state");
  QTest::addColumn<bool>("empty");
  QTest::newRow("idle") << int(asIdle) << false;
  QTest::newRow("computing") << int(asComputing) << false;
  QTest::newRow("computed, empty list") << int(asComputed) << true;
  QTest::newRow("watching, empty list") << int(asWatching) << true;
}

void AnnounceTest::NothingMovesWhileIdleComputingOrEmpty() {
  QFETCH(int, state);
  QFETCH(bool, empty);
  const double t = JulianUt(Wall(2026, 5, 30, 18, 0, 0));
  if (!empty) riseList_ = {TestLine("RISEN", t + 10 * kSecond, t + 600 * kSecond, 30)};
  state_ = static_cast<TAnnounceState>(state);
  index_ = -1;
  SetLocal(LocalAt(t + 3600 * kSecond, zone_));
  Tick();
  QCOMPARE(int(state_), state);
  QCOMPARE(index_, -1);
  QCOMPARE(dialogs_->beeps, 0);
  QVERIFY(!window_->isVisible());
  QCOMPARE(window_->Radek1()->text(), QStringLiteral(".."));
}

void AnnounceTest::TimerHookAnnouncesTheRunsPasses() {
  CreateMainWindow();
  ChangeSettings(*main_, [](TSatSettings& s) {
    s.TrideniSat = 2;
    s.TrideniPol = 0;
  });
  main_->VypocetMIClick();
  QCOMPARE(main_->AnnounceState(), asComputed);
  const QStringList rises = main_->RiseList();
  QVERIFY2(rises.size() >= 3, "the sample's four satellites pass several times a day");
  QCOMPARE(main_->PassTable().Table().Lines(), rises);  // the shown table is in the same rise order

  // The zone of the run: the clock reads local time in zone 2.
  SetLocal(LocalAt(RiseInstant(rises[0]) - 60 * kSecond, 2));
  FireSatT(*main_);
  QCOMPARE(main_->AnnounceState(), asWatching);
  QCOMPARE(dialogs_->beeps, 0);

  SetLocal(LocalAt(RiseInstant(rises[0]) + 2 * kSecond, 2));
  FireSatT(*main_);
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(window_->Radek2()->text(), rises[0].left(20));
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ ") + SetTimeOf(rises[0]));
  QCOMPARE(main_->VystTabLB()->currentIndex().row(), 0);
}

void AnnounceTest::RunStartedInsideTheTickStopsTheTick_data() {
  QTest::addColumn<int>("startDay");
  QTest::addColumn<bool>("noSatellites");
  // A day earlier: every pass of the new list has risen by the old tick's reading, so
  // a tick that went on over the new list would announce its lines.
  QTest::newRow("new run a day earlier") << 29 << false;
  // No satellite: the list the tick was reading is empty now.
  QTest::newRow("new run without satellites") << 30 << true;
}

void AnnounceTest::RunStartedInsideTheTickStopsTheTick() {
  QFETCH(int, startDay);
  QFETCH(bool, noSatellites);
  CreateMainWindow();
  main_->VypocetMIClick();
  const QStringList rises = main_->RiseList();
  QVERIFY(rises.size() >= 3);
  SetLocal(LocalAt(RiseInstant(rises[0]) - 60 * kSecond, 2));
  FireSatT(*main_);
  QCOMPARE(main_->AnnounceState(), asWatching);

  // Three passes have risen since; the first announcement lets messages through, and
  // the compute command waiting there replaces the list under the tick.
  SetLocal(LocalAt(RiseInstant(rises[2]) + 1 * kSecond, 2));
  bool ranInside = false;
  QTimer::singleShot(0, main_.get(), [&] {
    ChangeSettings(*main_, [&](TSatSettings& s) {
      s.PocDen_den = startDay;
      if (noSatellites) s.Druzice.clear();
    });
    main_->VypocetMIClick();
    ranInside = true;
  });
  FireSatT(*main_);
  QVERIFY(ranInside);
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(window_->Radek2()->text(), rises[0].left(20));
  QCOMPARE(main_->AnnounceState(), asComputed);
  const QStringList newRises = main_->RiseList();
  QCOMPARE(newRises.isEmpty(), noSatellites);
  if (!noSatellites) QVERIFY(RiseInstant(newRises.last()) < RiseInstant(rises[2]));

  // The next tick positions on the new list: everything in it has risen.
  FireSatT(*main_);
  QCOMPARE(main_->AnnounceState(), noSatellites ? asComputed : asIdle);
  QCOMPARE(dialogs_->beeps, 1);
}

void AnnounceTest::TickInsideTheTickAfterARunLeavesTheNewListAlone() {
  CreateMainWindow();
  main_->VypocetMIClick();
  const QStringList rises = main_->RiseList();
  QVERIFY(rises.size() >= 3);
  const QDateTime beforeFirst = LocalAt(RiseInstant(rises[0]) - 60 * kSecond, 2);
  SetLocal(beforeFirst);
  FireSatT(*main_);
  QCOMPARE(main_->AnnounceState(), asWatching);

  // Inside the first announcement's messages: the same run again, then its first tick,
  // which reads an earlier clock and so positions the new list before its first pass.
  // The outer tick must not go on over the new list with its own, later reading.
  SetLocal(LocalAt(RiseInstant(rises[2]) + 1 * kSecond, 2));
  QTimer::singleShot(0, main_.get(), [&] {
    main_->VypocetMIClick();
    SetLocal(beforeFirst);
    FireSatT(*main_);
  });
  FireSatT(*main_);
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(main_->AnnounceState(), asWatching);
  QCOMPARE(main_->RiseList(), rises);

  // The new run's first pass is announced in its turn.
  SetLocal(LocalAt(RiseInstant(rises[0]) + 1 * kSecond, 2));
  FireSatT(*main_);
  QCOMPARE(dialogs_->beeps, 2);
  QCOMPARE(window_->Radek2()->text(), rises[0].left(20));
}

// Both passes rise at 2:30 on the clocks of Prague, an hour apart, on the night summer time
// ends. The computer's own clock is nine hours ahead of Greenwich: the ticks go by universal time.
void AnnounceTest::NamedZoneAnnouncesBothSidesOfAChangeOfOffset() {
  named_ = TLocalZone::Named(QTimeZone("Europe/Prague"));
  const auto at = [this](int hour, int minute, int second) {
    clock_->utc = Wall(2026, 10, 25, hour, minute, second);
    clock_->local = clock_->utc.addSecs(9 * 3600);
  };
  TPassRecord summer;
  summer.rise = JulianUt(Wall(2026, 10, 25, 0, 30, 0));
  summer.set = summer.rise + 600 * kSecond;
  TPassRecord winter;
  winter.rise = JulianUt(Wall(2026, 10, 25, 1, 30, 0));
  winter.set = winter.rise + 600 * kSecond;
  riseList_ = {PassLine(QStringLiteral("SUMMER").leftJustified(20), named_, summer),
               PassLine(QStringLiteral("WINTER").leftJustified(20), named_, winter)};
  QCOMPARE(riseList_[0].mid(29, 8), QStringLiteral(" 2:30:00"));
  QCOMPARE(riseList_[1].mid(29, 8), QStringLiteral(" 2:30:00"));
  state_ = asComputed;

  at(0, 29, 55);
  Tick();
  QCOMPARE(state_, asWatching);
  at(0, 30, 1);
  Tick();
  QCOMPARE(dialogs_->beeps, 1);
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("SUMMER").leftJustified(20));
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ  2:40:00"));

  // 2:30 again on the wall, an hour later: the second pass has not risen until then.
  at(1, 29, 56);
  Tick();
  QCOMPARE(dialogs_->beeps, 1);
  at(1, 30, 1);
  Tick();
  QCOMPARE(dialogs_->beeps, 2);
  QCOMPARE(window_->Radek2()->text(), QStringLiteral("WINTER").leftJustified(20));
  QCOMPARE(window_->Radek3()->text(), QStringLiteral("Západ  2:40:00"));
  QCOMPARE(state_, asIdle);
}

QTEST_MAIN(AnnounceTest)
#include "AnnounceTest.moc"
