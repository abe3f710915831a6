// The program's start: the windows, the settings and clocks taken at creation, the
// about box at the first activation, and the commands that open other windows.
#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>
#include <memory>
#include <optional>

#include "UiTestSupport.h"
#include "platform/SimulatedClock.h"
#include "settings/SatSettings.h"
#include "tests/PrivateUserFolders.h"
#include "ui/LinksPage.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/SettingsWindow.h"
#include "ui/TableModel.h"

namespace {

const QString kEmptyTable = QStringLiteral("Není co tisknout - tabulka neobsahuje žádné údaje.");

// Takes the URLs the desktop would be asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public slots:
  void Open(const QUrl& url) { urls.append(url); }

 public:
  QList<QUrl> urls;
};

QPushButton* OkButton(QWidget* dialog) {
  return dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
}

}  // namespace

class StartTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void WindowsCaptionsAndMenu();
  void VypocetOffShowsAboutBoxForThreeSecondsThenEmptyTable();
  void OkClosesAboutBoxAtOnceAndRunsWhenVypocetOn();
  void ActivatingAgainDoesNotRepeatTheStart();
  void ClocksGiveZoneAndStart_data();
  void ClocksGiveZoneAndStart();
  void CasTakesTheNamedZoneAndItsNow_data();
  void CasTakesTheNamedZoneAndItsNow();
  void AnnouncementsOnStartTheTimerAndNote();
  void StatusLineSaysWhenTheClockIsSimulated_data();
  void StatusLineSaysWhenTheClockIsSimulated();
  void InfoShowsTheSameAboutBoxUntilOk();
  void AboutBoxLogoSitsOnThePanelColour();
  void LinksPageIsMadeForTheObserversPlace_data();
  void LinksPageIsMadeForTheObserversPlace();
  void LinksSayWhenNoBrowserCanBeStarted();
  void LinksPageThatCannotBeMadeIsNamed_data();
  void LinksPageThatCannotBeMadeIsNamed();
  void HelpShowsOurHelpPage();
  void SettingsCommandOpensItsWindow();

 private:
  void CreateWindows();
  void Start();

  // The links page is written to the cache folder: the test's own, not the user's.
  PrivateUserFolders userFolders_;
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  TSatSettings settings_;  // what Sat.ini holds when the windows are made
  std::unique_ptr<TSatMainf> main_;
  std::unique_ptr<TSatInfoF> info_;
  std::unique_ptr<TSatVyslaf> vysla_;
};

void StartTest::init() {
  settings_ = TSatSettings{};
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  clock_ = std::make_unique<FixedClock>();
  clock_->local = QDateTime(QDate(2026, 5, 30), QTime(12, 0, 40));
  clock_->utc = QDateTime(QDate(2026, 5, 30), QTime(10, 0, 40), Qt::UTC);
  clockInstalled_ = std::make_unique<platform::ScopedClock>(*clock_);
}

void StartTest::cleanup() {
  QLocale::setDefault(QLocale::c());
  vysla_.reset();
  info_.reset();
  main_.reset();
  clockInstalled_.reset();
  clock_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

// The program's four windows in their order; Sat.ini from settings_ as set.
void StartTest::CreateWindows() {
  main_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings_));
  info_ = std::make_unique<TSatInfoF>(main_.get());
  CreateSettingsWindow(*main_, *main_);
  vysla_ = std::make_unique<TSatVyslaf>(main_.get());
}

// Shows the main window and makes the application the active one. The application
// stays active from one test to the next, so the desktop's activation is given here.
void StartTest::Start() {
  main_->show();
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
}

