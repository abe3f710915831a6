// What a new user meets first: Qt's own texts in Czech, the element-file chooser that
// offers the OMM files too, the about box, "Výpočet" before any satellite is chosen, and
// a damaged Sat.ini whose texts reach the status line.
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "platform/AppFolders.h"
#include "platform/Choosers.h"
#include "platform/QtStatusLine.h"
#include "platform/QtTranslation.h"
#include "settings/SatSettings.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"

namespace {

bool CzechTranslationInstalled() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_cs.qm"));
}

bool HasControlCharacter(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return true;
  }
  return false;
}

// What the open file chooser showed before it was cancelled.
struct ShownChooser {
  bool found = false;
  QStringList nameFilters;
  QString selectedFilter;
  QStringList enabledFiles;  // files of the folder the chooser lets one pick
  QString cancelText;
};

}  // namespace

class FirstUseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void QtOwnTextsAreCzech();
  void ElementFileChooserOffersTleAndOmmFiles();
  void AboutBoxShowsVersionLicenceAndWhereTheHelpIs();
  void VypocetWithoutSatellitesSaysWhereToChooseThem();
  void FirstStartBesideTheSampleComputesItsSatellites();
  void DamagedSettingsTextsReachTheStatusLineAsQuestionMarks();
  void StatusLineFieldTakesTheRoomItsTextNeeds();

 private:
  void CreateWindow();
  void ClickMenuBar(const char* item);

  bool translationInstalled_ = false;
  TSatSettings settings_;  // what Sat.ini holds when the window is made
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<TSatMainf> window_;
};

void FirstUseTest::initTestCase() {
  // As the program's main() does.
  translationInstalled_ = platform::InstallQtTranslation(*qApp);
}

void FirstUseTest::init() {
  settings_ = TSatSettings{};
  settings_.Cas = false;
  settings_.Vypocet = false;
  settings_.Tisk = false;
  settings_.PocDen_rok = 2026;
  settings_.PocDen_mesic = 5;
  settings_.PocDen_den = 30;
  settings_.CasPasmo = 2;
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
}

void FirstUseTest::cleanup() {
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void FirstUseTest::CreateWindow() {
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings_));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// A click on a command of the menu bar, where the user clicks it.
void FirstUseTest::ClickMenuBar(const char* item) {
  QMenuBar* bar = window_->menuBar();
  QAction* action = window_->MenuItem(QString::fromLatin1(item));
  QVERIFY(action);
  const QRect place = bar->actionGeometry(action);
  QVERIFY(!place.isEmpty());
  QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
}

void FirstUseTest::QtOwnTextsAreCzech() {
  if (!CzechTranslationInstalled()) {
    QVERIFY(!translationInstalled_);
    QSKIP("Qt's Czech translation (qt6-translations-l10n) is not installed");
  }
  QVERIFY(translationInstalled_);
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Open);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
  QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Otevřít"));
  QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), QStringLiteral("Volby:"));
}

