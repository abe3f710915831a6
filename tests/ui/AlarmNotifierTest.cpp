// Alarms on a real private session bus: the test's recorder owns the notification service and
// records each Notify; the clock is one the test sets. Checked: the alarm at the lead time with
// its Czech text and values, its replacement at AOS, the action opening the pass window, the
// filters, the announcement window where no service or no bus answers, and the command once at
// AOS and once at LOS.
#include <QDBusConnection>
#include <QFile>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "NotificationBus.h"
#include "UiTestSupport.h"
#include "alarms/AlarmSchedule.h"
#include "platform/JulianClock.h"
#include "tests/alarms/AlarmPasses.h"
#include "ui/AlarmNotifier.h"
#include "ui/AlarmTray.h"
#include "ui/PassWindow.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/TableModel.h"
#include "vypocet/PassExport.h"

namespace {

constexpr int kBusWaitMs = 30000;  // generous: under the sanitizers a round trip is slow
const QString kIcon = QStringLiteral("cz.kolvex.Kolvex");

TSatSettings AlarmsOn() {
  TSatSettings settings;
  settings.CasPasmo = 2;
  settings.Alarmy.Zapnuto = true;
  return settings;
}

// Alarms on, with a command that appends its arguments and environment to the file record.
TSatSettings AlarmsRecordingInto(const QString& record) {
  TSatSettings settings = AlarmsOn();
  settings.Alarmy.Prikaz = {QStringLiteral(KOLVEX_ALARM_PROBE), QStringLiteral("record"), record,
                            QStringLiteral("{name}")};
  return settings;
}

}  // namespace

class AlarmNotifierTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void AlarmComesAtTheLeadTimeWithCzechText();
  void AosReplacesTheAlarm();
  void ActionOpensThePassWindowOfTheMainWindow();
  void FilteredPassGivesNoNotification_data();
  void FilteredPassGivesNoNotification();
  void NoServiceOnTheBusShowsTheAnnouncementWindow();
  void NoBusShowsTheAnnouncementWindow();
  void CommandRunsOnceAtAosAndOnceAtLos();
  void TextsFollowTheSettingsAsTheyAreAtTheEvent();
  void SwitchedBackOnGivesNothingOfPassesGoneMeanwhile();
  void MarkedLineShowsInTheTableAndAlarmsWithAlarmsOff();
  void ClosingAsksOnceWhetherToStayInTheTray_data();
  void ClosingAsksOnceWhetherToStayInTheTray();

 private:
  void SetClock(double julian);
  // A notifier on bus under parent_, with the settings, watching passes from the clock's now.
  void MakeNotifier(const QDBusConnection& bus, const TSatSettings& settings,
                    const QList<TPassRecord>& passes);
  void TickAt(double julian);

  std::unique_ptr<PrivateSessionBus> bus_;
  std::unique_ptr<NotificationRecorder> recorder_;
  FixedClock clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  RecordingDialogs dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<QWidget> parent_;
  TSatSettings settings_;  // the notifier's, as the window's are
  TSatVyslaf* announceWindow_ = nullptr;
  AlarmNotifier* notifier_ = nullptr;
};

void AlarmNotifierTest::initTestCase() {
  bus_ = std::make_unique<PrivateSessionBus>();
  QVERIFY2(!bus_->Address().isEmpty(), qPrintable(bus_->Error()));
  // Before anything asks for the session bus, so that the program's own connection is to it.
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus_->Address().toUtf8());
  QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void AlarmNotifierTest::init() {
  recorder_ = std::make_unique<NotificationRecorder>(bus_->Address());
  QVERIFY(recorder_->Connected());
  clockInstalled_ = std::make_unique<platform::ScopedClock>(clock_);
  dialogs_ = RecordingDialogs();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(dialogs_);
  parent_ = std::make_unique<QWidget>();
  announceWindow_ = new TSatVyslaf(parent_.get());
}

void AlarmNotifierTest::cleanup() {
  parent_.reset();
  notifier_ = nullptr;
  announceWindow_ = nullptr;
  dialogsInstalled_.reset();
  clockInstalled_.reset();
  recorder_.reset();
}