void StartTest::WindowsCaptionsAndMenu() {
  CreateWindows();
  QCOMPARE(main_->windowTitle(), QStringLiteral("Východy a západy satelitů"));
  QCOMPARE(info_->windowTitle(), QStringLiteral("Informace"));
  QCOMPARE(vysla_->windowTitle(), QStringLiteral("Informace"));
  QCOMPARE(main_->size(), QSize(630, 428));
  struct Item {
    const char* name;
    const char* caption;
  };
  const Item items[] = {{"VypocetMI", "Výpočet"},
                        {"TiskMI", "Tisk"},
                        {"NastaveniMI", "Nastavení"},
                        {"MapaMI", "Mapa"},
                        {"OdkazyMI", "Odkazy na síť WWW  "},
                        {"NapovedaMI", "Obsah nápovědy"},
                        {"InfoMI", "Informace o programu"},
                        {"KonecMI", "Konec"}};
  QStringList barCaptions;
  for (QAction* action : main_->menuBar()->actions()) barCaptions.append(action->text());
  // "Aktualizovat data" updates the element file from its source; the pass commands sit in
  // their own menu beside the settings, the world map after them.
  QCOMPARE(barCaptions, (QStringList{"Výpočet", "Tisk", "Nastavení", "Aktualizovat data", "Přelety",
                                     "Mapa", "Odkazy na síť WWW  ", "Nápověda ", "Konec"}));
  for (const Item& item : items) {
    QAction* action = main_->MenuItem(QString::fromLatin1(item.name));
    QVERIFY2(action, item.name);
    QCOMPARE(action->text(), QString::fromUtf8(item.caption));
    QVERIFY2(action->isEnabled(), item.name);
  }
  QCOMPARE(main_->ZahlaviL()->text(),
           QStringLiteral(
               "Satelit               datum   vychod azimut   zapad  azimut max.elev. azimut"));
  QCOMPARE(main_->StLine().Panel(0)->width(), 400);
  QVERIFY(!main_->StartT().isActive());
  QVERIFY(!main_->SatT().isActive());
  QCOMPARE(main_->SatT().interval(), 5000);
  QVERIFY(main_->StartPending());
  QCOMPARE(main_->AnnounceState(), asIdle);
  QCOMPARE(vysla_->Radek1()->text(), QStringLiteral(".."));
}

void StartTest::VypocetOffShowsAboutBoxForThreeSecondsThenEmptyTable() {
  settings_.Vypocet = false;
  CreateWindows();
  // The about box runs its own loop; look at it from inside.
  bool shownAfterOneSecond = false;
  bool startTimerArmed = false;
  QTimer::singleShot(1000, this, [&] {
    shownAfterOneSecond = info_->isVisible() && info_->isModal();
    startTimerArmed = main_->StartT().isActive() && main_->StartT().interval() == 3000;
  });
  QElapsedTimer elapsed;
  elapsed.start();
  Start();
  QTRY_VERIFY_WITH_TIMEOUT(!main_->StartPending() && !info_->isVisible() && shownAfterOneSecond,
                           8000);
  QVERIFY(startTimerArmed);
  QVERIFY(!main_->StartT().isActive());
  QVERIFY2(elapsed.elapsed() >= 2900, qPrintable(QString::number(elapsed.elapsed())));

  QCOMPARE(main_->PassTable().Table().Count(), 0);
  main_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->messages, QStringList{kEmptyTable});
  QVERIFY(dialogs_->prompts.isEmpty());
}

void StartTest::OkClosesAboutBoxAtOnceAndRunsWhenVypocetOn() {
  settings_.Vypocet = true;
  settings_.Cas = false;
  settings_.Tisk = false;
  settings_.PocDen_rok = 2026;
  settings_.PocDen_mesic = 5;
  settings_.PocDen_den = 30;
  settings_.CasPasmo = 2;
  settings_.Druzice = SampleSatellites();
  CreateWindows();
  int rowsWhileShown = -1;
  QTimer::singleShot(300, this, [&] {
    rowsWhileShown = main_->PassTable().Table().Count();
    QVERIFY(info_->isVisible());
    QTest::mouseClick(OkButton(info_.get()), Qt::LeftButton);
  });
  QElapsedTimer elapsed;
  elapsed.start();
  Start();
  QTRY_VERIFY_WITH_TIMEOUT(main_->AnnounceState() == asComputed, 8000);
  QCOMPARE(rowsWhileShown, 0);  // the run comes after the box, not before
  QVERIFY(!info_->isVisible());
  QVERIFY2(main_->PassTable().Table().Count() > 0,
           qPrintable(main_->StLine().PanelText(0) + dialogs_->messages.join(u'|')));
  QVERIFY2(elapsed.elapsed() < 2900, "O. K. does not wait for the timer");
}

