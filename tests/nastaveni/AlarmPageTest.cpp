// The settings dialog's tab "Upozornění": it shows the alarms of the settings, stores what the
// user types into Sat.ini (the command one argument a line), and leaves Sat.ini without the
// section while nothing was changed.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "RecordingDialogs.h"
#include "nastaveni/SatNastaveni.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/nastaveni/StillHost.h"

namespace {

// Selects everything first, so the typed keys replace the old value. Going through key events
// makes the editor handle the text as it would a user's.
void Retype(QWidget* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
}

void Click(QCheckBox* box) {
  // The click lands near the left edge, where the box itself is drawn; the middle of a widget
  // stretched wider than its caption may not react.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

int TabNamed(const QTabWidget& tabs, const QString& name) {
  for (int i = 0; i < tabs.count(); ++i) {
    if (tabs.tabText(i) == name) return i;
  }
  return -1;
}

}  // namespace

class AlarmPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function. The settings start afresh, but dir_ lives as long
  // as the object, so a Sat.ini written by one function is still there for the next.
  void init() {
    QVERIFY(dir_.isValid());
    settings_ = TSatSettings();
    settings_.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/weather.tle");
  }

  void UnchangedTabLeavesSatIniWithoutAlarms() {
    TSatNastaveniF dialog(host_);
    dialog.TransferIn(settings_);
    const QString iniPath = dir_.filePath(QStringLiteral("Sat.ini"));
    QVERIFY(SaveSettings(iniPath, dialog.TransferOut()));
    QFile file(iniPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes, because loaded settings alone would not tell a missing section from
    // one holding default values.
    QVERIFY(!file.readAll().contains("[Alarmy]"));
  }

  void AlarmTabShowsAndStoresTheAlarms() {
    settings_.Alarmy.Predstih = 7;
    settings_.Alarmy.Prikaz = {QStringLiteral("/usr/bin/rec"), QStringLiteral("--out")};
    TSatNastaveniF dialog(host_);
    dialog.TransferIn(settings_);
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("NastaveniPC"));
    QVERIFY(tabs);
    const int tab = TabNamed(*tabs, QStringLiteral("Upozornění"));
    QVERIFY(tab >= 0);
    // The dialog is shown and the tab made current before any input, since a widget on a hidden
    // page cannot take the focus that Retype sets.
    dialog.show();
    tabs->setCurrentIndex(tab);

    auto* on = dialog.findChild<QCheckBox*>(QStringLiteral("ZapnutoChB"));
    auto* lead = dialog.findChild<QSpinBox*>(QStringLiteral("UpozorneniPredstihSE"));
    auto* lowest = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("UpozorneniElevaceSE"));
    auto* visibleOnly = dialog.findChild<QCheckBox*>(QStringLiteral("JenViditelneChB"));
    auto* command = dialog.findChild<QPlainTextEdit*>(QStringLiteral("PrikazM"));
    auto* atAlarm = dialog.findChild<QCheckBox*>(QStringLiteral("PrikazPriAlarmuChB"));
    auto* tray = dialog.findChild<QComboBox*>(QStringLiteral("ListaCB"));
    // findChild gives null when the object name or the type does not match, so all the pointers
    // are checked before the first is used.
    QVERIFY(on && lead && lowest && visibleOnly && command && atAlarm && tray);
    QVERIFY(!on->isChecked());
    QCOMPARE(lead->value(), 7);
    QCOMPARE(command->toPlainText(), QStringLiteral("/usr/bin/rec\n--out"));

    Click(on);
    Retype(lead, QStringLiteral("10"));
    Retype(lowest, QStringLiteral("25"));
    Click(visibleOnly);
    Click(atAlarm);
    // One argument a line, spaces and shell text kept; a blank line is no argument.
    Retype(command, QStringLiteral("/usr/bin/rec"));
    // Return starts a new line in the editor, and the empty string leaves one blank. Four lines
    // are typed, and three arguments are expected back.
    for (const QString& line :
         {QStringLiteral("--name={name}"), QString(), QStringLiteral("a b; $(c)")}) {
      QTest::keyClick(command, Qt::Key_Return);
      QTest::keyClicks(command, line);
    }
    tray->setCurrentIndex(1);

    const QString iniPath = dir_.filePath(QStringLiteral("Sat.ini"));
    QVERIFY(SaveSettings(iniPath, dialog.TransferOut()));
    // Read back from the file, so the check covers the way from the widgets through TransferOut
    // and SaveSettings to LoadSettings.
    const TAlarmy stored = LoadSettings(iniPath).settings.Alarmy;
    QVERIFY(stored.Zapnuto);
    QCOMPARE(stored.Predstih, 10);
    QCOMPARE(stored.ElevaceMin, 25.0);
    QVERIFY(stored.JenViditelne);
    QVERIFY(!stored.JenOznacene);
    QVERIFY(stored.PrikazPriAlarmu);
    QCOMPARE(stored.Prikaz,
             (QStringList{QStringLiteral("/usr/bin/rec"), QStringLiteral("--name={name}"),
                          QStringLiteral("a b; $(c)")}));
    QCOMPARE(stored.Lista, 1);
    // Messages go to the recorder instead of the screen; if there were any, their texts become the
    // failure message.
    QVERIFY2(dialogs_.messages.isEmpty(), qPrintable(dialogs_.messages.join('\n')));
  }

 private:
  QTemporaryDir dir_;
  RecordingDialogs dialogs_;
  // Must stay below dialogs_: members are built in order and destroyed in reverse, so the recorder
  // exists for as long as this refers to it.
  platform::ScopedDialogs installed_{dialogs_};
  StillHost host_;
  TSatSettings settings_;
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(AlarmPageTest)
#include "AlarmPageTest.moc"