void AlarmNotifierTest::SetClock(double julian) {
  clock_.utc = JulianToDateTime(julian);
  clock_.local = clock_.utc.addSecs(2 * 3600);
}

void AlarmNotifierTest::MakeNotifier(const QDBusConnection& bus, const TSatSettings& settings,
                                     const QList<TPassRecord>& passes) {
  settings_ = settings;
  notifier_ = new AlarmNotifier(settings_, bus, kIcon, parent_.get());
  notifier_->SettingsChanged();
  // The test ticks alone.
  notifier_->Timer().stop();
  notifier_->RunEnded(passes);
}

void AlarmNotifierTest::TickAt(double julian) {
  SetClock(julian);
  notifier_->Tick();
}

void AlarmNotifierTest::AlarmComesAtTheLeadTimeWithCzechText() {
  QVERIFY(recorder_->Own());
  SetClock(kNoon - 30 * kMinute);
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true);
  // A second pass a minute later tells when every earlier call has come through.
  const TPassRecord later = Pass(QStringLiteral("LATER"), kNoon + kMinute, 45.2, false);
  MakeNotifier(QDBusConnection::sessionBus(), AlarmsOn(), {pass, later});

  TickAt(kNoon - 5 * kMinute - kSecond);
  TickAt(kNoon - 5 * kMinute);
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 1, kBusWaitMs);
  TickAt(kNoon - 4 * kMinute);
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 2, kBusWaitMs);

  const NotifyCall& alarm = recorder_->calls[0];
  QCOMPARE(alarm.appName, QStringLiteral("Kolvex"));
  QCOMPARE(alarm.appIcon, kIcon);
  QCOMPARE(alarm.replacesId, 0u);
  QCOMPARE(alarm.summary, QStringLiteral("NOAA 19 za 5 min"));
  QCOMPARE(alarm.body,
           QStringLiteral("Východ v 14:00:00, azimut 123°, kulminace 45°. Přelet je viditelný."));
  QCOMPARE(alarm.actions, (QStringList{QStringLiteral("open"), QStringLiteral("Otevřít přelet")}));
  QCOMPARE(recorder_->calls[1].summary, QStringLiteral("LATER za 5 min"));
  QVERIFY(recorder_->calls[1].body.endsWith(QStringLiteral("Přelet není viditelný.")));
  QVERIFY(!announceWindow_->isVisible());
}

void AlarmNotifierTest::AosReplacesTheAlarm() {
  QVERIFY(recorder_->Own());
  SetClock(kNoon - 30 * kMinute);
  MakeNotifier(QDBusConnection::sessionBus(), AlarmsOn(),
               {Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true)});
  QSignalSpy notified(notifier_, &AlarmNotifier::Notified);
  TickAt(kNoon - 5 * kMinute);
  // The id comes back asynchronously; AOS is minutes later on any clock.
  QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, kBusWaitMs);
  QCOMPARE(recorder_->calls.size(), 1);
  TickAt(kNoon);
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 2, kBusWaitMs);

  const NotifyCall& aos = recorder_->calls[1];
  QCOMPARE(aos.replacesId, recorder_->calls[0].id);
  QCOMPARE(aos.summary, QStringLiteral("NOAA 19 vychází"));
  QCOMPARE(aos.body, QStringLiteral("Západ v 14:12:00, azimut 302°, kulminace 45°."));
  QCOMPARE(aos.actions, (QStringList{QStringLiteral("open"), QStringLiteral("Otevřít přelet")}));
}