void StartTest::ActivatingAgainDoesNotRepeatTheStart() {
  settings_.Vypocet = false;
  CreateWindows();
  QTimer::singleShot(200, info_.get(),
                     [&] { QTest::mouseClick(OkButton(info_.get()), Qt::LeftButton); });
  Start();
  QTRY_VERIFY_WITH_TIMEOUT(!main_->StartPending() && !info_->isVisible(), 5000);

  bool shownAgain = false;
  QTimer::singleShot(200, this, [&] {
    shownAgain = info_->isVisible();
    if (shownAgain) info_->reject();
  });
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  QTest::qWait(400);
  QVERIFY(!shownAgain);
}

void StartTest::ClocksGiveZoneAndStart_data() {
  QTest::addColumn<bool>("cas");
  QTest::addColumn<QDateTime>("utc");
  QTest::addColumn<QDateTime>("local");
  QTest::addColumn<int>("zone");
  QTest::addColumn<QDateTime>("start");
  const auto utc = [](int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, 17), Qt::UTC);
  };
  const auto local = [](int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, 17));
  };
  QTest::newRow("same day, zone 2") << true << utc(2026, 5, 30, 10, 0) << local(2026, 5, 30, 12, 0)
                                    << 2 << local(2026, 5, 30, 12, 0);
  QTest::newRow("local past midnight: 1, not -23")
      << true << utc(2026, 5, 30, 23, 30) << local(2026, 5, 31, 0, 30) << 1
      << local(2026, 5, 31, 0, 30);
  QTest::newRow("UTC past midnight: -5")
      << true << utc(2026, 6, 1, 4, 30) << local(2026, 5, 31, 23, 30) << -5
      << local(2026, 5, 31, 23, 30);
  QTest::newRow("across the year") << true << utc(2025, 12, 31, 23, 10) << local(2026, 1, 1, 9, 10)
                                   << 10 << local(2026, 1, 1, 9, 10);
  QTest::newRow("half-hour zone drops its minutes")
      << true << utc(2026, 5, 30, 10, 45) << local(2026, 5, 30, 16, 15) << 6
      << local(2026, 5, 30, 16, 15);
  QTest::newRow("Cas off keeps Sat.ini")
      << false << utc(2026, 5, 30, 10, 0) << local(2026, 5, 30, 12, 0) << 1
      << local(1999, 10, 12, 18, 55);
}

void StartTest::ClocksGiveZoneAndStart() {
  QFETCH(bool, cas);
  QFETCH(QDateTime, utc);
  QFETCH(QDateTime, local);
  QFETCH(int, zone);
  QFETCH(QDateTime, start);
  settings_.Cas = cas;
  clock_->utc = utc;
  clock_->local = local;
  CreateWindows();
  QCOMPARE(main_->Settings().CasPasmo, zone);
  QCOMPARE(main_->Settings().PocDen_rok, start.date().year());
  QCOMPARE(main_->Settings().PocDen_mesic, start.date().month());
  QCOMPARE(main_->Settings().PocDen_den, start.date().day());
  QCOMPARE(main_->Settings().Pochod_hodina, start.time().hour());
  QCOMPARE(main_->Settings().Pochod_minuta, start.time().minute());
}