void FirstUseTest::ElementFileChooserOffersTleAndOmmFiles() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QStringList files{"a.tle", "b.txt", "c.csv", "d.json", "e.xml", "f.bin", "g.ini"};
  const QStringList kOffered{"a.tle", "b.txt", "c.csv", "d.json", "e.xml"};
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }

  ShownChooser shown;
  QTimer::singleShot(0, this, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!chooser) return;
    shown.found = true;
    shown.nameFilters = chooser->nameFilters();
    shown.selectedFilter = chooser->selectedNameFilter();
    if (auto* box = chooser->findChild<QDialogButtonBox*>()) {
      if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) {
        shown.cancelText = cancel->text();
      }
    }
    // The files one can pick; one the filter leaves out is hidden or shown disabled.
    auto enabledFiles = [&] {
      QStringList enabled;
      const auto* model = chooser->findChild<QFileSystemModel*>();
      if (!model) return enabled;
      const QModelIndex folder = model->index(dir.path());
      for (int row = 0; row < model->rowCount(folder); ++row) {
        const QModelIndex index = model->index(row, 0, folder);
        if (index.flags() & Qt::ItemIsEnabled) enabled.append(model->fileName(index));
      }
      enabled.sort();
      return enabled;
    };
    // The chooser reads the folder in the background.
    if (!QTest::qWaitFor([&] { return enabledFiles() == kOffered; })) {
      qWarning("the chooser lists other files than those it should offer");
    }
    shown.enabledFiles = enabledFiles();
    chooser->reject();
  });
  const std::optional<QString> chosen = platform::CurrentChoosers().ChooseOpenFile(
      nullptr, QStringLiteral("Výběr soubory s údaji o družicích"), platform::ElementFileFilters(),
      dir.path(), QStringLiteral("a.tle"));

  QVERIFY(!chosen);
  QVERIFY(shown.found);
  QCOMPARE(shown.nameFilters,
           (QStringList{QStringLiteral("Soubory TLE a OMM (*.tle *.txt *.csv *.json *.xml)"),
                        QStringLiteral("Všechny soubory (*)")}));
  QCOMPARE(shown.selectedFilter, shown.nameFilters.first());
  QCOMPARE(shown.enabledFiles, kOffered);
  if (CzechTranslationInstalled()) QCOMPARE(shown.cancelText, QStringLiteral("Zrušit"));
}

void FirstUseTest::AboutBoxShowsVersionLicenceAndWhereTheHelpIs() {
  CreateWindow();
  TSatInfoF about(window_.get());
  QStringList texts;
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    texts.append(label->text());
    // The box has a fixed size: each line must fit its label.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
             qPrintable(label->text()));
  }
  QVERIFY2(!texts.join(u'|').contains(QStringLiteral("example.org")), qPrintable(texts.join('|')));
  QVERIFY2(!texts.join(u'|').contains(u'@'), qPrintable(texts.join('|')));
  QVERIFY(texts.contains(QStringLiteral("Kolvex %1 pro Linux").arg(KOLVEX_VERSION)));
  QVERIFY(texts.contains(QStringLiteral("Licence: MIT")));
  QVERIFY(QFile::exists(QStringLiteral(KOLVEX_SOURCE_DIR "/LICENSE")));

  // The pointer to the help names the menu and its command as the main window has them.
  QAction* help = window_->MenuItem(QStringLiteral("NapovedaMI"));
  QVERIFY(help);
  QMenu* menu = nullptr;
  for (QObject* holder : help->associatedObjects()) {
    if (auto* m = qobject_cast<QMenu*>(holder)) menu = m;
  }
  QVERIFY(menu);
  QVERIFY(texts.contains(menu->title().trimmed() + QStringLiteral(" → ") + help->text()));
}

void FirstUseTest::VypocetWithoutSatellitesSaysWhereToChooseThem() {
  settings_.Druzice.clear();
  CreateWindow();
  ClickMenuBar("VypocetMI");
  QCOMPARE(dialogs_->messages,
           QStringList{
               QStringLiteral("Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice.")});
  QCOMPARE(window_->PassTable().Table().Count(), 0);
  // The hint names what the user finds: the menu command and the page of the dialog.
  QCOMPARE(window_->MenuItem(QStringLiteral("NastaveniMI"))->text(), QStringLiteral("Nastavení"));
  for (const char* item : {"VypocetMI", "TiskMI", "NastaveniMI"}) {
    QVERIFY2(window_->MenuItem(QString::fromLatin1(item))->isEnabled(), item);
  }

  // Once a satellite is chosen, the same click computes and says nothing.
  dialogs_->messages.clear();
  ChangeSettings(*window_,
                 [&](TSatSettings& s) { s.Druzice = QStringList{QStringLiteral("METOP-B")}; });
  ClickMenuBar("VypocetMI");
  QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.join('|')));
  QVERIFY(window_->PassTable().Table().Count() > 0);

  // All removed again: the hint, and the passes of satellites no longer chosen go.
  ChangeSettings(*window_, [](TSatSettings& s) { s.Druzice.clear(); });
  ClickMenuBar("VypocetMI");
  QCOMPARE(dialogs_->messages.size(), 1);
  QCOMPARE(window_->PassTable().Table().Count(), 0);
}

