// The user's command at AOS and LOS, started for real: a probe program records the arguments
// and the environment it was given; names a shell would read arrive as one argument each and
// nothing else runs; a command that fails, hangs or is missing says so in the status line and
// the program goes on.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Platform.h"
#include "tests/alarms/AlarmPasses.h"
#include "ui/AlarmCommand.h"

namespace {

constexpr int kProcessWaitMs = 60000;  // generous: under the sanitizers a start is slow

const QString kProbe = QStringLiteral(KOLVEX_ALARM_PROBE);

class RecordingStatusLine final : public platform::StatusLine {
 public:
  void SetPanelText(int panel, const QString& text) override {
    if (panel == 0) texts.append(text);
  }
  QStringList texts;
};

// One start of the probe's record mode: its arguments and its KOLVEX_ variables.
struct Record {
  QStringList arguments;
  QStringList environment;
};

QList<Record> ReadRecords(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<Record> records(1);
  for (const QByteArray& field : file.readAll().split('\0')) {
    if (field.isEmpty()) continue;
    const QString value = QString::fromUtf8(field.mid(1));
    if (field[0] == 'A') records.last().arguments.append(value);
    if (field[0] == 'E') records.last().environment.append(value);
    if (field[0] == 'Z') records.append(Record{});
  }
  records.removeLast();
  return records;
}

}  // namespace

class AlarmCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void HostileNameArrivesAsOneArgumentAndNothingElseRuns_data();
  void HostileNameArrivesAsOneArgumentAndNothingElseRuns();
  void EnvironmentCarriesThePassAndTheEvent();
  void FailingCommandShowsItsExitStatusAndFirstErrorLines();
  void MissingProgramSaysSoAndTheNextStarts();
  void HangingCommandHoldsBackTheNextAndSaysSo();

 private:
  // Starts the command and waits until it has ended.
  void RunToTheEnd(const QStringList& command, const TPassRecord& pass, AlarmEvent event);

  std::unique_ptr<QTemporaryDir> dir_;
  RecordingStatusLine status_;
  std::unique_ptr<platform::ScopedStatusLine> statusInstalled_;
  std::unique_ptr<AlarmCommand> command_;
};

void AlarmCommandTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  status_.texts.clear();
  statusInstalled_ = std::make_unique<platform::ScopedStatusLine>(status_);
  command_ = std::make_unique<AlarmCommand>();
}

void AlarmCommandTest::cleanup() {
  command_.reset();
  statusInstalled_.reset();
  dir_.reset();
}

void AlarmCommandTest::RunToTheEnd(const QStringList& command, const TPassRecord& pass,
                                   AlarmEvent event) {
  QSignalSpy finished(command_.get(), &AlarmCommand::Finished);
  command_->Start(command, AlarmValuesOf(pass, 137.1), event);
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kProcessWaitMs);
  QVERIFY(!command_->Running());
}

void AlarmCommandTest::HostileNameArrivesAsOneArgumentAndNothingElseRuns_data() {
  QTest::addColumn<QString>("name");
  // Each would make a shell create a file in the folder, or split or end the argument.
  QTest::newRow("double quotes") << QStringLiteral("a\" > \"%1/quote\" \"b");
  QTest::newRow("single quotes") << QStringLiteral("a' > '%1/single' 'b");
  QTest::newRow("semicolon") << QStringLiteral("NOAA; touch %1/semicolon");
  QTest::newRow("command substitution") << QStringLiteral("$(touch %1/dollar)");
  QTest::newRow("backquotes") << QStringLiteral("`touch %1/backquote`");
  QTest::newRow("spaces") << QStringLiteral("  NOAA   19  ");
  QTest::newRow("newline") << QStringLiteral("NOAA\ntouch %1/newline");
}

void AlarmCommandTest::HostileNameArrivesAsOneArgumentAndNothingElseRuns() {
  QFETCH(QString, name);
  const QString folder = dir_->filePath(QStringLiteral("shell"));
  QVERIFY(QDir().mkpath(folder));
  if (name.contains(QStringLiteral("%1"))) name = name.arg(folder);
  const QString record = dir_->filePath(QStringLiteral("record"));

  RunToTheEnd({kProbe, QStringLiteral("record"), record, QStringLiteral("{name}"),
               QStringLiteral("<{name}>"), QStringLiteral("{catalog}")},
              Pass(name, kNoon, 45, false), AlarmEvent::Aos);

  const QList<Record> records = ReadRecords(record);
  QCOMPARE(records.size(), 1);
  QCOMPARE(records[0].arguments, (QStringList{name, QLatin1Char('<') + name + QLatin1Char('>'),
                                              QStringLiteral("33591")}));
  QVERIFY(records[0].environment.contains(QStringLiteral("KOLVEX_NAME=") + name));
  QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  QCOMPARE(status_.texts, QStringList());
}