// With Cas on, a Sat.ini without a zone takes the computer's named zone; one with a zone keeps it.
// Either way the start is now on the clocks of that zone, whatever the computer's own say.
void StartTest::CasTakesTheNamedZoneAndItsNow_data() {
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QString>("zone");
  QTest::addColumn<QDateTime>("start");
  const auto wall = [](int d, int h, int mi) {
    return QDateTime(QDate(2026, 10, d), QTime(h, mi));
  };
  QTest::newRow("no zone: the system's, in summer time")
      << QString() << "Europe/Prague" << wall(25, 0, 30);
  QTest::newRow("a zone of its own") << "Asia/Kolkata"
                                     << "Asia/Kolkata" << wall(25, 4, 0);
  QTest::newRow("a zone of its own in its summer") << "Australia/Adelaide"
                                                   << "Australia/Adelaide" << wall(25, 9, 0);
}

void StartTest::CasTakesTheNamedZoneAndItsNow() {
  QFETCH(QString, saved);
  QFETCH(QString, zone);
  QFETCH(QDateTime, start);
  settings_.Cas = true;
  settings_.Pasmo = saved;
  clock_->zone = QTimeZone("Europe/Prague");
  clock_->utc = QDateTime(QDate(2026, 10, 24), QTime(22, 30, 17), QTimeZone::utc());
  clock_->local = QDateTime(QDate(2026, 10, 25), QTime(0, 30, 17));
  CreateWindows();
  QCOMPARE(main_->Settings().Pasmo, zone);
  QCOMPARE(main_->Settings().CasPasmo, 2);
  QCOMPARE(main_->Settings().PocDen_den, start.date().day());
  QCOMPARE(main_->Settings().Pochod_hodina, start.time().hour());
  QCOMPARE(main_->Settings().Pochod_minuta, start.time().minute());
}

void StartTest::AnnouncementsOnStartTheTimerAndNote() {
  settings_.Ohlasovat = true;
  CreateWindows();
  QVERIFY(main_->SatT().isActive());
  QCOMPARE(main_->StLine().PanelText(1), QStringLiteral("Ohlašování zapnuto"));
}

void StartTest::StatusLineSaysWhenTheClockIsSimulated_data() {
  QTest::addColumn<double>("rate");  // 0: the computer's clock
  QTest::addColumn<QString>("shown");
  QTest::newRow("computer's clock") << 0.0 << QString();
  QTest::newRow("twenty times as fast") << 20.0 << QStringLiteral("Simulovaný čas ×20");
  QTest::newRow("at the real rate") << 1.0 << QStringLiteral("Simulovaný čas ×1");
}

void StartTest::StatusLineSaysWhenTheClockIsSimulated() {
  QFETCH(double, rate);
  QFETCH(QString, shown);
  std::unique_ptr<platform::SimulatedClock> simulated;
  std::optional<platform::ScopedClock> simulatedInstalled;
  if (rate > 0) {
    simulated = std::make_unique<platform::SimulatedClock>(clock_->utc, rate);
    simulatedInstalled.emplace(*simulated);
  }
  CreateWindows();
  main_->show();
  const auto* note = main_->statusBar()->findChild<QLabel*>(QStringLiteral("HodinyL"));
  QCOMPARE(note ? note->text() : QString(), shown);
  if (note) QVERIFY(note->isVisible());
  // The countdown keeps its place beside it.
  QVERIFY(main_->statusBar()->findChild<QLabel*>(QStringLiteral("DalsiL")) != nullptr);
  // Closed while their clock is still the installed one.
  vysla_.reset();
  info_.reset();
  main_.reset();
}