void AlarmNotifierTest::ActionOpensThePassWindowOfTheMainWindow() {
  QVERIFY(recorder_->Own());
  WorkFolder folder;
  TSatSettings settings = AlarmsOn();
  UseSampleRun(settings);
  settings.Cas = false;
  settings.Tisk = false;
  SetClock(kNoon - 1.0 - 1.0 / 24);  // an hour before the run's start, 30.05.2026 12:00 UT
  TSatMainf window(folder.SaveSettingsHere(settings));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Alarms().Timer().stop();
  window.VypocetMIClick();

  const std::optional<TPassRecord> first =
      window.PassTable().Table().NextRise(platform::UtcJulianNow());
  QVERIFY(first.has_value());
  QSignalSpy notified(&window.Alarms(), &AlarmNotifier::Notified);
  SetClock(first->rise - 5 * kMinute);
  window.Alarms().Tick();
  QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, kBusWaitMs);
  QCOMPARE(recorder_->calls.size(), 1);
  QCOMPARE(recorder_->calls[0].summary, first->name + QStringLiteral(" za 5 min"));
  QVERIFY(!window.findChild<PassWindow*>());

  // An action of another notification opens nothing; the alarm's opens its pass.
  recorder_->InvokeAction(recorder_->calls[0].id + 100, QStringLiteral("open"));
  recorder_->InvokeAction(recorder_->calls[0].id, QStringLiteral("open"));
  QTRY_VERIFY_WITH_TIMEOUT(window.findChild<PassWindow*>(), kBusWaitMs);
  QCOMPARE(window.findChildren<PassWindow*>().size(), 1);
  const PassWindow* pass = window.findChild<PassWindow*>();
  QCOMPARE(pass->Record().name, first->name);
  QCOMPARE(pass->Record().rise, first->rise);
}

void AlarmNotifierTest::FilteredPassGivesNoNotification_data() {
  QTest::addColumn<double>("elevationDeg");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<double>("lowest");
  QTest::addColumn<bool>("visibleOnly");
  QTest::addColumn<bool>("on");

  QTest::newRow("below the lowest culmination") << 29.5 << true << 30.0 << false << true;
  QTest::newRow("not visible when only visible") << 80.0 << false << 0.0 << true << true;
  QTest::newRow("alarms off") << 80.0 << true << 0.0 << false << false;
}

void AlarmNotifierTest::FilteredPassGivesNoNotification() {
  QFETCH(double, elevationDeg);
  QFETCH(bool, visible);
  QFETCH(double, lowest);
  QFETCH(bool, visibleOnly);
  QFETCH(bool, on);
  QVERIFY(recorder_->Own());
  TSatSettings settings = AlarmsOn();
  settings.Alarmy.Zapnuto = on;
  settings.Alarmy.ElevaceMin = lowest;
  settings.Alarmy.JenViditelne = visibleOnly;
  SetClock(kNoon - 30 * kMinute);
  const TPassRecord filtered = Pass(QStringLiteral("FILTERED"), kNoon, elevationDeg, visible);
  // Marked, so it alarms whatever the filters: once it is heard, anything before it would be.
  const TPassRecord marked = Pass(QStringLiteral("MARKED"), kNoon + 20 * kMinute, 10, false);
  MakeNotifier(QDBusConnection::sessionBus(), settings, {filtered, marked});
  notifier_->SetMarks({AlarmPassKey(marked)});

  for (double at : {kNoon - 5 * kMinute, kNoon, kNoon + 12 * kMinute, kNoon + 15 * kMinute}) {
    TickAt(at);
  }
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 1, kBusWaitMs);
  QCOMPARE(recorder_->calls[0].summary, QStringLiteral("MARKED za 5 min"));
}

void AlarmNotifierTest::NoServiceOnTheBusShowsTheAnnouncementWindow() {
  SetClock(kNoon - 30 * kMinute);
  MakeNotifier(QDBusConnection::sessionBus(), AlarmsOn(),
               {Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true)});
  TickAt(kNoon - 5 * kMinute);
  QTRY_VERIFY_WITH_TIMEOUT(announceWindow_->isVisible(), kBusWaitMs);
  QCOMPARE(announceWindow_->Radek1()->text(), QStringLiteral("NOAA 19 za 5 min"));
  QCOMPARE(announceWindow_->Radek2()->text(), QStringLiteral("NOAA 19").leftJustified(20));
  QCOMPARE(announceWindow_->Radek3()->text(), QStringLiteral("Východ 14:00:00"));
  QCOMPARE(dialogs_.beeps, 1);

  // At the rise, with the announcements off, the window says so as they would.
  TickAt(kNoon);
  QTRY_COMPARE_WITH_TIMEOUT(announceWindow_->Radek1()->text(), QStringLiteral("Vyšla družice"),
                            kBusWaitMs);
  QCOMPARE(announceWindow_->Radek3()->text(), QStringLiteral("Západ 14:12:00"));
  QCOMPARE(recorder_->calls.size(), 0);
}

