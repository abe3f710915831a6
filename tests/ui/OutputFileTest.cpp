// The output file of "Tisk": the empty-table message, the name prompt, the header
// lines byte for byte, the shown order, and what cancel and failures leave behind.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <tuple>

#include "UiTestSupport.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/FileSizeLimit.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"
#include "ui/TitleLabel.h"
#include "vypocet/PassLines.h"

namespace {

const QString kEmptyTable = QStringLiteral("Není co tisknout - tabulka neobsahuje žádné údaje.");
const QString kPrompt = QStringLiteral("Výstupní soubor|Název souboru|");

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QList<QByteArray> FileLines(const QString& path) {
  QList<QByteArray> lines = ReadAll(path).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class OutputFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void EmptyTableIsReportedWithoutPrompt();
  void HeaderLinesByteForByte_data();
  void HeaderLinesByteForByte();
  void TableLinesInShownOrderWithoutHiddenColumns();
  void CancelWritesNothing();
  void EmptyNameIsRefusedAndAskedAgain();
  void UncreatableFileIsReportedAndNameKept();
  void FailedWriteLeavesThePreviousFileAndSaysSo();
  void SameNameOverwrites();
  void OnlyVisiblePassesWriteTheLinesShown();
  void PromptAfterTheRunWritesTheRunsAges();
  void FilesBesideSatIniWhateverTheCurrentFolder();

 private:
  void FillThree();

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<TSatMainf> window_;
};

void OutputFileTest::init() {
  TSatSettings settings;
  settings.Cas = false;
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
}

void OutputFileTest::cleanup() {
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void OutputFileTest::FillThree() {
  const double day = 2461191.0;
  window_->PassTable().Append(TestLine(QStringLiteral("CHARLIE"), day + 0.10, day + 0.11, 25),
                              TPassRecord{});
  window_->PassTable().Append(TestLine(QStringLiteral("ALFA"), day + 0.30, day + 0.31, 10),
                              TPassRecord{});
  window_->PassTable().Append(TestLine(QStringLiteral("BRAVO"), day + 0.20, day + 0.21, 40),
                              TPassRecord{});
}

void OutputFileTest::EmptyTableIsReportedWithoutPrompt() {
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->messages, QStringList{kEmptyTable});
  QVERIFY(dialogs_->prompts.isEmpty());
  QVERIFY(!QFile::exists(folder_->Path("sat.txt")));
}

void OutputFileTest::HeaderLinesByteForByte_data() {
  QTest::addColumn<double>("sirka");
  QTest::addColumn<int>("sirkaSJ");
  QTest::addColumn<double>("delka");
  QTest::addColumn<int>("delkaVZ");
  QTest::addColumn<int>("zone");
  QTest::addColumn<QByteArray>("line1");
  QTest::addColumn<QByteArray>("line2");
  QTest::newRow("north east, zone 1")
      << 49.661 << 0 << 18.678 << 0 << 1
      << QByteArray("Keplers based on latitude  49.661 deg. N, longitude  18.678 deg. E\r")
      << QByteArray("time GMT+1 hours\r");
  QTest::newRow("south west, zone -5")
      << 5.5 << 1 << 77.25 << 1 << -5
      << QByteArray("Keplers based on latitude   5.500 deg. S, longitude  77.250 deg. W\r")
      << QByteArray("time GMT+-5 hours\r");
}

void OutputFileTest::HeaderLinesByteForByte() {
  QFETCH(double, sirka);
  QFETCH(int, sirkaSJ);
  QFETCH(double, delka);
  QFETCH(int, delkaVZ);
  QFETCH(int, zone);
  QFETCH(QByteArray, line1);
  QFETCH(QByteArray, line2);
  ChangeSettings(*window_, [&](TSatSettings& s) {
    s.Sirka = sirka;
    s.SirkaSJ = static_cast<std::uint16_t>(sirkaSJ);
    s.Delka = delka;
    s.DelkaVZ = static_cast<std::uint16_t>(delkaVZ);
    s.CasPasmo = zone;
  });
  FillThree();
  dialogs_->inputAnswers = {QStringLiteral("vystup.txt")};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->prompts, QStringList{kPrompt + "sat.txt"});
  QCOMPARE(window_->Settings().ParTisk.Soubor, QStringLiteral("vystup.txt"));