void StartTest::InfoShowsTheSameAboutBoxUntilOk() {
  CreateWindows();
  QTimer::singleShot(200, info_.get(),
                     [&] { QTest::mouseClick(OkButton(info_.get()), Qt::LeftButton); });
  Start();
  QTRY_VERIFY_WITH_TIMEOUT(!main_->StartPending() && !info_->isVisible(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(!main_->StartT().isActive(), 5000);

  bool shown = false;
  bool timerArmed = true;
  QTimer::singleShot(300, info_.get(), [&] {
    shown = info_->isVisible();
    timerArmed = main_->StartT().isActive();
    QTest::mouseClick(OkButton(info_.get()), Qt::LeftButton);
  });
  main_->MenuItem("InfoMI")->trigger();  // returns when the box has closed
  QVERIFY(shown);
  QVERIFY2(!timerArmed, "nothing but O. K. closes it");
  QCOMPARE(info_->result(), int(QDialog::Accepted));
}

void StartTest::AboutBoxLogoSitsOnThePanelColour() {
  CreateWindows();
  const QImage drawn = TSatInfoF::DrawLogo();
  QCOMPARE(drawn.size(), QSize(221, 32));
  const QRgb corner = drawn.pixel(0, 0);
  const QImage& logo = info_->Logo();
  QCOMPARE(logo.size(), QSize(221, 32));
  int background = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      QVERIFY(logo.pixel(x, y) != corner);
      if (drawn.pixel(x, y) == corner) {
        QCOMPARE(QColor(logo.pixel(x, y)), QColor(152, 78, 6));
        ++background;
      } else {
        QCOMPARE(logo.pixel(x, y), drawn.pixel(x, y));  // the drawing itself stays
      }
    }
  }
  QVERIFY(background > 0 && background < 221 * 32);
  const QWidget* panel = info_->findChild<QWidget*>(QStringLiteral("Panel1"));
  QVERIFY(panel);
  QCOMPARE(panel->palette().color(QPalette::Window), QColor(152, 78, 6));
  QCOMPARE(panel->geometry(), QRect(56, 8, 249, 65));
  QCOMPARE(OkButton(info_.get())->text(), QStringLiteral("O. K."));
  QVERIFY(OkButton(info_.get())->isDefault());
}

void StartTest::LinksPageIsMadeForTheObserversPlace_data() {
  QTest::addColumn<QString>("misto");
  QTest::addColumn<double>("sirka");
  QTest::addColumn<int>("sirkaSJ");
  QTest::addColumn<double>("delka");
  QTest::addColumn<int>("delkaVZ");
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("shown");
  QTest::newRow("north and east") << "Praha" << 50.0755 << 0 << 14.4378 << 0
                                  << "lat=50.0755&amp;lng=14.4378"
                                  << "pozorovatele Praha (50,0755° s. š., 14,4378° v. d.)";
  QTest::newRow("south and west") << "Buenos Aires" << 34.6037 << 1 << 58.3816 << 1
                                  << "lat=-34.6037&amp;lng=-58.3816"
                                  << "pozorovatele Buenos Aires (34,6037° j. š., 58,3816° z. d.)";
  QTest::newRow("place name with markup")
      << "<b>Dům&Zahrada" << 49.5 << 0 << 18.0 << 0 << "lat=49.5&amp;lng=18"
      << "pozorovatele &lt;b&gt;Dům&amp;Zahrada (49,5° s. š., 18° v. d.)";
}

void StartTest::LinksPageIsMadeForTheObserversPlace() {
  QFETCH(QString, misto);
  QFETCH(double, sirka);
  QFETCH(int, sirkaSJ);
  QFETCH(double, delka);
  QFETCH(int, delkaVZ);
  QFETCH(QString, address);
  QFETCH(QString, shown);
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  settings_.Misto = misto;
  settings_.Sirka = sirka;
  settings_.SirkaSJ = std::uint16_t(sirkaSJ);
  settings_.Delka = delka;
  settings_.DelkaVZ = std::uint16_t(delkaVZ);
  CreateWindows();
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
  main_->MenuItem("OdkazyMI")->trigger();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.join(u'|')));
  QCOMPARE(recorder.urls.size(), 1);
  QVERIFY2(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath("Kolvex.htm")),
           "the links page is shipped beside the program");

  QFile page(recorder.urls.first().toLocalFile());
  QVERIFY(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  QVERIFY2(text.contains(address), qPrintable(text));
  QVERIFY2(text.contains(shown), qPrintable(text));
  QVERIFY(!text.contains(QStringLiteral("49.661")));
  QVERIFY(!text.contains(QStringLiteral("{{")));
}

