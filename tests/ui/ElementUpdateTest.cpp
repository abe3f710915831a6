#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "elements/ElementFile.h"
#include "network/DownloadLog.h"
#include "network/ElementDownload.h"
#include "platform/AppFolders.h"
#include "platform/QtStatusLine.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/PrivateUserFolders.h"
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
  void AgeTextsCountFromTheEpochs();
  void AgeIsReadAgainWhenTheFileChanges();
  void StatusLineShowsTheElementsAgeNotTheFilesTime();

 private:
  // Where the update command downloads the element file: under the name the source gives, not
  // the old file's (Noaa.tle).
  static QString Downloaded() {
    return QDir(platform::DownloadedElementsFolder()).filePath(QStringLiteral("stations.csv"));
  }
  QWidget* Bar() const { return window_->findChild<QWidget*>(QStringLiteral("ZastaralaDataF")); }
  void Compute() { window_->MenuItem(QStringLiteral("VypocetMI"))->trigger(); }

  PrivateUserFolders userFolders_;
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<LocalHttpServer> server_;
  std::unique_ptr<TSatMainf> window_;
};

void ElementUpdateTest::init() {
  QFile::remove(DefaultDownloadLogPath());
  QFile::remove(Downloaded());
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
  QFile::remove(Downloaded());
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

// The download goes to the user's data folder, whatever folder the program was started from,
// and Sat.ini names it by its full path from then on.
void ElementUpdateTest::UpdateCommandFetchesTheSourceIntoTheElementFile() {
  server_->Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
  const QByteArray before = FileBytes(folder_->Path(QStringLiteral("Noaa.tle")));
  window_->MenuItem(QStringLiteral("AktualizovatMI"))->trigger();
  QCOMPARE(FileBytes(Downloaded()), SampleElementText());
  QCOMPARE(FileBytes(folder_->Path(QStringLiteral("Noaa.tle"))), before);
  QCOMPARE(window_->Settings().Soubor, Downloaded());
  QCOMPARE(LoadSettings(folder_->Path(QStringLiteral("Sat.ini"))).settings.Soubor, Downloaded());
  QVERIFY(dialogs_->messages.isEmpty());
  QVERIFY(window_->StLine().PanelText(0).contains(QStringLiteral("aktualizován")));
  const auto* downloaded = window_->findChild<QLabel*>(QStringLiteral("StazenoL"));
  QCOMPARE(downloaded->text(), QStringLiteral("Staženo před 0 min"));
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
  QVERIFY(!QFile::exists(Downloaded()));
  QCOMPARE(window_->Settings().Soubor, folder_->Path(QStringLiteral("Noaa.tle")));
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
  QCOMPARE(FileBytes(Downloaded()), SampleElementText());
  QVERIFY(!Bar()->isVisible());
}

// The age is that of the element sets, from their epochs, not the time the file was written; the
// time of the last download is shown beside it.
void ElementUpdateTest::AgeTextsCountFromTheEpochs() {
  const QString path = folder_->Path(QStringLiteral("Noaa.tle"));
  double oldestEpoch = 1e9;
  for (const TElementRecord& record : ReadElementFile(path).records) {
    oldestEpoch = std::min(oldestEpoch, record.elements.EpochJulian);
  }
  QCOMPARE(ElementAgeText(path, oldestEpoch + 59.5 / 1440),
           QStringLiteral("Nejstarší elementy v souboru: 59 min"));
  QCOMPARE(ElementAgeText(path, oldestEpoch + 5.5 / 24),
           QStringLiteral("Nejstarší elementy v souboru: 5 h"));
  QCOMPARE(ElementAgeText(path, oldestEpoch + 12.5),
           QStringLiteral("Nejstarší elementy v souboru: 12 d"));
  // An epoch after now is no age at all.
  QCOMPARE(ElementAgeText(path, oldestEpoch - 1),
           QStringLiteral("Nejstarší elementy v souboru: 0 min"));
  QCOMPARE(
      ElementAgeText(folder_->Path(QStringLiteral("missing.tle")), oldestEpoch),
      QStringLiteral("Soubor elementů nenalezen: ") + folder_->Path(QStringLiteral("missing.tle")));
  // A relative name is shown as the full path it was looked for at.
  QCOMPARE(ElementAgeText(QStringLiteral("chybi.tle"), oldestEpoch),
           QStringLiteral("Soubor elementů nenalezen: ") +
               QDir::current().filePath(QStringLiteral("chybi.tle")));
  const QString empty = folder_->Path(QStringLiteral("prazdny.tle"));
  QFile(empty).open(QIODevice::WriteOnly);
  QCOMPARE(ElementAgeText(empty, oldestEpoch),
           QStringLiteral("Soubor „%1“ neobsahuje žádnou sadu elementů.").arg(empty));

  const QDateTime now(QDate(2026, 12, 16), QTime(4, 30), Qt::UTC);
  QCOMPARE(LastDownloadText(std::nullopt, now), QStringLiteral("Nestaženo"));
  QCOMPARE(LastDownloadText(now.addSecs(-28 * 60 - 30), now),
           QStringLiteral("Staženo před 28 min"));
  QCOMPARE(LastDownloadText(now.addDays(-3), now), QStringLiteral("Staženo před 3 d"));
}

// The window keeps the file's oldest epoch between runs; a file written since, even to the same
// size and with its old time put back (as a copy that keeps times does), is read again, and so
// is another file.
void ElementUpdateTest::AgeIsReadAgainWhenTheFileChanges() {
  const QString path = folder_->Path(QStringLiteral("Noaa.tle"));
  QByteArray text = FileBytes(path);
  const QDateTime written = QFileInfo(path).lastModified();
  const double now = 2461200.5;  // 9.6.2026 0:00 UT
  ElementAgeReader reader;
  QCOMPARE(reader.Text(path, now), ElementAgeText(path, now));
  const QString before = reader.Text(path, now);
  // Times count milliseconds: the write below must fall in a later one than the read above.
  QTRY_VERIFY(QDateTime::currentDateTime() > QFileInfo(path).metadataChangeTime());

  // The oldest set ten days older, its check digit kept: the same size.
  QVERIFY(text.contains(" 26146.82602476 "));
  text.replace(" 26146.82602476 ", " 26136.82602486 ");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(text), text.size());
  QVERIFY(file.flush());  // or closing would write it, and the time, after setFileTime
  QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
  file.close();
  QCOMPARE(QFileInfo(path).lastModified(), written);
  QVERIFY(reader.Text(path, now) != before);
  QCOMPARE(reader.Text(path, now), ElementAgeText(path, now));

  const QString missing = folder_->Path(QStringLiteral("missing.tle"));
  QCOMPARE(reader.Text(missing, now), ElementAgeText(missing, now));
  // A file that cannot be read is tried again once it can.
  const QString broken = folder_->Path(QStringLiteral("broken.tle"));
  QVERIFY(QFile(broken).open(QIODevice::WriteOnly));
  QCOMPARE(reader.Text(broken, now), ElementAgeText(broken, now));
  QVERIFY(QFile::remove(broken));
  QVERIFY(QFile::copy(path, broken));
  QCOMPARE(reader.Text(broken, now), ElementAgeText(path, now));
}

// A file written a moment ago that holds half-year-old element sets is shown as half a year old.
void ElementUpdateTest::StatusLineShowsTheElementsAgeNotTheFilesTime() {
  QFile file(folder_->Path(QStringLiteral("Noaa.tle")));
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
  file.close();
  FixedClock clock;
  clock.utc = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
  clock.local = clock.utc;
  const platform::ScopedClock clockInstalled(clock);
  window_ = std::make_unique<TSatMainf>(folder_->Path(QStringLiteral("Sat.ini")));
  const auto* age = window_->findChild<QLabel*>(QStringLiteral("StariSouboruL"));
  // The sample's element sets are of late May 2026, over 200 days before the clock's now.
  const QRegularExpression days(QStringLiteral("^Nejstarší elementy v souboru: (\\d+) d$"));
  const QRegularExpressionMatch shown = days.match(age->text());
  QVERIFY2(shown.hasMatch(), qPrintable(age->text()));
  QVERIFY2(shown.captured(1).toInt() >= 200 && shown.captured(1).toInt() < 220,
           qPrintable(age->text()));
  QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("StazenoL"))->text(),
           QStringLiteral("Nestaženo"));
}

QTEST_MAIN(ElementUpdateTest)
#include "ElementUpdateTest.moc"