void AlarmNotifierTest::NoBusShowsTheAnnouncementWindow() {
  QTemporaryDir dir;
  const QDBusConnection none = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")),
      QStringLiteral("no-bus"));
  QVERIFY(!none.isConnected());
  SetClock(kNoon - 30 * kMinute);
  MakeNotifier(none, AlarmsOn(), {Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true)});
  TickAt(kNoon - 5 * kMinute);
  QTRY_VERIFY_WITH_TIMEOUT(announceWindow_->isVisible(), kBusWaitMs);
  QCOMPARE(announceWindow_->Radek1()->text(), QStringLiteral("NOAA 19 za 5 min"));
  QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

void AlarmNotifierTest::CommandRunsOnceAtAosAndOnceAtLos() {
  QVERIFY(recorder_->Own());
  QTemporaryDir dir;
  const QString record = dir.filePath(QStringLiteral("record"));
  const TSatSettings settings = AlarmsRecordingInto(record);
  SetClock(kNoon - 30 * kMinute);
  const TPassRecord pass = Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true);
  MakeNotifier(QDBusConnection::sessionBus(), settings, {pass});
  QSignalSpy finished(&notifier_->Command(), &AlarmCommand::Finished);

  TickAt(kNoon - 5 * kMinute);  // no command at the alarm unless so set
  TickAt(kNoon);
  TickAt(kNoon + kSecond);
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kBusWaitMs);
  TickAt(pass.set);
  TickAt(pass.set + kSecond);
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kBusWaitMs);

  QFile file(record);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> fields = file.readAll().split('\0');
  QCOMPARE(fields.count("Z"), 2);
  QCOMPARE(fields.count("ANOAA 19"), 2);
  QCOMPARE(fields.count("EKOLVEX_EVENT=AOS"), 1);
  QCOMPARE(fields.count("EKOLVEX_EVENT=LOS"), 1);
}

// The window changes its settings in place (a place chosen, a downlink typed in a pass window);
// the notifier reads them at each event.
void AlarmNotifierTest::TextsFollowTheSettingsAsTheyAreAtTheEvent() {
  QVERIFY(recorder_->Own());
  SetClock(kNoon - 30 * kMinute);
  MakeNotifier(QDBusConnection::sessionBus(), AlarmsOn(),
               {Pass(QStringLiteral("NOAA 19"), kNoon, 45.2, true)});
  settings_.CasPasmo = 5;
  TickAt(kNoon - 5 * kMinute);
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 1, kBusWaitMs);
  QVERIFY2(recorder_->calls[0].body.startsWith(QStringLiteral("Východ v 17:00:00,")),
           qPrintable(recorder_->calls[0].body));
}

// While the lead time is 0 nothing ticks; switched on again, the passes that rose meanwhile
// stay past (no notification, no command), and the next pass alarms as ever.
void AlarmNotifierTest::SwitchedBackOnGivesNothingOfPassesGoneMeanwhile() {
  QVERIFY(recorder_->Own());
  QTemporaryDir dir;
  const QString record = dir.filePath(QStringLiteral("record"));
  const TSatSettings settings = AlarmsRecordingInto(record);
  SetClock(kNoon - 30 * kMinute);
  MakeNotifier(QDBusConnection::sessionBus(), settings,
               {Pass(QStringLiteral("GONE"), kNoon, 45.2, true),
                Pass(QStringLiteral("NEXT"), kNoon + 60 * kMinute, 45.2, true)});
  settings_.Alarmy.Predstih = 0;
  notifier_->SettingsChanged();
  QVERIFY(!notifier_->Timer().isActive());

  SetClock(kNoon + 30 * kMinute);
  settings_.Alarmy.Predstih = 5;
  notifier_->SettingsChanged();
  notifier_->Timer().stop();
  TickAt(kNoon + 31 * kMinute);
  TickAt(kNoon + 55 * kMinute);
  QTRY_COMPARE_WITH_TIMEOUT(recorder_->calls.size(), 1, kBusWaitMs);
  QCOMPARE(recorder_->calls[0].summary, QStringLiteral("NEXT za 5 min"));
  QVERIFY(!QFile::exists(record));
}