void StartTest::LinksSayWhenNoBrowserCanBeStarted() {
  CreateWindows();
  // Offscreen there is no desktop to hand the page to, as on a machine without a browser.
  main_->MenuItem("OdkazyMI")->trigger();
  QCOMPARE(dialogs_->messages.size(), 1);
  QVERIFY2(dialogs_->messages[0].contains(QStringLiteral("nelze spustit webový prohlížeč")),
           qPrintable(dialogs_->messages[0]));
  QVERIFY(dialogs_->messages[0].contains(QStringLiteral("Kolvex.htm")));
}

void StartTest::LinksPageThatCannotBeMadeIsNamed_data() {
  QTest::addColumn<QString>("shipped");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("named");
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("Kolvex.htm");
  QTest::newRow("no shipped page") << "missing.htm"
                                   << "out/Kolvex.htm"
                                   << "missing.htm";
  // Sat.ini is a file, so no folder can be made under it.
  QTest::newRow("folder that cannot be made") << beside << "Sat.ini/Kolvex.htm"
                                              << "Sat.ini/Kolvex.htm";
}

void StartTest::LinksPageThatCannotBeMadeIsNamed() {
  QFETCH(QString, shipped);
  QFETCH(QString, target);
  QFETCH(QString, named);
  folder_->SaveSettingsHere(settings_);
  const auto inFolder = [this](const QString& path) {
    return QDir::isAbsolutePath(path) ? path : folder_->Path(path);
  };
  const QString message = WriteLinksPage(inFolder(shipped), settings_, inFolder(target));
  QVERIFY2(message.contains(QDir::toNativeSeparators(inFolder(named))), qPrintable(message));
  QVERIFY(message.startsWith(QStringLiteral("Stránku s odkazy")));
  QVERIFY(!QFileInfo::exists(inFolder(target)));
}

void StartTest::HelpShowsOurHelpPage() {
  CreateWindows();
  main_->MenuItem("NapovedaMI")->trigger();
  auto* browser = main_->findChild<QTextBrowser*>(QStringLiteral("NapovedaTB"));
  QVERIFY(browser);
  QVERIFY(browser->window()->isVisible());
  const QString text = browser->toPlainText();
  for (const char* word : {"Výpočet", "Tisk", "Nastavení", "Ohlašovat východ satelitu"}) {
    QVERIFY2(text.contains(QString::fromUtf8(word)), word);
  }
  QVERIFY(!text.contains(QStringLiteral("nebyl nalezen")));
}

void StartTest::SettingsCommandOpensItsWindow() {
  CreateWindows();
  QTimer::singleShot(200, info_.get(),
                     [&] { QTest::mouseClick(OkButton(info_.get()), Qt::LeftButton); });
  Start();
  QTRY_VERIFY_WITH_TIMEOUT(!main_->StartPending() && !info_->isVisible(), 5000);
  const TSatSettings before = main_->Settings();
  QString title;
  QTimer closer;
  closer.setInterval(50);
  connect(&closer, &QTimer::timeout, this, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      title = dialog->windowTitle();
      closer.stop();
      dialog->reject();
    }
  });
  closer.start();
  main_->MenuItem("NastaveniMI")->trigger();
  QCOMPARE(title, QStringLiteral("Nastavení parametrů"));
  QCOMPARE(main_->Settings().Misto, before.Misto);
  QCOMPARE(main_->Settings().Druzice, before.Druzice);
}

QTEST_MAIN(StartTest)
#include "StartTest.moc"
