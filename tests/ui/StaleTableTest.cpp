// A table that no longer matches its settings: "O. K." in the settings dialog that changes what
// the passes depend on computes the table again at once; with "Tisk" on, which would ask about
// the output file, the table is marked with the earlier place until "Výpočet". Changes that
// leave the passes as they are start no run. The start is read in the zone the dialog shows.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "FakeChoosers.h"
#include "UiTestSupport.h"
#include "nastaveni/SatNastaveni.h"
#include "ui/SatMain.h"
#include "vypocet/SatVypocet.h"

namespace {

// 30.5.2026 12:00 in the dialog's start fields, as Julian dates (UT) in the zones the tests use.
constexpr double kNoonUt = 2461191.0;
constexpr double kStartAtGmtPlus2 = kNoonUt - 2.0 / 24;
constexpr double kStartInKolkata = kNoonUt - 5.5 / 24;
constexpr double kSecond = 1.0 / 86400;

// Sets a control of the dialog as a user would leave it: a field's text, an editable list's
// typed text, a plain list's item (by its index), a check box's state, or, in the list of
// selected satellites, that satellite removed.
void Edit(TSatNastaveniF& dialog, const QString& control, const QString& value) {
  QWidget* widget = dialog.findChild<QWidget*>(control);
  QVERIFY2(widget, qPrintable(control));
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    line->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), value);
  } else if (combo) {
    combo->setCurrentIndex(value.toInt());
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setChecked(value == QStringLiteral("1"));
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    const QList<QListWidgetItem*> found = list->findItems(value, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->clearSelection();
    found.front()->setSelected(true);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OdeberBT")), Qt::LeftButton);
  } else {
    QFAIL(qPrintable(control));
  }
}

QLabel* StartZoneLabel(TSatNastaveniF& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("PocatekPasmoL"));
}

}  // namespace

class StaleTableTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ChangeOfWhatThePassesDependOnComputesAgain_data();
  void ChangeOfWhatThePassesDependOnComputesAgain();
  void ChangeThatLeavesThePassesStartsNoRun_data();
  void ChangeThatLeavesThePassesStartsNoRun();
  void WithTiskTheTableIsMarkedWithTheEarlierPlaceUntilVypocet();
  void OutputFileOfAMarkedTableNamesThePlaceItWasComputedFor();
  void NoTableYetNothingToComputeAgain();
  void StartIsReadInTheZoneTheDialogShows();

 private:
  void CreateMainWindow();
  // "Nastavení", the dialog changed by edit, then "O. K."; answers whether the dialog closed.
  bool ConfirmSettings(const std::function<void(TSatNastaveniF&)>& edit);

  RecordingDialogs dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  FakeChoosers choosers_;
  std::unique_ptr<platform::ScopedChoosers> choosersInstalled_;
  FixedClock clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  std::unique_ptr<WorkFolder> folder_;
  TSatSettings settings_;
  std::unique_ptr<TSatMainf> main_;
};

void StaleTableTest::init() {
  dialogs_ = RecordingDialogs();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(dialogs_);
  choosers_ = FakeChoosers();
  choosersInstalled_ = std::make_unique<platform::ScopedChoosers>(choosers_);
  clock_.utc = QDateTime(QDate(2026, 5, 30), QTime(10, 0), QTimeZone::utc());
  clock_.local = QDateTime(QDate(2026, 5, 30), QTime(12, 0));
  clockInstalled_ = std::make_unique<platform::ScopedClock>(clock_);
  folder_ = std::make_unique<WorkFolder>();
  settings_ = TSatSettings{};
  settings_.Cas = false;
  settings_.Tisk = false;
  settings_.CasPasmo = 2;
  // The precision the dialog can show, so that confirming it unchanged changes nothing.
  settings_.PresnostCasu = 60;
  UseSampleRun(settings_);
}

void StaleTableTest::cleanup() {
  main_.reset();
  folder_.reset();
  clockInstalled_.reset();
  choosersInstalled_.reset();
  dialogsInstalled_.reset();
}

void StaleTableTest::CreateMainWindow() {
  main_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings_));
}

bool StaleTableTest::ConfirmSettings(const std::function<void(TSatNastaveniF&)>& edit) {
  bool closed = false;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<TSatNastaveniF*>(QApplication::activeModalWidget());
    if (!dialog) return;
    edit(*dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    closed = !dialog->isVisible();
    // A value the close check refused would keep the dialog open and the test waiting.
    if (!closed) dialog->reject();
  });
  main_->MenuItem(QStringLiteral("NastaveniMI"))->trigger();
  return closed;
}

