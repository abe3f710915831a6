// "Výpočet" on the bundled sample: the table it fills and sorts, the commands it
// holds back while it runs, Escape, and what is left after a failure.
#include <QAction>
#include <QCollator>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "UiTestSupport.h"
#include "settings/SatSettings.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"
#include "vypocet/PassLines.h"

namespace {

const QString kInterrupt = QStringLiteral("Přerušit výpočet?");

double Key(const QString& line, int index) {
  return line.mid(index, kKeyLength).trimmed().toDouble();
}

// Watches the window while the run lets messages through: every tick of a zero
// timer is one moment a user could have clicked.
struct RunWatch {
  int moments = 0;
  int commandsEnabled = 0;  // moments when any of the three commands was available
  int othersDisabled = 0;   // moments when links, help or "Konec" were not
  bool waitCursor = true;
};

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void RunFillsSortsAndHoldsCommandsBack();
  void EscapeAnsweredYesStopsWithoutOutputPrompt();
  void EscapeAnsweredNoGoesOn();
  void EscapeReachesTheWindowFromAnyControl();
  void StaleEscapeDoesNotInterrupt();
  void UnhandledFailureGivesTheCommandsBack();
  void KonecDuringRunStopsItWithoutQuestions();
  void LongRunKeepsTheWindowAliveAndStopsOnEscape();

 private:
  void Compute() { window_->MenuItem("VypocetMI")->trigger(); }
  // Sends Escape to the table at the first moment the run lets messages through.
  void EscapeDuringRun();

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<TSatMainf> window_;
  std::unique_ptr<QTimer> escape_;
};

void RunTest::init() {
  TSatSettings settings;
  settings.Cas = false;
  settings.Vypocet = false;
  settings.Tisk = true;
  UseSampleRun(settings);
  settings.CasPasmo = 2;
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void RunTest::cleanup() {
  escape_.reset();
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void RunTest::EscapeDuringRun() {
  escape_ = std::make_unique<QTimer>();
  escape_->setSingleShot(true);
  escape_->setInterval(0);
  connect(escape_.get(), &QTimer::timeout, this,
          [this] { QTest::keyClick(window_->VystTabLB(), Qt::Key_Escape); });
  escape_->start();
}

void RunTest::RunFillsSortsAndHoldsCommandsBack() {
  ChangeSettings(*window_, [&](TSatSettings& s) {
    s.Tisk = true;
  });  // the prompt is the question whether to write; cancelled here
  RunWatch watch;
  QTimer moment;
  moment.setInterval(0);
  connect(&moment, &QTimer::timeout, this, [&] {
    ++watch.moments;
    for (const char* name : {"VypocetMI", "TiskMI", "NastaveniMI"}) {
      if (window_->MenuItem(name)->isEnabled()) ++watch.commandsEnabled;
    }
    for (const char* name : {"OdkazyMI", "NapovedaMI", "InfoMI", "KonecMI"}) {
      if (!window_->MenuItem(name)->isEnabled()) ++watch.othersDisabled;
    }
    const QCursor* cursor = QApplication::overrideCursor();
    watch.waitCursor = watch.waitCursor && cursor && cursor->shape() == Qt::WaitCursor;
    QCOMPARE(window_->AnnounceState(), asComputing);
  });
  moment.start();
  Compute();
  moment.stop();

  QVERIFY2(watch.moments > 0, "the run lets messages through");
  QCOMPARE(watch.commandsEnabled, 0);
  QCOMPARE(watch.othersDisabled, 0);
  QVERIFY(watch.waitCursor);
  for (const char* name : {"VypocetMI", "TiskMI", "NastaveniMI"}) {
    QVERIFY2(window_->MenuItem(name)->isEnabled(), name);
  }
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QCOMPARE(window_->AnnounceState(), asComputed);

  const QStringList lines = window_->PassTable().Table().Lines();
  QVERIFY(lines.size() > 10);
  QVERIFY(dialogs_->messages.isEmpty());
  QCOMPARE(dialogs_->prompts, QStringList{"Výstupní soubor|Název souboru|sat.txt"});
  const QString status = window_->StLine().PanelText(0);
  QVERIFY2(status.startsWith(QStringLiteral(" Stáří dat ")), qPrintable(status));
  QVERIFY2(status.endsWith(QStringLiteral(" dnů  Az/El/Time pro:Trinec")), qPrintable(status));

  // Shown by name, then by rise within a name; every satellite found.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseSensitive);
  QSet<QString> names;
  for (int i = 0; i < lines.size(); ++i) {
    QCOMPARE(lines[i].size(), kLineLength);
    names.insert(lines[i].left(20).trimmed());
    if (i == 0) continue;
    const int byName = collator.compare(lines[i - 1].left(20), lines[i].left(20));
    QVERIFY2(byName < 0 ||
                 (byName == 0 && Key(lines[i - 1], kRiseKeyIndex) <= Key(lines[i], kRiseKeyIndex)),
             qPrintable(lines[i]));
  }
  QCOMPARE(names.size(), SampleSatellites().size());

  // The announcements watch the same lines in rise order.
  const QStringList rises = window_->RiseList();
  QCOMPARE(rises.size(), lines.size());
  for (int i = 1; i < rises.size(); ++i) {
    QVERIFY(Key(rises[i - 1], kRiseKeyIndex) <= Key(rises[i], kRiseKeyIndex));
  }
  QStringList sortedLines = lines;
  QStringList sortedRises = rises;
  sortedLines.sort();
  sortedRises.sort();
  QCOMPARE(sortedRises, sortedLines);
}

void RunTest::EscapeAnsweredYesStopsWithoutOutputPrompt() {
  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = false; });
  Compute();
  const qsizetype complete = window_->PassTable().Table().Lines().size();

  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = true; });
  dialogs_->yesNoAnswer = true;
  EscapeDuringRun();
  Compute();
  QCOMPARE(dialogs_->questions, QStringList{kInterrupt});
  QVERIFY2(dialogs_->prompts.isEmpty(), "an interrupted run writes no file");
  QVERIFY(window_->PassTable().Table().Lines().size() < complete);
  QVERIFY(window_->MenuItem("VypocetMI")->isEnabled());
  QCOMPARE(window_->AnnounceState(), asComputed);
  QVERIFY(!window_->InterruptRequested());
}

