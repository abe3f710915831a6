// The interface in the language the environment asks for. CTest runs this under LANG set to
// en_US.UTF-8, cs_CZ.UTF-8 and C (tests/ui/CMakeLists.txt), with KOLVEX_TEST_LANGUAGE naming
// the language a user of that locale must see; the windows get their translations as the
// program's main() gives them, and both programs are run as processes in the same environment.
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "nastaveni/SatNastaveni.h"
#include "platform/QtDialogs.h"
#include "platform/QtTranslation.h"
#include "settings/SettingsFile.h"
#include "ui/SatMain.h"

namespace {

// What a user sees in one language.
struct Texts {
  QString calculate;      // the VypocetMI command
  QString settings;       // the NastaveniMI command
  QString passesMenu;     // the PreletyM menu
  QString noSatellites;   // the message of a run without satellites
  QString yes;            // the question box's Yes button
  QString no;             // and its No
  QString settingsTitle;  // the settings dialog's title
  QStringList tabs;       // and its pages
  QString language;       // the label of the language choice
  QString passesHelp;     // a line of kolvex-passes --help
  QString windowHelp;     // a line of kolvex --help
  QString greenRows;      // what the help calls a visible pass's line
};

const Texts kCzech{
    QStringLiteral("Výpočet"),
    QStringLiteral("Nastavení"),
    QStringLiteral("Přelety"),
    QStringLiteral("Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice."),
    QStringLiteral("&Ano"),
    QStringLiteral("&Ne"),
    QStringLiteral("Nastavení parametrů"),
    {QStringLiteral("Družice"), QStringLiteral("Místo"), QStringLiteral("Čas"),
     QStringLiteral("Řazení výstupu"), QStringLiteral("Různé"), QStringLiteral("Místa"),
     QStringLiteral("Upozornění"), QStringLiteral("Stanice")},
    QStringLiteral("Jazyk (po novém spuštění)"),
    QStringLiteral("Soubor s elementy družic místo Soubor z nastavení."),
    QStringLiteral("Předpověď přeletů družic nad místem pozorovatele."),
    QStringLiteral("Zelený název"),
};

const Texts kEnglish{
    QStringLiteral("Calculate"),
    QStringLiteral("Settings"),
    QStringLiteral("Passes"),
    QStringLiteral("No satellites are selected. Choose them in Settings → Satellites."),
    QStringLiteral("&Yes"),
    QStringLiteral("&No"),
    QStringLiteral("Settings"),
    {QStringLiteral("Satellites"), QStringLiteral("Place"), QStringLiteral("Time"),
     QStringLiteral("Sorting"), QStringLiteral("Other"), QStringLiteral("Places"),
     QStringLiteral("Alarms"), QStringLiteral("Station")},
    QStringLiteral("Language (from the next start)"),
    QStringLiteral("Element file instead of Soubor from the settings."),
    QStringLiteral("Predicts satellite passes over the observer's place."),
    QStringLiteral("A green name"),
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void MenusAreInTheLanguage();
  void MessageBoxIsInTheLanguage();
  void QuestionButtonsAreInTheLanguage();
  void SettingsDialogIsInTheLanguage();
  void PassesHelpIsInTheLanguage();
  void WindowHelpIsInTheLanguage();
  void JazykOfTheSettingsForcesTheOtherLanguage();
  void HelpDescribesTheWindowsPartsByTheirCaptions();

 private:
  // The output of a program run in this test's environment.
  static QString Output(const QString& program, const QStringList& arguments);

  bool english_ = false;
  const Texts* expected_ = nullptr;
  const Texts* other_ = nullptr;
  std::unique_ptr<platform::Translations> translations_;
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<platform::QtDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<TSatMainf> window_;
};

void LanguageTest::initTestCase() {
  const QByteArray language = qgetenv("KOLVEX_TEST_LANGUAGE");
  QVERIFY2(language == "en" || language == "cs", "KOLVEX_TEST_LANGUAGE must be en or cs");
  english_ = language == "en";
  expected_ = english_ ? &kEnglish : &kCzech;
  other_ = english_ ? &kCzech : &kEnglish;
  // As main() does, with no Jazyk in Sat.ini.
  const platform::Language chosen = platform::ChooseLanguage(QString());
  QCOMPARE(chosen, english_ ? platform::Language::English : platform::Language::Czech);
  translations_ = std::make_unique<platform::Translations>(chosen);
  QVERIFY(translations_->ProgramTranslated());
}

void LanguageTest::init() {
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<platform::QtDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  TSatSettings settings;
  settings.Cas = false;
  settings.Vypocet = false;
  settings.Tisk = false;
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void LanguageTest::cleanup() {
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

QString LanguageTest::Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return QStringLiteral("(did not finish)");
  return QString::fromUtf8(process.readAllStandardOutput());
}

void LanguageTest::MenusAreInTheLanguage() {
  QCOMPARE(window_->MenuItem(QStringLiteral("VypocetMI"))->text(), expected_->calculate);
  QCOMPARE(window_->MenuItem(QStringLiteral("NastaveniMI"))->text(), expected_->settings);
  const auto* passes = window_->findChild<QMenu*>(QStringLiteral("PreletyM"));
  QVERIFY(passes);
  QCOMPARE(passes->title(), expected_->passesMenu);
}

void LanguageTest::MessageBoxIsInTheLanguage() {
  QString shown;
  QTimer::singleShot(0, this, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    box->accept();
  });
  // Druzice is empty: the run says where to choose satellites instead of computing.
  window_->MenuItem(QStringLiteral("VypocetMI"))->trigger();
  QCOMPARE(shown, expected_->noSatellites);
}

void LanguageTest::QuestionButtonsAreInTheLanguage() {
  QStringList buttons;
  QTimer::singleShot(0, this, [&buttons] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    buttons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
    box->done(QMessageBox::No);
  });
  QVERIFY(!platform::CurrentDialogs().AskYesNo(QStringLiteral("?")));
  QCOMPARE(buttons, (QStringList{expected_->yes, expected_->no}));
}