void StaleTableTest::ChangeOfWhatThePassesDependOnComputesAgain_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("value");
  QTest::newRow("latitude") << "SirkaFE"
                            << "50.1";
  QTest::newRow("longitude") << "DelkaFE"
                             << "14.4";
  QTest::newRow("height") << "NadmVyskaLE"
                          << "1200";
  QTest::newRow("whole hours of the zone") << "CasPLE"
                                           << "3";
  QTest::newRow("named zone") << "PasmoCB"
                              << "Asia/Kolkata";
  QTest::newRow("start date") << "PocVypDenE"
                              << "31.5.26";
  QTest::newRow("start time") << "PocVypHodE"
                              << "18:00";
  QTest::newRow("days") << "DelkaVypDnuLE"
                        << "2";
  QTest::newRow("hours") << "DelkaVypHodinLE"
                         << "6";
  QTest::newRow("horizon") << "ObzorLE"
                           << "10";
  QTest::newRow("precision") << "PresnostCasuLE"
                             << "30";
  QTest::newRow("satellites") << "VybranedruziceLB"
                              << "METOP-B";
}

void StaleTableTest::ChangeOfWhatThePassesDependOnComputesAgain() {
  QFETCH(QString, control);
  QFETCH(QString, value);
  CreateMainWindow();
  main_->VypocetMIClick();
  const TSatSettings before = main_->Settings();
  QSignalSpy finished(main_.get(), &TSatMainf::RunFinished);

  QVERIFY(ConfirmSettings([&](TSatNastaveniF& dialog) { Edit(dialog, control, value); }));
  QCOMPARE(finished.count(), 1);
  QVERIFY(!main_->TableMarkedStale());
  // The table shown is the new settings': the run's frame is made from them.
  const TRunFrame expected = MakeRunFrame(main_->Settings());
  const TRunFrame& frame = main_->LastRun().frame;
  QCOMPARE(frame.ObserverSite.Latitude, expected.ObserverSite.Latitude);
  QCOMPARE(frame.ObserverSite.Longitude, expected.ObserverSite.Longitude);
  QCOMPARE(frame.ObserverSite.Height, expected.ObserverSite.Height);
  QCOMPARE(frame.HorizonAngle, expected.HorizonAngle);
  QCOMPARE(frame.start, expected.start);
  QCOMPARE(frame.end, expected.end);
  QCOMPARE(frame.step, expected.step);
  QCOMPARE(frame.Zone.Name(), expected.Zone.Name());
  if (control != QStringLiteral("VybranedruziceLB")) return;
  QCOMPARE(main_->Settings().Druzice.size(), before.Druzice.size() - 1);
  for (const QString& line : main_->LastRun().table.lines) {
    QVERIFY2(!line.startsWith(value + u' '), qPrintable(line));
  }
}

void StaleTableTest::ChangeThatLeavesThePassesStartsNoRun_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("value");
  QTest::newRow("place name") << "MistoE"
                              << "Doma";
  QTest::newRow("language") << "JazykCB"
                            << "2";
  QTest::newRow("announcements") << "OhlasChb"
                                 << "1";
  QTest::newRow("alarms") << "ZapnutoChB"
                          << "1";
  QTest::newRow("font") << "Button3"
                        << "";
}

void StaleTableTest::ChangeThatLeavesThePassesStartsNoRun() {
  QFETCH(QString, control);
  QFETCH(QString, value);
  CreateMainWindow();
  main_->VypocetMIClick();
  const QStringList lines = main_->LastRun().table.lines;
  QSignalSpy finished(main_.get(), &TSatMainf::RunFinished);
  choosers_.fontAnswer = QFont(QStringLiteral("Courier New"), 12);

  QVERIFY(ConfirmSettings([&](TSatNastaveniF& dialog) {
    if (control == QStringLiteral("Button3")) {
      QTest::mouseClick(dialog.findChild<QPushButton*>(control), Qt::LeftButton);
    } else {
      Edit(dialog, control, value);
    }
  }));
  QCOMPARE(finished.count(), 0);
  QVERIFY(!main_->TableMarkedStale());
  QCOMPARE(main_->LastRun().table.lines, lines);
}