  const QList<QByteArray> lines = FileLines(folder_->Path("vystup.txt"));
  QCOMPARE(lines.size(), 5 + 3);
  QCOMPARE(lines[0], line1);
  QCOMPARE(lines[1], line2);
  QVERIFY(lines[2].startsWith("Age of TLE min "));
  QVERIFY(lines[2].endsWith(" days\r"));
  QVERIFY(lines[3].size() > 1);
  QCOMPARE(
      lines[4],
      QByteArray("Satelit               datum   vychod azimut   zapad  azimut max.el. azimut\r"));
}

void OutputFileTest::TableLinesInShownOrderWithoutHiddenColumns() {
  FillThree();
  window_->show();
  // A title click before "Tisk" decides the order in the file.
  QTest::mouseClick(window_->Title("VychodL"), Qt::LeftButton);
  dialogs_->inputAnswers = {QStringLiteral("poradi.txt")};
  window_->MenuItem("TiskMI")->trigger();
  const QList<QByteArray> lines = FileLines(folder_->Path("poradi.txt"));
  QCOMPARE(lines.size(), 8);
  const QStringList shown = window_->PassTable().Table().Lines();
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(lines[5 + i], (shown[i].left(kVisibleLength) + u'\r').toUtf8());
  }
  QVERIFY(lines[5].startsWith("CHARLIE"));
  QVERIFY(lines[6].startsWith("BRAVO"));
  QVERIFY(lines[7].startsWith("ALFA"));
}

void OutputFileTest::OnlyVisiblePassesWriteTheLinesShown() {
  const double day = 2461191.0;
  for (const auto& [name, offset, visible] :
       {std::tuple{"CHARLIE", 0.10, false}, std::tuple{"BRAVO", 0.20, true},
        std::tuple{"ALFA", 0.30, false}}) {
    TPassRecord record;
    record.name = QString::fromLatin1(name);
    record.visibility.visible = visible;
    window_->PassTable().Append(TestLine(record.name, day + offset, day + offset + 0.01, 25),
                                record);
  }
  window_->MenuItem("ViditelneMI")->trigger();
  dialogs_->inputAnswers = {QStringLiteral("viditelne.txt")};
  window_->MenuItem("TiskMI")->trigger();
  const QList<QByteArray> lines = FileLines(folder_->Path("viditelne.txt"));
  QCOMPARE(lines.size(), 5 + 1);
  QVERIFY(lines[5].startsWith("BRAVO"));

  window_->MenuItem("ViditelneMI")->trigger();
  dialogs_->inputAnswers = {QStringLiteral("vse.txt")};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(FileLines(folder_->Path("vse.txt")).size(), 5 + 3);
}

// The file offered at the end of "Výpočet" carries the run's element ages, as "Tisk" after it.
void OutputFileTest::PromptAfterTheRunWritesTheRunsAges() {
  ChangeSettings(*window_, [](TSatSettings& s) {
    s.Tisk = true;
    UseSampleRun(s);
  });
  dialogs_->inputAnswers = {QStringLiteral("po-vypoctu.txt"), QStringLiteral("tisk.txt")};
  window_->MenuItem("VypocetMI")->trigger();
  QCOMPARE(dialogs_->prompts.size(), 1);
  window_->MenuItem("TiskMI")->trigger();
  const QList<QByteArray> afterRun = FileLines(folder_->Path("po-vypoctu.txt"));
  const QList<QByteArray> printed = FileLines(folder_->Path("tisk.txt"));
  QVERIFY(afterRun.size() > 5);
  QVERIFY2(!afterRun[2].startsWith("Age of TLE min   0.0  max   0.0"), afterRun[2].constData());
  QCOMPARE(afterRun, printed);
}

void OutputFileTest::CancelWritesNothing() {
  FillThree();
  ChangeSettings(*window_,
                 [&](TSatSettings& s) { s.ParTisk.Soubor = QStringLiteral("minule.txt"); });
  dialogs_->inputAnswers = {QString()};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->prompts, QStringList{kPrompt + "minule.txt"});
  QVERIFY(dialogs_->messages.isEmpty());
  QCOMPARE(window_->Settings().ParTisk.Soubor, QStringLiteral("minule.txt"));
  QVERIFY(!QFile::exists(folder_->Path("minule.txt")));
}

void OutputFileTest::EmptyNameIsRefusedAndAskedAgain() {
  FillThree();
  dialogs_->inputAnswers = {QStringLiteral(""), QStringLiteral("   "), QStringLiteral("dalsi.txt")};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->prompts.size(), 3);
  QCOMPARE(dialogs_->prompts[1], kPrompt + "sat.txt");  // the last good name comes back
  QCOMPARE(dialogs_->messages.size(), 2);
  QCOMPARE(dialogs_->messages[0], QStringLiteral("Zadejte prosím název výstupního souboru."));
  QCOMPARE(window_->Settings().ParTisk.Soubor, QStringLiteral("dalsi.txt"));
  QVERIFY(QFile::exists(folder_->Path("dalsi.txt")));
}