void AlarmNotifierTest::MarkedLineShowsInTheTableAndAlarmsWithAlarmsOff() {
  QVERIFY(recorder_->Own());
  WorkFolder folder;
  TSatSettings settings;
  UseSampleRun(settings);
  settings.Cas = false;
  settings.Tisk = false;
  SetClock(kNoon - 1.0 - 1.0 / 24);
  TSatMainf window(folder.SaveSettingsHere(settings));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Alarms().Timer().stop();
  window.VypocetMIClick();

  QListView* list = window.VystTabLB();
  QAction* mark = window.MenuItem(QStringLiteral("UpozornitMI"));
  QVERIFY(mark);
  QVERIFY(list->actions().contains(mark));
  QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
  const QModelIndex first = window.PassTable().FirstPass();
  QVERIFY(first.isValid());
  const QString line = first.data().toString();
  const TPassRecord pass = *window.PassTable().RecordAt(first);
  list->setCurrentIndex(first);
  QVERIFY(mark->isEnabled());
  QVERIFY(!mark->isChecked());
  mark->trigger();
  QVERIFY(mark->isChecked());
  QVERIFY(first.data(TableModel::kAlarmRole).toBool());
  QCOMPARE(first.data().toString(), line);
  // Another line is not marked, and the mark follows the current line.
  const QModelIndex other = list->model()->index(first.row() + 1, 0);
  QVERIFY(!other.data(TableModel::kAlarmRole).toBool());
  list->setCurrentIndex(other);
  QVERIFY(!mark->isChecked());
  list->setCurrentIndex(first);
  QVERIFY(mark->isChecked());

  QSignalSpy notified(&window.Alarms(), &AlarmNotifier::Notified);
  SetClock(pass.rise - 5 * kMinute);
  window.Alarms().Tick();
  QTRY_COMPARE_WITH_TIMEOUT(notified.count(), 1, kBusWaitMs);
  QCOMPARE(recorder_->calls.size(), 1);
  QCOMPARE(recorder_->calls[0].summary, pass.name + QStringLiteral(" za 5 min"));

  mark->trigger();
  QVERIFY(!first.data(TableModel::kAlarmRole).toBool());
}

void AlarmNotifierTest::ClosingAsksOnceWhetherToStayInTheTray_data() {
  QTest::addColumn<bool>("alarmsOn");
  QTest::addColumn<bool>("tray");
  QTest::addColumn<int>("lista");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("keeps");
  QTest::addColumn<int>("listaAfter");
  QTest::addColumn<int>("questions");

  QTest::newRow("alarms off") << false << true << 0 << true << false << 0 << 0;
  QTest::newRow("no tray") << true << false << 0 << true << false << 0 << 0;
  QTest::newRow("first time, yes") << true << true << 0 << true << true << 1 << 1;
  QTest::newRow("first time, no") << true << true << 0 << false << false << 2 << 1;
  QTest::newRow("kept in the tray") << true << true << 1 << false << true << 1 << 0;
  QTest::newRow("quits") << true << true << 2 << true << false << 2 << 0;
}

void AlarmNotifierTest::ClosingAsksOnceWhetherToStayInTheTray() {
  QFETCH(bool, alarmsOn);
  QFETCH(bool, tray);
  QFETCH(int, lista);
  QFETCH(bool, answer);
  dialogs_.yesNoAnswer = answer;
  std::int32_t kept = lista;
  QTEST(KeepRunningInTray(alarmsOn, tray, kept), "keeps");
  QTEST(static_cast<int>(kept), "listaAfter");
  QTEST(static_cast<int>(dialogs_.questions.size()), "questions");
  if (!dialogs_.questions.isEmpty()) QCOMPARE(dialogs_.questions[0], KeepInTrayQuestion());
}

QTEST_MAIN(AlarmNotifierTest)
#include "AlarmNotifierTest.moc"
