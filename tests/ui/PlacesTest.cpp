// The saved places in the windows: the main window's list reruns with the chosen place's
// coordinates, horizon and zone; the settings dialog's page saves, renames, removes and uses
// places, takes coordinates from a locator and a zone from the searchable list.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "UiTestSupport.h"
#include "mat/SatMat.h"
#include "nastaveni/PlacesPage.h"
#include "nastaveni/SatNastaveni.h"
#include "platform/TextFile.h"
#include "ui/PlaceChooser.h"
#include "ui/SatMain.h"
#include "ui/SettingsWindow.h"
#include "vypocet/PassLines.h"

namespace {

constexpr double kMsPerDay = 86400000.0;

// The clock text of a UT Julian date moved by offsetSeconds, from Qt's own calendar and rounded
// to the second as the table rounds, blank-padded as the table shows it.
QString ShiftedTime(double julian, int offsetSeconds) {
  const qint64 ms = std::llround((julian - 2440587.5) * kMsPerDay / 1000.0) * 1000;
  const QDateTime local =
      QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).addSecs(offsetSeconds);
  return local.toString(QStringLiteral("H:mm:ss")).rightJustified(8);
}

template <typename T>
T* Child(QWidget& parent, const char* name) {
  T* widget = parent.findChild<T*>(QLatin1String(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

}  // namespace

class PlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ChoosingAPlaceRerunsWithItsCoordinatesHorizonAndZone();
  void NoSavedPlacesNoList();
  void SettingsPageSavesRenamesRemovesAndUsesPlaces();
  void LocatorAndZoneListFillTheObserver();
  void FieldThatIsNoNumberIsSaidAndNothingTaken_data();
  void FieldThatIsNoNumberIsSaidAndNothingTaken();

 private:
  void CreateMainWindow();

  RecordingDialogs dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  FixedClock clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  std::unique_ptr<WorkFolder> folder_;
  TSatSettings settings_;
  QString satIni_;
  std::unique_ptr<TSatMainf> main_;
};

void PlacesTest::init() {
  dialogs_ = RecordingDialogs();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(dialogs_);
  clock_.utc = QDateTime(QDate(2026, 5, 30), QTime(10, 0), QTimeZone::utc());
  clock_.local = QDateTime(QDate(2026, 5, 30), QTime(12, 0));
  clockInstalled_ = std::make_unique<platform::ScopedClock>(clock_);
  folder_ = std::make_unique<WorkFolder>();
  settings_ = TSatSettings{};
  settings_.Cas = false;
  settings_.Tisk = false;
  settings_.CasPasmo = 2;
  UseSampleRun(settings_);
  settings_.Mista = {TMisto{"Doma", 49.661, 18.678, 350, "Europe/Prague", 5},
                     TMisto{"Kalkata", 22.57, 88.36, 10, "Asia/Kolkata", 10}};
}

void PlacesTest::cleanup() {
  main_.reset();
  folder_.reset();
  clockInstalled_.reset();
  dialogsInstalled_.reset();
}

void PlacesTest::CreateMainWindow() {
  satIni_ = folder_->SaveSettingsHere(settings_);
  main_ = std::make_unique<TSatMainf>(satIni_);
}

void PlacesTest::ChoosingAPlaceRerunsWithItsCoordinatesHorizonAndZone() {
  CreateMainWindow();
  PlaceChooser& places = main_->Places();
  QVERIFY(!places.isHidden());
  QCOMPARE(places.count(), 3);
  QCOMPARE(places.itemText(0), QStringLiteral("Trinec"));
  QCOMPARE(places.itemText(2), QStringLiteral("Kalkata"));

  // A sort chosen by a title click lives in memory only, as ever.
  ChangeSettings(*main_, [](TSatSettings& s) { s.TrideniPol = 3; });
  QSignalSpy finished(main_.get(), &TSatMainf::RunFinished);
  places.setFocus();
  QTest::keyClick(&places, Qt::Key_End);
  QCOMPARE(finished.count(), 1);

  const TSatSettings& now = main_->Settings();
  QCOMPARE(now.Misto, QStringLiteral("Kalkata"));
  QCOMPARE(now.Pasmo, QStringLiteral("Asia/Kolkata"));
  QCOMPARE(now.Obzor, 10);
  QCOMPARE(places.itemText(0), QStringLiteral("Kalkata"));
  const TRunFrame& frame = main_->LastRun().frame;
  QCOMPARE(frame.Zone.Name(), QStringLiteral("Asia/Kolkata"));
  QVERIFY(std::abs(frame.ObserverSite.Latitude - DegToRad(22.57)) < 1e-12);
  QVERIFY(std::abs(frame.ObserverSite.Longitude - DegToRad(88.36)) < 1e-12);
  QVERIFY(std::abs(frame.HorizonAngle - DegToRad(10)) < 1e-12);
  // 30.5.2026 12:00 in Kolkata is 6:30 UT.
  QVERIFY(std::abs(frame.start - (2461190.5 + 6.5 / 24)) < 1e-9);

  const QStringList lines = main_->LastRun().table.lines;
  QVERIFY(lines.size() > 5);
  for (const QString& line : lines) {
    if (line.mid(21, 8) == QStringLiteral("Nezapadá")) continue;
    const double rise = line.mid(kRiseKeyIndex, kKeyLength).trimmed().toDouble();
    QCOMPARE(line.mid(29, 8), ShiftedTime(rise, 5 * 3600 + 30 * 60));
  }

  const QStringList saved = platform::ReadTextLines(satIni_).value();
  QVERIFY(saved.contains(QStringLiteral("Misto=Kalkata")));
  QVERIFY(saved.contains(QStringLiteral("Pasmo=Asia/Kolkata")));
  QVERIFY(saved.contains(QStringLiteral("Obzor=10")));
  QVERIFY(saved.contains(QStringLiteral("TrideniPol=0")));
}

void PlacesTest::NoSavedPlacesNoList() {
  settings_.Mista.clear();
  CreateMainWindow();
  QVERIFY(main_->Places().isHidden());
}

void PlacesTest::SettingsPageSavesRenamesRemovesAndUsesPlaces() {
  settings_.Mista.clear();
  CreateMainWindow();
  CreateSettingsWindow(*main_, *main_);
  TSatNastaveniF& dialog = *main_->findChild<TSatNastaveniF*>();
  dialog.TransferIn(main_->Settings());
  QListWidget& list = *Child<QListWidget>(dialog, "MistaLB");

  dialogs_.inputAnswers = {QStringLiteral("Chata"), QStringLiteral("Chalupa")};
  QTest::mouseClick(Child<QPushButton>(dialog, "UlozMistoBT"), Qt::LeftButton);
  QCOMPARE(list.count(), 1);
  QCOMPARE(list.item(0)->text(), QStringLiteral("Chata"));
  list.setCurrentRow(0);
  QTest::mouseClick(Child<QPushButton>(dialog, "PrejmenujMistoBT"), Qt::LeftButton);
  QCOMPARE(list.item(0)->text(), QStringLiteral("Chalupa"));

  // Another place typed in, then the saved one made current again.
  Child<QLineEdit>(dialog, "MistoE")->setText(QStringLiteral("Jinde"));
  list.setCurrentRow(0);
  QTest::mouseClick(Child<QPushButton>(dialog, "PouzijMistoBT"), Qt::LeftButton);
  QCOMPARE(Child<QLineEdit>(dialog, "MistoE")->text(), QStringLiteral("Chalupa"));

  TSatSettings out = dialog.TransferOut();
  QCOMPARE(out.Mista.size(), 1);
  QCOMPARE(out.Mista[0].Nazev, QStringLiteral("Chalupa"));
  QCOMPARE(out.Mista[0].Sirka, 49.661);

  list.setCurrentRow(0);
  QTest::mouseClick(Child<QPushButton>(dialog, "OdeberMistoBT"), Qt::LeftButton);
  QCOMPARE(list.count(), 0);
  QVERIFY(dialog.TransferOut().Mista.isEmpty());
}

void PlacesTest::LocatorAndZoneListFillTheObserver() {
  CreateMainWindow();
  CreateSettingsWindow(*main_, *main_);
  TSatNastaveniF& dialog = *main_->findChild<TSatNastaveniF*>();
  dialog.TransferIn(main_->Settings());

  QTest::keyClicks(Child<QLineEdit>(dialog, "LokatorE"), QStringLiteral("JN99dp"));
  QTest::mouseClick(Child<QPushButton>(dialog, "LokatorBT"), Qt::LeftButton);
  TSatSettings out = dialog.TransferOut();
  QVERIFY(std::abs(out.Sirka - (49 + 15.5 / 24)) < 1e-4);
  QVERIFY(std::abs(out.Delka - (18 + 3.5 / 12)) < 1e-4);
  QCOMPARE(out.Misto, QStringLiteral("Trinec"));

  Child<QLineEdit>(dialog, "LokatorE")->setText(QStringLiteral("XX99"));
  QTest::mouseClick(Child<QPushButton>(dialog, "LokatorBT"), Qt::LeftButton);
  QCOMPARE(dialogs_.messages.size(), 1);

  // Without a zone the whole hours hold; the list offers the system's zone and finds any.
  QCOMPARE(out.Pasmo, QString());
  QComboBox& zone = *Child<QComboBox>(dialog, "PasmoCB");
  QCOMPARE(zone.itemData(1).toString(), QStringLiteral("UTC+02"));
  zone.lineEdit()->clear();
  QTest::keyClicks(zone.lineEdit(), QStringLiteral("Asia/Kolkata"));
  QCOMPARE(dialog.TransferOut().Pasmo, QStringLiteral("Asia/Kolkata"));
  // A name typed and not chosen is read as --zone reads it: by its last part, or as no zone.
  zone.lineEdit()->clear();
  QTest::keyClicks(zone.lineEdit(), QStringLiteral("berlin"));
  QCOMPARE(dialog.TransferOut().Pasmo, QStringLiteral("Europe/Berlin"));
  zone.lineEdit()->clear();
  QTest::keyClicks(zone.lineEdit(), QStringLiteral("Foo"));
  QCOMPARE(dialog.TransferOut().Pasmo, QString());
  zone.setCurrentIndex(0);
  QCOMPARE(dialog.TransferOut().Pasmo, QString());
}

void PlacesTest::FieldThatIsNoNumberIsSaidAndNothingTaken_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("button");
  QTest::newRow("latitude, saving the place") << "SirkaFE"
                                              << "UlozMistoBT";
  QTest::newRow("horizon, taking the locator") << "ObzorLE"
                                               << "LokatorBT";
}

