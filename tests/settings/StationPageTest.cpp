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
#include "settings/SatNastaveni.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/settings/StillHost.h"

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
};

QTEST_MAIN(StationPageTest)
#include "StationPageTest.moc"