void RunTest::EscapeAnsweredNoGoesOn() {
  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = false; });
  Compute();
  const QStringList complete = window_->PassTable().Table().Lines();

  dialogs_->yesNoAnswer = false;
  EscapeDuringRun();
  Compute();
  QCOMPARE(dialogs_->questions, QStringList{kInterrupt});
  QCOMPARE(window_->PassTable().Table().Lines(), complete);
}

void RunTest::EscapeReachesTheWindowFromAnyControl() {
  QWidget* targets[] = {window_->VystTabLB(), window_->ZahlaviL(), window_.get()};
  for (QWidget* target : targets) {
    (void)window_->InterruptConfirmed();  // as a run would, forgetting an earlier Escape
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY2(window_->InterruptRequested(), qPrintable(target->objectName()));
    // Other keys pass on and set nothing.
    (void)window_->InterruptConfirmed();
    QTest::keyClick(target, Qt::Key_Down);
    QVERIFY(!window_->InterruptRequested());
  }
}

void RunTest::StaleEscapeDoesNotInterrupt() {
  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = true; });
  dialogs_->yesNoAnswer = true;
  QTest::keyClick(window_->VystTabLB(), Qt::Key_Escape);
  QVERIFY(window_->InterruptRequested());
  Compute();
  QVERIFY(dialogs_->questions.isEmpty());
  QCOMPARE(dialogs_->prompts.size(), 1);  // the run went to its end
  QVERIFY(window_->PassTable().Table().Lines().size() > 10);
}

