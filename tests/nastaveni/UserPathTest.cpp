// A user's whole path through the settings: "Nastavení" in the main window, the sample
// element file loaded and two satellites added, the place and interval set, "O. K.",
// "Výpočet", and the new values still there after the main window starts again.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "RecordingDialogs.h"
#include "nastaveni/SatNastaveni.h"
#include "settings/SatSettings.h"
#include "ui/SatMain.h"
#include "ui/SettingsWindow.h"
#include "ui/TableModel.h"

namespace {

// Drives the real main window and its settings dialog through their widgets, with the clock and
// message dialogs replaced for the run. The helpers find the dialog through the application's
// top-level widgets and look its controls up by object name, so they work only while a main window
// owning a dialog exists. The typed values are checked twice: in the running window's settings and
// pass table, then in a second window built from the same ini file.
class FixedClock final : public platform::Clock {
 public:
  QDateTime LocalNow() const override { return {QDate(2026, 5, 30), QTime(12, 0, 40)}; }
  QDateTime UtcNow() const override { return {QDate(2026, 5, 30), QTime(10, 0, 40), Qt::UTC}; }
  // 7200 seconds is two hours, which keeps the zone in step with 12:00:40 local and 10:00:40 UTC
  // above.
  QTimeZone SystemZone() const override { return QTimeZone(7200); }
};

// The settings dialog, owned by the main window.
TSatNastaveniF* Dialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = widget->findChild<TSatNastaveniF*>()) return dialog;
  }
  return nullptr;
}

// A wrong name or widget type ends the run through qFatal, so callers use the result without a
// null check.
template <typename T>
T* Control(const char* name) {
  T* widget = Dialog()->findChild<T*>(QLatin1String(name));
  if (!widget) qFatal("no control %s", name);
  return widget;
}

void SetText(const char* name, const char* text) {
  Control<QLineEdit>(name)->setText(QString::fromUtf8(text));
}

void Click(const char* name) {
  QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton);
}

}  // namespace

class UserPathTest : public QObject {
  Q_OBJECT

 private slots:
  void SettingsChosenInTheDialogDriveTheRunAndSurviveARestart() {
    // Set before the window is built, because the coordinates below are typed with a decimal
    // comma.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    RecordingDialogs dialogs;
    const platform::ScopedDialogs dialogsInstalled(dialogs);
    FixedClock clock;
    const platform::ScopedClock clockInstalled(clock);
    QTemporaryDir work;
    const QString previousFolder = QDir::currentPath();
    QDir::setCurrent(work.path());
    QVERIFY(QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"),
                        work.filePath(QStringLiteral("Noaa.tle"))));
    const QString ini = work.filePath(QStringLiteral("Sat.ini"));

    // Declared after the clock, the dialogs and the folder, so an early return from a failed check
    // destroys the window before them.
    auto main = std::make_unique<TSatMainf>(ini);
    CreateSettingsWindow(*main, *main);
    TSatNastaveniF* const settingsDialog = main->findChild<TSatNastaveniF*>();
    QVERIFY(settingsDialog);

    QStringList chosen;
    bool closed = false;
    // Queued before the menu action is triggered: the action has to run an event loop while the
    // dialog is open, and the lambda does its work in there. That is also why capturing locals by
    // reference holds.
    QTimer::singleShot(0, settingsDialog, [&] {
      Click("NactiBT");
      auto* left = Control<QListWidget>("DruzicevSouboruLB");
      for (int i = 0; i < left->count(); ++i) {
        const QString name = left->item(i)->text().trimmed();
        if (name == QLatin1String("METOP-B") || name == QLatin1String("NOAA 20 (JPSS-1)")) {
          left->item(i)->setSelected(true);
          // Keeps the untrimmed list text, since the running window's selection is compared with
          // it exactly; only the comparison after the restart trims it.
          chosen << left->item(i)->text();
        }
      }
      Click("PridejBT");
      SetText("MistoE", "Ostrava");
      SetText("SirkaFE", "49,835");
      SetText("DelkaFE", "18,292");
      SetText("NadmVyskaLE", "260");
      SetText("PocVypDenE", "30.5.26");
      SetText("PocVypHodE", "12:00");
      SetText("DelkaVypDnuLE", "1");
      SetText("DelkaVypHodinLE", "6");
      Control<QCheckBox>("CasChB")->setChecked(false);
      Control<QCheckBox>("TiskChB")->setChecked(false);
      Control<QCheckBox>("OhlasChb")->setChecked(true);
      Click("Button1");
      closed = !settingsDialog->isVisible();
      // A dialog that refused the values would stay open and the trigger call would not return;
      // rejecting it lets the check on closed fail with the recorded messages.
      if (!closed) settingsDialog->reject();
    });
    main->MenuItem(QStringLiteral("NastaveniMI"))->trigger();
    QVERIFY2(closed, qPrintable(dialogs.messages.join(u'|')));
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(main->Settings().Druzice, chosen);
    // Announcing turned on takes effect at once.
    QVERIFY(main->SatT().isActive());
    QCOMPARE(main->StLine().PanelText(1), QStringLiteral("Ohlašování zapnuto"));

    main->VypocetMIClick();
    const QStringList lines = main->PassTable().Table().Lines();
    QVERIFY(!lines.isEmpty());
    int metop = 0;
    int noaa = 0;
    for (const QString& line : lines) {
      if (line.startsWith(QLatin1String("METOP-B"))) ++metop;
      if (line.startsWith(QLatin1String("NOAA 20 (JPSS-1)"))) ++noaa;
    }
    // Low polar orbits pass over a mid-latitude site several times in 30 hours.
    QVERIFY2(metop >= 3 && noaa >= 3, qPrintable(lines.join(u'\n')));
    // With both counts adding up to the number of lines, the table holds passes of the two chosen
    // satellites and nothing else.
    QCOMPARE(metop + noaa, int(lines.size()));

    // Assigning the new window directly would construct it while the old one still lived;
    // resetting first makes this a true restart.
    main.reset();
    main = std::make_unique<TSatMainf>(ini);
    const TSatSettings& restarted = main->Settings();
    QVERIFY(restarted.Ohlasovat);
    QCOMPARE(restarted.Misto, QStringLiteral("Ostrava"));
    QCOMPARE(restarted.Sirka, 49.835);
    QCOMPARE(restarted.Delka, 18.292);
    QCOMPARE(restarted.NadmVyska, 260);
    QCOMPARE(restarted.PocDen_den, 30);
    QCOMPARE(restarted.PocDen_mesic, 5);
    // The year was typed as "26" in "30.5.26" and must come back with its century.
    QCOMPARE(restarted.PocDen_rok, 2026);
    QCOMPARE(restarted.Pochod_hodina, 12);
    QCOMPARE(restarted.DelkaDnu, 1);
    QCOMPARE(restarted.DelkaHodin, 6);
    QVERIFY(!restarted.Cas);
    QVERIFY(!restarted.Tisk);
    QCOMPARE(restarted.Druzice.size(), 2);
    QCOMPARE(restarted.Druzice[0], chosen[0].trimmed());
    QCOMPARE(restarted.Druzice[1], chosen[1].trimmed());

    // The window goes while its working folder is still current; the reference restarted is
    // invalid from here on.
    main.reset();
    QDir::setCurrent(previousFolder);
    QLocale::setDefault(QLocale::c());
  }
};

QTEST_MAIN(UserPathTest)
#include "UserPathTest.moc"
