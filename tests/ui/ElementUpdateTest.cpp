#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "network/DownloadLog.h"
#include "platform/QtStatusLine.h"
#include "settings/SatSettings.h"
#include "tests/network/LocalHttpServer.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ElementUpdate.h"
#include "ui/SatMain.h"

Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The main window's update of the element file and its word about stale elements.
class ElementUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void CommandFollowsTheSettingsCommand();
  void UpdateCommandFetchesTheSourceIntoTheElementFile();
  void FailedUpdateSaysWhyAndKeepsTheFile_data();
  void FailedUpdateSaysWhyAndKeepsTheFile();
  void UpdateWithoutSourceSaysWhereToChooseOne();
  void StaleElementsShowTheBarWithoutAMessageBox_data();
  void StaleElementsShowTheBarWithoutAMessageBox();
  void BarOffersTheUpdate();
  void FileAgeTexts();

 private:
  QWidget* Bar() const { return window_->findChild<QWidget*>(QStringLiteral("ZastaralaDataF")); }
  void Compute() { window_->MenuItem(QStringLiteral("VypocetMI"))->trigger(); }

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<TSatMainf> window_;
};

void ElementUpdateTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
}

void ElementUpdateTest::init() {
  QFile::remove(DefaultDownloadLogPath());
  TSatSettings settings;
  settings.Cas = false;
  settings.Vypocet = false;
  settings.Tisk = false;
  UseSampleRun(settings);
  folder_ = std::make_unique<WorkFolder>();
  server_ = std::make_unique<LocalHttpServer>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  settings.Zdroj = server_->Url("/stations.csv").toString();
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ElementUpdateTest::cleanup() {
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  server_.reset();
  folder_.reset();
}

void ElementUpdateTest::CommandFollowsTheSettingsCommand() {
  QAction* update = window_->MenuItem(QStringLiteral("AktualizovatMI"));
  QVERIFY(update);
  QCOMPARE(update->text(), QStringLiteral("Aktualizovat data"));
  const QList<QAction*> menu = window_->menuBar()->actions();
  QCOMPARE(menu.indexOf(update),
           menu.indexOf(window_->MenuItem(QStringLiteral("NastaveniMI"))) + 1);
  window_->MenuItem(QStringLiteral("NastaveniMI"))->setEnabled(false);
  QVERIFY(!update->isEnabled());
  window_->MenuItem(QStringLiteral("NastaveniMI"))->setEnabled(true);
  QVERIFY(update->isEnabled());
}

void ElementUpdateTest::UpdateCommandFetchesTheSourceIntoTheElementFile() {
  server_->Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
  window_->MenuItem(QStringLiteral("AktualizovatMI"))->trigger();
  QCOMPARE(FileBytes(folder_->Path(QStringLiteral("Noaa.tle"))), SampleElementText());
  QVERIFY(dialogs_->messages.isEmpty());
  QVERIFY(window_->StLine().PanelText(0).contains(QStringLiteral("aktualizován")));
  const auto* age = window_->findChild<QLabel*>(QStringLiteral("StariSouboruL"));
  QCOMPARE(age->text(), QStringLiteral("Elementy: stáří 0 min"));
}

void ElementUpdateTest::FailedUpdateSaysWhyAndKeepsTheFile_data() {
  QTest::addColumn<ScriptedResponse>("response");
  QTest::addColumn<QString>("reason");
  QTest::newRow("500") << LocalHttpServer::Status(500, "Internal Server Error") << "HTTP 500";
  QTest::newRow("empty") << LocalHttpServer::Ok({}) << "prázdnou odpověď";
}

void ElementUpdateTest::FailedUpdateSaysWhyAndKeepsTheFile() {
  QFETCH(ScriptedResponse, response);
  QFETCH(QString, reason);
  server_->Serve("/stations.csv", response);
  const QByteArray before = FileBytes(folder_->Path(QStringLiteral("Noaa.tle")));
  window_->MenuItem(QStringLiteral("AktualizovatMI"))->trigger();
  QCOMPARE(dialogs_->messages.size(), 1);
  QVERIFY2(dialogs_->messages[0].contains(reason), qPrintable(dialogs_->messages[0]));
  QVERIFY(dialogs_->messages[0].contains(window_->Settings().Zdroj));
  QCOMPARE(FileBytes(folder_->Path(QStringLiteral("Noaa.tle"))), before);
}

void ElementUpdateTest::UpdateWithoutSourceSaysWhereToChooseOne() {
  ChangeSettings(*window_, [](TSatSettings& s) { s.Zdroj.clear(); });
  window_->MenuItem(QStringLiteral("AktualizovatMI"))->trigger();
  QCOMPARE(dialogs_->messages,
           QStringList{"Soubor s elementy nemá zdroj. Zvolte jej v Nastavení na kartě Družice "
                       "(Zdroj)."});
  QVERIFY(server_->Requests().isEmpty());
}

void ElementUpdateTest::StaleElementsShowTheBarWithoutAMessageBox_data() {
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<bool>("stale");
  // The sample's element sets are of 29 and 30 May 2026.
  QTest::newRow("the day after") << 5 << 31 << false;
  QTest::newRow("two weeks later") << 6 << 14 << true;
}

void ElementUpdateTest::StaleElementsShowTheBarWithoutAMessageBox() {
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(bool, stale);
  ChangeSettings(*window_, [&](TSatSettings& s) {
    s.PocDen_mesic = month;
    s.PocDen_den = day;
  });
  Compute();
  QCOMPARE(Bar()->isVisible(), stale);
  QVERIFY(dialogs_->messages.isEmpty());
  if (stale) {
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("ZastaralaDataL"))
                ->text()
                .contains(QStringLiteral("starší než 7 dní")));
  }
}

void ElementUpdateTest::BarOffersTheUpdate() {
  server_->Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
  ChangeSettings(*window_, [&](TSatSettings& s) { s.PocDen_mesic = 7; });
  Compute();
  QVERIFY(Bar()->isVisible());
  QTest::mouseClick(Bar()->findChild<QPushButton*>(QStringLiteral("AktualizovatBT")),
                    Qt::LeftButton);
  QCOMPARE(FileBytes(folder_->Path(QStringLiteral("Noaa.tle"))), SampleElementText());
  QVERIFY(!Bar()->isVisible());
}

void ElementUpdateTest::FileAgeTexts() {
  const QString path = folder_->Path(QStringLiteral("Noaa.tle"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  const QDateTime written(QDate(2026, 5, 30), QTime(8, 0));
  QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
  file.close();
  QCOMPARE(FileAgeText(path, written.addSecs(59 * 60)), QStringLiteral("Elementy: stáří 59 min"));
  QCOMPARE(FileAgeText(path, written.addSecs(5 * 3600)), QStringLiteral("Elementy: stáří 5 h"));
  QCOMPARE(FileAgeText(path, written.addDays(12)), QStringLiteral("Elementy: stáří 12 d"));
  QCOMPARE(FileAgeText(folder_->Path(QStringLiteral("missing.tle")), written),
           QStringLiteral("Soubor elementů nenalezen"));
}

QTEST_MAIN(ElementUpdateTest)
#include "ElementUpdateTest.moc"