void RunTest::UnhandledFailureGivesTheCommandsBack() {
  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = true; });
  dialogs_->questionFailure = QStringLiteral("Chyba vstupu/výstupu 5");
  EscapeDuringRun();
  Compute();
  QCOMPARE(dialogs_->messages, QStringList{"Chyba vstupu/výstupu 5"});
  QVERIFY(dialogs_->prompts.isEmpty());
  for (const char* name : {"VypocetMI", "TiskMI", "NastaveniMI"}) {
    QVERIFY2(window_->MenuItem(name)->isEnabled(), name);
  }
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // No rise is announced from the broken run's table.
  QCOMPARE(window_->AnnounceState(), asComputing);
  QVERIFY(window_->RiseList().isEmpty());

  // And the next run goes through.
  dialogs_->questionFailure.clear();
  dialogs_->messages.clear();
  Compute();
  QCOMPARE(window_->AnnounceState(), asComputed);
  QVERIFY(window_->PassTable().Table().Lines().size() > 10);
}

void RunTest::KonecDuringRunStopsItWithoutQuestions() {
  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = false; });
  Compute();
  const qsizetype complete = window_->PassTable().Table().Lines().size();

  ChangeSettings(*window_, [&](TSatSettings& s) { s.Tisk = true; });
  QTimer konec;
  konec.setSingleShot(true);
  konec.setInterval(0);
  connect(&konec, &QTimer::timeout, this, [this] { window_->MenuItem("KonecMI")->trigger(); });
  konec.start();
  Compute();
  QVERIFY(!window_->isVisible());
  QVERIFY2(dialogs_->questions.isEmpty(), "closing is the answer");
  QVERIFY2(dialogs_->prompts.isEmpty(), "no output file behind a closed window");
  QVERIFY(window_->PassTable().Table().Lines().size() < complete);
}

// A year at a precision of a second: far longer than the test waits, even as the scan gets faster.
// A timer ticking every 10 ms records the longest the window's event loop went without it; Escape a
// second in stops the run with the question.
void RunTest::LongRunKeepsTheWindowAliveAndStopsOnEscape() {
  ChangeSettings(*window_, [](TSatSettings& s) {
    s.Tisk = true;
    s.DelkaDnu = 365;
    s.PresnostCasu = 1;
  });
  dialogs_->yesNoAnswer = true;

  QElapsedTimer sinceTick;
  qint64 longestGapMs = 0;
  int ticks = 0;
  QTimer tick;
  tick.setInterval(10);
  connect(&tick, &QTimer::timeout, this, [&] {
    if (ticks++ > 0) longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
    sinceTick.restart();
  });
  QTimer escape;
  escape.setSingleShot(true);
  escape.setInterval(1000);
  connect(&escape, &QTimer::timeout, this,
          [this] { QTest::keyClick(window_->VystTabLB(), Qt::Key_Escape); });
  QTimer::singleShot(0, this, [&] {
    tick.start();
    escape.start();
  });
  QElapsedTimer run;
  run.start();
  QTimer::singleShot(0, this, [this] { Compute(); });
  QTRY_VERIFY_WITH_TIMEOUT(
      !dialogs_->questions.isEmpty() && window_->MenuItem("VypocetMI")->isEnabled(), 60000);
  tick.stop();
  QCOMPARE(dialogs_->questions, QStringList{kInterrupt});
  QVERIFY2(dialogs_->prompts.isEmpty(), "an interrupted run writes no file");
  QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks").arg(ticks)));
  // A sanitizer build runs several times slower than the program a user has; there the check is
  // that the loop was never held for the length of the run.
#ifdef KOLVEX_SANITIZED
  constexpr qint64 kLongestGapMs = 1000;
#else
  constexpr qint64 kLongestGapMs = 100;
#endif
  QVERIFY2(longestGapMs <= kLongestGapMs,
           qPrintable(QStringLiteral("blocked for %1 ms").arg(longestGapMs)));
  QVERIFY2(run.elapsed() < 30000, "Escape stopped the run long before its end");
}

QTEST_MAIN(RunTest)
#include "RunTest.moc"