void OutputFileTest::UncreatableFileIsReportedAndNameKept() {
  FillThree();
  const QString name = folder_->Path("chybi/vystup.txt");
  dialogs_->inputAnswers = {name};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->messages, QStringList{"Nepodařilo se vytvořit výstupní soubor"});
  QCOMPARE(window_->Settings().ParTisk.Soubor, name);
  QVERIFY(!QFile::exists(name));
}

void OutputFileTest::FailedWriteLeavesThePreviousFileAndSaysSo() {
  FillThree();
  const QString name = folder_->Path("vystup.txt");
  const QByteArray previous = "the table of an earlier run\r\n";
  {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(previous), previous.size());
  }
  dialogs_->inputAnswers = {name};
  {
    // The header alone is longer than this.
    const FileSizeLimit limit(100);
    QVERIFY(limit.Active());
    window_->MenuItem("TiskMI")->trigger();
  }
  QCOMPARE(dialogs_->messages.size(), 1);
  QVERIFY2(dialogs_->messages[0].startsWith("Chyba zápisu do výstupního souboru " + name + ": "),
           qPrintable(dialogs_->messages[0]));
  QCOMPARE(ReadAll(name), previous);
  QCOMPARE(QFileInfo(name).dir().entryList({"vystup.txt*"}, QDir::Files),
           QStringList{"vystup.txt"});
}

void OutputFileTest::SameNameOverwrites() {
  FillThree();
  dialogs_->inputAnswers = {QStringLiteral("sat.txt")};
  window_->MenuItem("TiskMI")->trigger();
  window_->PassTable().Clear();
  window_->PassTable().Append(TestLine(QStringLiteral("DELTA"), 2461191.5, 2461191.51, 12),
                              TPassRecord{});
  dialogs_->inputAnswers = {QStringLiteral("sat.txt")};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->prompts.size(), 2);
  QCOMPARE(dialogs_->prompts[1], kPrompt + "sat.txt");
  const QList<QByteArray> lines = FileLines(folder_->Path("sat.txt"));
  QCOMPARE(lines.size(), 6);
  QVERIFY(lines[5].startsWith("DELTA"));
  QVERIFY(dialogs_->questions.isEmpty());
}

// Sat.ini names its element file and output file relatively: started from another folder, the
// window reads the one and writes the other beside Sat.ini, as it did when started there.
void OutputFileTest::FilesBesideSatIniWhateverTheCurrentFolder() {
  QTemporaryDir settingsFolder;
  QVERIFY(settingsFolder.isValid());
  QVERIFY(QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"),
                      settingsFolder.filePath(QStringLiteral("jinde.tle"))));
  TSatSettings settings;
  settings.Cas = false;
  settings.Tisk = false;
  UseSampleRun(settings);
  settings.Soubor = QStringLiteral("jinde.tle");
  settings.ParTisk.Soubor = QStringLiteral("vystup.txt");
  const QString iniPath = settingsFolder.filePath(QStringLiteral("Sat.ini"));
  QVERIFY(SaveSettings(iniPath, settings));
  const QByteArray iniBefore = ReadAll(iniPath);
  // The current folder is the work folder, which has no jinde.tle.
  QVERIFY(!QFile::exists(folder_->Path(QStringLiteral("jinde.tle"))));
  window_ = std::make_unique<TSatMainf>(iniPath);

  window_->MenuItem("VypocetMI")->trigger();
  const QString messages = dialogs_->messages.join(u'\n');
  QVERIFY2(!messages.contains(QStringLiteral("Nebylo")), qPrintable(messages));
  QVERIFY(window_->PassTable().Table().Count() > 0);
  dialogs_->inputAnswers = {QStringLiteral("vystup.txt")};
  window_->MenuItem("TiskMI")->trigger();
  QCOMPARE(dialogs_->prompts, QStringList{kPrompt + "vystup.txt"});
  QVERIFY(FileLines(settingsFolder.filePath(QStringLiteral("vystup.txt"))).size() > 5);
  QVERIFY(!QFile::exists(folder_->Path(QStringLiteral("vystup.txt"))));
  QCOMPARE(ReadAll(iniPath), iniBefore);
}

QTEST_MAIN(OutputFileTest)
#include "OutputFileTest.moc"