void LanguageTest::SettingsDialogIsInTheLanguage() {
  QString title;
  QStringList tabs;
  QString languageLabel;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<TSatNastaveniF*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    const auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("NastaveniPC"));
    for (int i = 0; pages && i < pages->count(); ++i) tabs.append(pages->tabText(i));
    if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("JazykL"))) {
      languageLabel = label->text();
    }
    dialog->reject();
  });
  window_->MenuItem(QStringLiteral("NastaveniMI"))->trigger();
  QCOMPARE(title, expected_->settingsTitle);
  QCOMPARE(tabs, expected_->tabs);
  QCOMPARE(languageLabel, expected_->language);
}

// The help of the language tells of the map, the pass window, the green lines, alarms and the
// station, naming each command, page and button as the program shows it.
void LanguageTest::HelpDescribesTheWindowsPartsByTheirCaptions() {
  window_->MenuItem(QStringLiteral("NapovedaMI"))->trigger();
  const auto* browser = window_->findChild<QTextBrowser*>(QStringLiteral("NapovedaTB"));
  QVERIFY(browser);
  const QString help = browser->toPlainText();
  QStringList captions{expected_->greenRows};
  for (const char* item : {"MapaMI", "PreletMI", "ViditelneMI", "UpozornitMI"}) {
    QAction* action = window_->MenuItem(QString::fromLatin1(item));
    QVERIFY2(action, item);
    captions.append(action->text().remove(QStringLiteral("...")));
  }
  captions.append(QCoreApplication::translate("SatNastaveni", "Upozornění"));
  captions.append(QCoreApplication::translate("SatNastaveni", "Stanice"));
  captions.append(QCoreApplication::translate("FollowPanel", "Sledovat"));
  for (const QString& caption : captions) {
    QVERIFY2(help.contains(caption), qPrintable(caption));
  }
}

void LanguageTest::PassesHelpIsInTheLanguage() {
  const QString help = Output(QStringLiteral(KOLVEX_PASSES_TOOL), {QStringLiteral("--help")});
  QVERIFY2(help.contains(expected_->passesHelp), qPrintable(help));
  QVERIFY2(!help.contains(other_->passesHelp), qPrintable(help));
}

void LanguageTest::WindowHelpIsInTheLanguage() {
  const QString help = Output(QStringLiteral(KOLVEX_PROGRAM), {QStringLiteral("--help")});
  QVERIFY2(help.contains(expected_->windowHelp), qPrintable(help));
  QVERIFY2(!help.contains(other_->windowHelp), qPrintable(help));
}

void LanguageTest::JazykOfTheSettingsForcesTheOtherLanguage() {
  TSatSettings settings;
  settings.Jazyk = english_ ? QStringLiteral("cs") : QStringLiteral("en");
  const QString path = folder_->Path(QStringLiteral("Jazyk.ini"));
  QVERIFY(SaveSettings(path, settings));
  const QString help = Output(QStringLiteral(KOLVEX_PASSES_TOOL),
                              {QStringLiteral("--settings"), path, QStringLiteral("--help")});
  QVERIFY2(help.contains(other_->passesHelp), qPrintable(help));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