// The buttons read the observer's fields; a text that is no number is said, as "O. K." says it,
// and the page keeps what it had.
void PlacesTest::FieldThatIsNoNumberIsSaidAndNothingTaken() {
  QFETCH(QString, field);
  QFETCH(QString, button);
  settings_.Mista.clear();
  CreateMainWindow();
  CreateSettingsWindow(*main_, *main_);
  TSatNastaveniF& dialog = *main_->findChild<TSatNastaveniF*>();
  dialog.TransferIn(main_->Settings());
  Child<QLineEdit>(dialog, "LokatorE")->setText(QStringLiteral("JN99dp"));
  Child<QLineEdit>(dialog, qPrintable(field))->setText(QStringLiteral("abc"));
  dialogs_.inputAnswers = {QStringLiteral("Chata")};
  const QString latitude = Child<QLineEdit>(dialog, "SirkaFE")->text();

  QTest::mouseClick(Child<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);
  QCOMPARE(dialogs_.messages.size(), 1);
  QVERIFY2(dialogs_.messages[0].contains(QStringLiteral("abc")), qPrintable(dialogs_.messages[0]));
  QCOMPARE(Child<QListWidget>(dialog, "MistaLB")->count(), 0);
  QCOMPARE(Child<QLineEdit>(dialog, "SirkaFE")->text(), latitude);
}

QTEST_MAIN(PlacesTest)
#include "PlacesTest.moc"