void StaleTableTest::WithTiskTheTableIsMarkedWithTheEarlierPlaceUntilVypocet() {
  CreateMainWindow();
  main_->VypocetMIClick();
  ChangeSettings(*main_, [](TSatSettings& s) { s.Tisk = true; });
  const QStringList lines = main_->LastRun().table.lines;
  QSignalSpy finished(main_.get(), &TSatMainf::RunFinished);

  QVERIFY(ConfirmSettings([](TSatNastaveniF& dialog) {
    Edit(dialog, QStringLiteral("MistoE"), QStringLiteral("Chata"));
    Edit(dialog, QStringLiteral("SirkaFE"), QStringLiteral("50.1"));
  }));
  // No run, so no question about the output file the user did not ask for.
  QCOMPARE(finished.count(), 0);
  QVERIFY(dialogs_.prompts.isEmpty());
  QCOMPARE(main_->LastRun().table.lines, lines);
  QVERIFY(main_->TableMarkedStale());
  const auto* mark = main_->findChild<QLabel*>(QStringLiteral("StaraTabulkaL"));
  QVERIFY(mark && mark->isVisibleTo(main_.get()));
  QVERIFY2(mark->text().contains(QStringLiteral("Trinec")), qPrintable(mark->text()));
  QVERIFY2(!mark->text().contains(QStringLiteral("Chata")), qPrintable(mark->text()));

  // The bar's button is "Výpočet": the run asks about the output file as any run with Tisk.
  auto* compute = main_->findChild<QPushButton*>(QStringLiteral("PrepocitatBT"));
  QVERIFY(compute);
  QTest::mouseClick(compute, Qt::LeftButton);
  QCOMPARE(finished.count(), 1);
  QCOMPARE(dialogs_.prompts.size(), 1);
  QVERIFY(!main_->TableMarkedStale());
  QVERIFY(std::abs(main_->LastRun().frame.ObserverSite.Latitude - 50.1 * std::numbers::pi / 180) <
          1e-12);
}

// "Tisk" of a table marked as the earlier settings' writes the earlier place in the header, the
// place its lines belong to, not the one "O. K." has made current since.
void StaleTableTest::OutputFileOfAMarkedTableNamesThePlaceItWasComputedFor() {
  CreateMainWindow();
  main_->VypocetMIClick();
  ChangeSettings(*main_, [](TSatSettings& s) { s.Tisk = true; });
  QVERIFY(ConfirmSettings([](TSatNastaveniF& dialog) {
    Edit(dialog, QStringLiteral("SirkaFE"), QStringLiteral("50.1"));
  }));
  QVERIFY(main_->TableMarkedStale());

  dialogs_.inputAnswers = {QStringLiteral("stara.txt")};
  main_->MenuItem(QStringLiteral("TiskMI"))->trigger();
  QFile file(folder_->Path(QStringLiteral("stara.txt")));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(dialogs_.messages.join('|')));
  const QString text = QString::fromUtf8(file.readAll());
  QVERIFY2(text.contains(QStringLiteral("latitude  49.661 deg. N")), qPrintable(text.left(300)));
  QVERIFY2(!text.contains(QStringLiteral("50.100")), qPrintable(text.left(300)));
}

void StaleTableTest::NoTableYetNothingToComputeAgain() {
  CreateMainWindow();
  QSignalSpy finished(main_.get(), &TSatMainf::RunFinished);
  QVERIFY(ConfirmSettings([](TSatNastaveniF& dialog) {
    Edit(dialog, QStringLiteral("ObzorLE"), QStringLiteral("10"));
  }));
  QCOMPARE(finished.count(), 0);
  QVERIFY(!main_->TableMarkedStale());
  QCOMPARE(main_->Settings().Obzor, 10);
}

void StaleTableTest::StartIsReadInTheZoneTheDialogShows() {
  CreateMainWindow();
  main_->VypocetMIClick();
  QCOMPARE(main_->LastRun().frame.start, kStartAtGmtPlus2);

  QString before;
  QString after;
  QString startTime;
  QVERIFY(ConfirmSettings([&](TSatNastaveniF& dialog) {
    const QLabel* label = StartZoneLabel(dialog);
    if (label) before = label->text();
    Edit(dialog, QStringLiteral("PasmoCB"), QStringLiteral("Asia/Kolkata"));
    if (label) after = label->text();
    startTime = dialog.findChild<QLineEdit*>(QStringLiteral("PocVypHodE"))->text();
  }));
  QCOMPARE(before, QStringLiteral("místní čas GMT+2"));
  QCOMPARE(after, QStringLiteral("místní čas pásma Asia/Kolkata"));
  // The start the user saw stays as typed, now a time of Kolkata.
  QCOMPARE(startTime, QStringLiteral("12:00"));
  QCOMPARE(main_->Settings().Pochod_hodina, 12);
  QVERIFY(std::abs(main_->LastRun().frame.start - kStartInKolkata) < kSecond);
}

QTEST_MAIN(StaleTableTest)
#include "StaleTableTest.moc"
