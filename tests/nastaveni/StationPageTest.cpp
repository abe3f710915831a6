// The settings dialog's tab "Stanice": it shows the station of the settings and stores what the
// user types into Sat.ini.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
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

// Replaces the text of an edit the way a user does: select it all and type.
void Retype(QWidget* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

}  // namespace

class StationPageTest : public QObject {
  Q_OBJECT

 private slots:
  void StationTabShowsAndStoresTheStation() {
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    const platform::ScopedDialogs installed(dialogs);
    StillHost host;
    TSatSettings settings;
    settings.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/weather.tle");
    settings.Stanice.RigctldHost = QStringLiteral("radio.local");
    settings.Stanice.AzimutMax = 450;
    TSatNastaveniF dialog(host);
    dialog.TransferIn(settings);

    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("NastaveniPC"));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Stanice"));
    dialog.show();
    tabs->setCurrentIndex(tabs->count() - 1);
    auto* rigHost = dialog.findChild<QLineEdit*>(QStringLiteral("RigctldHostE"));
    auto* azimuthMax = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("AzimutMaxSE"));
    auto* rotPort = dialog.findChild<QSpinBox*>(QStringLiteral("RotctldPortSE"));
    auto* flip = dialog.findChild<QCheckBox*>(QStringLiteral("FlipChB"));
    auto* park = dialog.findChild<QCheckBox*>(QStringLiteral("ParkovatChB"));
    auto* parkAzimuth = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("ParkAzimutSE"));
    QVERIFY(rigHost && azimuthMax && rotPort && flip && park && parkAzimuth);
    QCOMPARE(rigHost->text(), QStringLiteral("radio.local"));
    QCOMPARE(azimuthMax->value(), 450.0);
    QCOMPARE(rotPort->value(), 4533);

    Retype(rotPort, QStringLiteral("14533"));
    QTest::mouseClick(flip, Qt::LeftButton, {}, QPoint(4, flip->height() / 2));
    QTest::mouseClick(park, Qt::LeftButton, {}, QPoint(4, park->height() / 2));
    QVERIFY(!parkAzimuth->isEnabled());
    // What the dialog gives back keeps the station through Sat.ini.
    const QString iniPath = dir.filePath(QStringLiteral("Sat.ini"));
    QVERIFY(SaveSettings(iniPath, dialog.TransferOut()));
    const TStanice stored = LoadSettings(iniPath).settings.Stanice;
    QCOMPARE(stored.RotctldPort, 14533);
    QCOMPARE(stored.RigctldHost, QStringLiteral("radio.local"));
    QCOMPARE(stored.AzimutMax, 450.0);
    QVERIFY(stored.Flip);
    QVERIFY(!stored.Parkovat);
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
  }

  // Limits the rotator cannot have and a park it cannot reach keep "O. K." from closing the
  // dialog, with a message naming the keys and values.
  void StationValuesTheRotatorCannotTakeAreRefused_data() {
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("azimuth limits inverted")
        << "AzimutMinSE" << 400.0 << "Stanice: AzimutMin=400 musí být menší než AzimutMax=360.";
    QTest::newRow("elevation limits equal")
        << "ElevaceMaxSE" << 0.0 << "Stanice: ElevaceMin=0 musí být menší než ElevaceMax=0.";
    QTest::newRow("park beyond the azimuth limit")
        << "ParkAzimutSE" << 450.0 << "Stanice: ParkAzimut=450 je mimo rozsah 0 až 360.";
    QTest::newRow("park above the elevation limit")
        << "ParkElevaceSE" << 120.0 << "Stanice: ParkElevace=120 je mimo rozsah 0 až 90.";
  }

  void StationValuesTheRotatorCannotTakeAreRefused() {
    QFETCH(QString, spinBox);
    QFETCH(double, value);
    QFETCH(QString, message);
    RecordingDialogs dialogs;
    const platform::ScopedDialogs installed(dialogs);
    StillHost host;
    TSatSettings settings;
    settings.Soubor = QStringLiteral(KOLVEX_TEST_DATA "/weather.tle");
    TSatNastaveniF dialog(host);
    dialog.TransferIn(settings);
    QVERIFY(dialog.FormCloseQuery());
    auto* edit = dialog.findChild<QDoubleSpinBox*>(spinBox);
    QVERIFY(edit);
    // The spin box takes every value of the key's own range.
    edit->setValue(value);
    QCOMPARE(edit->value(), value);
    QVERIFY(!dialog.FormCloseQuery());
    QCOMPARE(dialogs.messages, QStringList{message});
  }
};

QTEST_MAIN(StationPageTest)
#include "StationPageTest.moc"