// The program's folder as the build leaves it: the sample beside the program and no Sat.ini
// yet. The first start finds the sample, selects its satellites and says nothing; one click
// gives the table, and nothing was written.
void FirstUseTest::FirstStartBesideTheSampleComputesItsSatellites() {
  const QString settingsPath =
      QDir(platform::SettingsFolder(folder_->Path({}), folder_->Path({}))).filePath("Sat.ini");
  QCOMPARE(settingsPath, folder_->Path(QStringLiteral("Sat.ini")));
  QVERIFY(!QFile::exists(settingsPath));
  window_ = std::make_unique<TSatMainf>(settingsPath);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.join('|')));

  ClickMenuBar("VypocetMI");
  QVERIFY2(dialogs_->messages.isEmpty(), qPrintable(dialogs_->messages.join('|')));
  const QStringList lines = window_->PassTable().Table().Lines();
  QVERIFY(lines.size() > 74);
  QSet<QString> computed;
  for (const QString& line : lines) computed.insert(line.left(20).trimmed());
  QVERIFY2(computed.contains(QStringLiteral("NOAA 20 (JPSS-1)")),
           qPrintable(QStringList(computed.values()).join('|')));
  QVERIFY2(computed.contains(QStringLiteral("METOP-B")),
           qPrintable(QStringList(computed.values()).join('|')));
  QVERIFY(!QFile::exists(settingsPath));
}

void FirstUseTest::DamagedSettingsTextsReachTheStatusLineAsQuestionMarks() {
  settings_.Druzice = QStringList{QStringLiteral("METOP-B")};
  const QString satIni = folder_->SaveSettingsHere(settings_);
  // The place as a damaged file holds it: an escape sequence, a bell, a C1 byte.
  QFile file(satIni);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  bytes.replace("Misto=Trinec", "Misto=\x1b[5mOpava\x07\x81");
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();

  window_ = std::make_unique<TSatMainf>(satIni);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  ClickMenuBar("VypocetMI");
  const QString status = window_->StLine().PanelText(0);
  QVERIFY2(status.endsWith(QStringLiteral("Az/El/Time pro:?[5mOpava??")), qPrintable(status));

  // The status line itself lets no control character through, whoever writes to it.
  window_->StLine().SetPanelText(0, QStringLiteral("\x1b]0;title\x07 NOAA\r19\t"));
  QCOMPARE(window_->StLine().PanelText(0), QStringLiteral("?]0;title? NOAA?19?"));
  QVERIFY(!HasControlCharacter(window_->StLine().Panel(0)->text()));
}

// A long message is not cut where the window has room for it, and its full text is the field's
// tooltip where the window has not.
void FirstUseTest::StatusLineFieldTakesTheRoomItsTextNeeds() {
  CreateWindow();
  window_->resize(1500, window_->height());
  const QString message = QStringLiteral(
      "Data těchto družic v souboru nenalezena, jejich výpočet byl vynechán: NOAA 15, NOAA 18, "
      "NOAA 19, METOP-B");
  window_->StLine().SetPanelText(0, message);
  QLabel* field = window_->StLine().Panel(0);
  QTRY_VERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(message),
               qPrintable(QStringLiteral("%1 px").arg(field->width())));
  QCOMPARE(field->toolTip(), message);

  window_->resize(500, window_->height());
  QTRY_VERIFY(window_->width() < field->fontMetrics().horizontalAdvance(message));
  QCOMPARE(field->toolTip(), message);
}

QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
