// "Sledovat" of the pass window against hamlib's dummy rotctld and a rotator that never answers,
// on a simulated clock.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <memory>

#include "HamlibDaemons.h"
#include "UiTestSupport.h"
#include "platform/SimulatedClock.h"
#include "settings/SatSettings.h"
#include "tests/vypocet/RecordingHost.h"
#include "ui/FollowPanel.h"
#include "ui/PassWindow.h"

namespace {

// The ISS's first pass over Třinec after 31.5.2026 12:00 (zone 1) higher than 20 degrees.
struct Pass {
  TPassRecord record;
  TSatElements elements;
  TObserverSite site;
  TPassRecord next;  // the run's next pass of the ISS
};

Pass IssPass() {
  TSatSettings s;
  s.PocDen_den = 31;
  s.PocDen_mesic = 5;
  s.PocDen_rok = 2026;
  s.Pochod_hodina = 12;
  s.Pochod_minuta = 0;
  s.PresnostCasu = 10;
  s.Cas = false;
  s.Tisk = false;
  s.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/stations.tle");
  s.Druzice = {QStringLiteral("ISS (ZARYA)")};
  RecordingHost host;
  const TRunResult result = host.Compute(s);
  const QList<TPassRecord>& passes = result.table.passes;
  for (qsizetype k = 0; k + 1 < passes.size(); ++k) {
    if (passes[k].elevationCulmination * 180 / M_PI > 20) {
      return {passes[k], result.elements.value(passes[k].name), result.frame.ObserverSite,
              passes[k + 1]};
    }
  }
  return {};
}

QDateTime Utc(double julian) {
  return QDateTime::fromMSecsSinceEpoch(std::llround((julian - 2440587.5) * 86400000.0), Qt::UTC);
}

}  // namespace

class FollowPanelTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<PassWindow> OpenWindow(quint16 rotctldPort) {
    TStanice station;
    station.RotctldPort = rotctldPort;
    PassSite site{pass_.site, 5 * M_PI / 180, TLocalZone::FixedHours(1)};
    auto window = std::make_unique<PassWindow>(pass_.record, TSatModel(pass_.elements), site,
                                               LinkFrequencies{}, station);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    window->Follow()->RadioCheck()->setChecked(false);
    return window;
  }

  // Switches following on the way a user does, with the keyboard on the group's title.
  static void SwitchOn(PassWindow& window) {
    window.Follow()->setFocus();
    QTest::keyClick(window.Follow(), Qt::Key_Space);
    QVERIFY(window.Follow()->isChecked());
  }

  Pass pass_;

 private slots:
  void initTestCase() { pass_ = IssPass(); }

  void SilentRotatorNeverHoldsTheWindow() {
    TestPeer silent([](const QByteArray&) { return QByteArray(); });
    platform::SimulatedClock clock(Utc(pass_.record.rise - 30.0 / 86400), 10);
    const platform::ScopedClock installed(clock);
    const std::unique_ptr<PassWindow> window = OpenWindow(silent.Port());
    SwitchOn(*window);
    // The window's loop is measured by a timer of its own over the answer time and a retry.
    QElapsedTimer elapsed;
    elapsed.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, elapsed.elapsed() - last);
      last = elapsed.elapsed();
    });
    probe.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(silent.connections >= 2, 6000);
    QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
    const QString said = window->Follow()->ConnectionLabel()->text();
    QVERIFY2(said.contains(QStringLiteral("neodpověděl do 2 s")), qPrintable(said));
    // The live display goes on: the countdown has reached the pass.
    QTRY_VERIFY_WITH_TIMEOUT(
        window->Follow()->StateLabel()->text().startsWith(QStringLiteral("Družice")), 5000);
  }

  void RotatorIsPrePositionedAndReportsItsPlace() {
    HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
    QVERIFY(rotctld.Start(true));
    platform::SimulatedClock clock(Utc(pass_.record.rise - 60.0 / 86400), 2);
    const platform::ScopedClock installed(clock);
    const std::unique_ptr<PassWindow> window = OpenWindow(rotctld.Port());
    SwitchOn(*window);
    QVERIFY(window->Follow()->StateLabel()->text().contains(
        QStringLiteral("anténa čeká na azimutu východu")));
    QTRY_VERIFY_WITH_TIMEOUT(
        window->Follow()->StateLabel()->text().contains(QStringLiteral("Rotátor hlásí")), 3000);
    // The dummy turns toward the rise azimuth.
    const double riseAzimuth = pass_.record.azimuthRise * 180 / M_PI;
    QTRY_VERIFY_WITH_TIMEOUT(rotctld.Ask("p").value(0).toDouble() > std::min(5.0, riseAzimuth / 2),
                             5000);
    QVERIFY(window->Follow()->ConnectionLabel()->text().contains(QStringLiteral("spojeno s")));

    // Switched off, the rotator is stopped where it is.
    QTest::keyClick(window->Follow(), Qt::Key_Space);
    QVERIFY(!window->Follow()->isChecked());
    QVERIFY(window->Follow()->RotatorCheck()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(rotctld.Log().contains("dummy_rot_stop called"), 3000);
  }

  void ReadingThatCannotBeTrueIsNotShown_data() {
    QTest::addColumn<QByteArray>("later");  // what the rotator answers after its first reading
    QTest::addColumn<int>("laterMs");       // of the clock, from the first reading to the look
    QTest::addColumn<QString>("said");
    QTest::newRow("silent_3_s") << QByteArray() << 3000 << QString();
    QTest::newRow("nan") << QByteArray("nan\n5\n") << 2000
                         << QStringLiteral("Rotátor hlásí polohu, jakou mít nemůže (azimut nan°");
  }

  void ReadingThatCannotBeTrueIsNotShown() {
    QFETCH(QByteArray, later);
    QFETCH(int, laterMs);
    QFETCH(QString, said);
    int asked = 0;
    TestPeer rotator([&](const QByteArray& line) {
      if (line != "p") return QByteArray("RPRT 0\n");
      return ++asked == 1 ? QByteArray("10\n5\n") : later;
    });
    // A minute into the pass, and the clock moves only when the test moves it.
    qint64 elapsedMs = 0;
    platform::SimulatedClock clock(Utc(pass_.record.rise + 60.0 / 86400), 1,
                                   [&elapsedMs] { return elapsedMs; });
    const platform::ScopedClock installed(clock);
    const std::unique_ptr<PassWindow> window = OpenWindow(rotator.Port());
    SwitchOn(*window);
    QTRY_VERIFY_WITH_TIMEOUT(asked == 1, 3000);
    elapsedMs += 1000;
    window->Follow()->Step();
    QVERIFY(window->Follow()->StateLabel()->text().contains(
        QStringLiteral("Rotátor hlásí: 10.0°, 5.0°")));
    QTRY_VERIFY_WITH_TIMEOUT(asked == 2, 3000);
    if (!said.isEmpty()) {
      QTRY_VERIFY2_WITH_TIMEOUT(window->Follow()->ConnectionLabel()->text().startsWith(said),
                                qPrintable(window->Follow()->ConnectionLabel()->text()), 3000);
    }
    elapsedMs = laterMs;
    window->Follow()->Step();
    const QString state = window->Follow()->StateLabel()->text();
    QVERIFY2(!state.contains(QStringLiteral("Rotátor hlásí")), qPrintable(state));
  }

  void GoesOnToTheNextPassAfterTheSetWhenAsked() {
    for (const bool goOn : {false, true}) {
      // Two seconds after the set, and the clock stands there.
      platform::SimulatedClock clock(Utc(pass_.record.set + 2.0 / 86400), 1, [] { return 0; });
      const platform::ScopedClock installed(clock);
      const std::unique_ptr<PassWindow> window = OpenWindow(0);
      window->Follow()->RotatorCheck()->setChecked(false);
      window->Follow()->NextPassCheck()->setChecked(goOn);
      SwitchOn(*window);
      const TPassRecord& followed = window->Follow()->Followed();
      const QString state = window->Follow()->StateLabel()->text();
      if (!goOn) {
        QCOMPARE(followed.rise, pass_.record.rise);
        QVERIFY2(state.startsWith(QStringLiteral("Přelet skončil.")), qPrintable(state));
        continue;
      }
      // The run's next pass, found again to about a second (the run's precision is 10 s).
      QVERIFY(followed.rise > pass_.record.set);
      QVERIFY2(std::abs(followed.rise - pass_.next.rise) * 86400 < 12,
               qPrintable(QString::number((followed.rise - pass_.next.rise) * 86400)));
      QVERIFY(std::abs(followed.set - pass_.next.set) * 86400 < 12);
      QVERIFY2(state.startsWith(QStringLiteral("Do východu")), qPrintable(state));
    }
  }
};

QTEST_MAIN(FollowPanelTest)
#include "FollowPanelTest.moc"