void AlarmCommandTest::EnvironmentCarriesThePassAndTheEvent() {
  const QString record = dir_->filePath(QStringLiteral("record"));
  RunToTheEnd(
      {kProbe, QStringLiteral("record"), record, QStringLiteral("{aos}"), QStringLiteral("{los}"),
       QStringLiteral("{azimuth}"), QStringLiteral("{elevation}"), QStringLiteral("{downlink}")},
      Pass(QStringLiteral("NOAA 19"), kNoon, 45, false), AlarmEvent::Los);
  const QList<Record> records = ReadRecords(record);
  QCOMPARE(records.size(), 1);
  QCOMPARE(records[0].arguments, (QStringList{"2026-05-31T12:00:00Z", "2026-05-31T12:12:00Z",
                                              "123.4", "45.0", "137.100000"}));
  QStringList environment = records[0].environment;
  environment.sort();
  QCOMPARE(environment, (QStringList{"KOLVEX_AOS=2026-05-31T12:00:00Z", "KOLVEX_AZIMUTH=123.4",
                                     "KOLVEX_CATALOG=33591", "KOLVEX_DOWNLINK=137.100000",
                                     "KOLVEX_ELEVATION=45.0", "KOLVEX_EVENT=LOS",
                                     "KOLVEX_LOS=2026-05-31T12:12:00Z", "KOLVEX_NAME=NOAA 19"}));
}

void AlarmCommandTest::FailingCommandShowsItsExitStatusAndFirstErrorLines() {
  RunToTheEnd({kProbe, QStringLiteral("fail")}, Pass(QStringLiteral("NOAA 19"), kNoon, 45, false),
              AlarmEvent::Aos);
  QCOMPARE(status_.texts,
           QStringList{QStringLiteral("Příkaz při AOS (NOAA 19) skončil s kódem 3: první řádek "
                                      "chyby | druhý řádek | třetí řádek")});
}

void AlarmCommandTest::MissingProgramSaysSoAndTheNextStarts() {
  const QString missing = dir_->filePath(QStringLiteral("no-such-program"));
  RunToTheEnd({missing, QStringLiteral("{name}")},
              Pass(QStringLiteral("NOAA 19"), kNoon, 45, false), AlarmEvent::Los);
  QCOMPARE(status_.texts.size(), 1);
  QVERIFY2(status_.texts[0].startsWith(QStringLiteral("Příkaz při LOS (NOAA 19) nelze spustit: ") +
                                       missing),
           qPrintable(status_.texts[0]));

  const QString record = dir_->filePath(QStringLiteral("record"));
  RunToTheEnd({kProbe, QStringLiteral("record"), record, QStringLiteral("{name}")},
              Pass(QStringLiteral("NOAA 18"), kNoon, 45, false), AlarmEvent::Aos);
  QCOMPARE(ReadRecords(record).size(), 1);
}

void AlarmCommandTest::HangingCommandHoldsBackTheNextAndSaysSo() {
  const QString started = dir_->filePath(QStringLiteral("started"));
  command_->Start({kProbe, QStringLiteral("hang"), started},
                  AlarmValuesOf(Pass("NOAA 19", kNoon, 45, false), 0), AlarmEvent::Aos);
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), kProcessWaitMs);
  QVERIFY(command_->Running());

  const QString record = dir_->filePath(QStringLiteral("record"));
  command_->Start({kProbe, QStringLiteral("record"), record},
                  AlarmValuesOf(Pass("NOAA 19", kNoon, 45, false), 0), AlarmEvent::Los);
  QCOMPARE(status_.texts, QStringList{QStringLiteral(
                              "Příkaz při LOS (NOAA 19) nespuštěn: předchozí příkaz ještě běží.")});
  QVERIFY(command_->Running());
  QVERIFY(!QFile::exists(record));
  // The hanging command ends with the program.
  command_.reset();
}

QTEST_MAIN(AlarmCommandTest)
#include "AlarmCommandTest.moc"
