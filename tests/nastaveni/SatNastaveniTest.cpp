/*
 * Drives the settings dialog TSatNastaveniF through its named controls and checks what it shows,
 * refuses, returns and saves. Settings go in from settings_ and come back there by one of two
 * routes: OpenShown, ClickOk and TakeConfirmed in that order for a dialog shown without a modal
 * loop, or RunModal for the whole modal course through Execute. Messages, choosers and the host
 * are replaced by recording objects, which Reset renews together with the dialog before each test
 * and, in several tables, before each row. An element file or font picked in the dialog reaches
 * the host at once, so it outlasts a cancel. Download tests talk to a local HTTP server.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "FakeChoosers.h"
#include "RecordingDialogs.h"
#include "nastaveni/EnhEdits.h"
#include "nastaveni/SatNastaveni.h"
#include "network/DownloadLog.h"
#include "network/ElementDownload.h"
#include "network/ElementSources.h"
#include "platform/AppFolders.h"
#include "platform/Choosers.h"
#include "platform/TextFile.h"
#include "settings/IniFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/PrivateUserFolders.h"
#include "tests/network/LocalHttpServer.h"

// Lets scripted server answers travel through the QVariant cells of a data table.
Q_DECLARE_METATYPE(ScriptedResponse)

namespace {

const QString kDateMessage = QStringLiteral(
    "Pole Počátek výpočtu - datum neobsahuje platné datum ve formátu dd.mm.rr nebo dd.mm.rrrr");
const QString kTimeMessage =
    QStringLiteral("Pole Počátek výpočtu - čas neobsahuje platný čas ve formátu hh:mm");
// Merely the first line of the message; tests of a missing file append the line that gives the
// reason.
const QString kUnreadable = QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích");

// Keeps what the dialog hands over at once, as the main window does.
class FakeHost final : public SettingsDialogHost {
 public:
  // The dialog asks for this font when it opens the font chooser, so a test can recognise it as
  // the chooser's initial font.
  QFont TableFont() const override { return font; }
  // Counting the calls lets a test tell a cancelled chooser from one that returned the same font
  // again.
  FontRecord TakeTableFont(const QFont& f) override {
    font = f;
    ++fontsTaken;
    return {f.family(), f.pointSize(), f.bold(), f.italic()};
  }
  void TakeElementFile(const QString& path) override { elementFile = path; }
  void TakeDialogSize(QSize size) override { dialogSize = size; }

  QFont font{QStringLiteral("Courier New"), 10};
  int fontsTaken = 0;
  QString elementFile;  // null until one is chosen
  // Empty until the dialog reports a size, so a missing call differs from any real size.
  std::optional<QSize> dialogSize;
};

QString Data(const char* name) {
  // KOLVEX_TEST_DATA has to be a string literal supplied by the build, because it is joined with
  // "/" at compile time.
  return QStringLiteral(KOLVEX_TEST_DATA "/") + QLatin1String(name);
}

// A file that cannot be opened gives the same empty array as a file without contents.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name lines of an element file of three-line sets.
QStringList NamesIn(const QString& path) {
  QStringList names;
  const QStringList lines = QString::fromUtf8(FileBytes(path)).split(QStringLiteral("\r\n"));
  // The bound skips the empty piece that split leaves after the last line end. Two sets give 7
  // pieces, so i takes 0 and 3 and stops at 6, where 6 + 2 is no longer below 7.
  for (qsizetype i = 0; i + 2 < lines.size(); i += 3) names << lines[i];
  return names;
}

QStringList Entries(const QListWidget& list) {
  QStringList entries;
  // Texts are taken in list order with their trailing blanks, which are part of the names in the
  // element files.
  for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
  return entries;
}

}  // namespace

class SatNastaveniTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The log lies outside the temporary folder that Reset renews, so lines from an earlier test
    // would otherwise remain.
    QFile::remove(DefaultDownloadLogPath());
    Reset();
  }
  void cleanup() { TearDown(); }

  void OpensOnTheSatelliteSheetWithTheSettingsFilledIn() {
    settings_.Druzice = {QStringLiteral("NOAA 15"), QStringLiteral("NOAA 18")};
    settings_.PocDen_den = 12;
    settings_.PocDen_mesic = 10;
    settings_.PocDen_rok = 1999;
    settings_.Pochod_hodina = 8;
    settings_.Pochod_minuta = 5;
    // A group's stored number is the index of its checked button, and the button names end in that
    // index: 1 checks VZRG1.
    settings_.DelkaVZ = 1;
    OpenShown();
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Nastavení parametrů"));
    // The designed size, or larger where every tab's title and every page's text need it.
    QCOMPARE(dialog_->size(), dialog_->minimumSize());
    QVERIFY(dialog_->width() >= 432 && dialog_->height() >= 322);
    QCOMPARE(Find<QTabWidget>("NastaveniPC")->currentWidget()->objectName(),
             QStringLiteral("DruziceTS"));
    QCOMPARE(Find<QLineEdit>("DruziceSouborE")->text(), Data("weather.tle"));
    QCOMPARE(Left().count(), 74);  // the weather file's records
    QCOMPARE(Left().item(0)->text(), QStringLiteral("DMSP 5D-3 F16 (USA 172) "));
    QCOMPARE(Entries(Right()), settings_.Druzice);
    QCOMPARE(Find<QLineEdit>("MistoE")->text(), QStringLiteral("Trinec"));
    QCOMPARE(Find<TFloatEdit>("SirkaFE")->text(), QStringLiteral("49,661"));
    QCOMPARE(Find<TFloatEdit>("DelkaFE")->text(), QStringLiteral("18,678"));
    QCOMPARE(Find<TLongEdit>("NadmVyskaLE")->text(), QStringLiteral("350"));
    QVERIFY(Find<QRadioButton>("SJRG0")->isChecked());
    QVERIFY(Find<QRadioButton>("VZRG1")->isChecked());
    QCOMPARE(Find<QLineEdit>("PocVypDenE")->text(), QStringLiteral("12.10.99"));
    QCOMPARE(Find<QLineEdit>("PocVypHodE")->text(), QStringLiteral(" 8:05"));
    // The default of 120 is shown in full although the field limits what is read from it to 100.
    // The limit takes effect on confirming.
    QCOMPARE(Find<TLongEdit>("PresnostCasuLE")->text(), QStringLiteral("120"));
    QVERIFY(Find<QCheckBox>("TiskChB")->isChecked());
    QVERIFY(!Find<QCheckBox>("VypocetChB")->isChecked());
  }

  void LanguageChoiceShowsAndGivesBackJazyk_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // An index into the language list: 0 follows the system, 1 is Czech and 2 is English. The next
    // column is the code that this choice has to store.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("as the system, English chosen") << ""
                                                   << "Podle systému" << 2 << "en";
    QTest::newRow("Czech, back to the system") << "cs"
                                               << "Čeština" << 0 << "";
    QTest::newRow("English, Czech chosen") << "en"
                                           << "English" << 1 << "cs";
    QTest::newRow("unknown code shows as the system") << "de"
                                                      << "Podle systému" << 0 << "";
  }

  void LanguageChoiceShowsAndGivesBackJazyk() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, chosen);
    QFETCH(QString, saved);
    settings_.Jazyk = stored;
    OpenShown();
    auto* languages = Find<QComboBox>("JazykCB");
    QCOMPARE(languages->currentText(), shown);
    // Every row picks an entry other than the one the stored code stands for, so the saved code
    // has to come from the list and not from the old setting.
    languages->setCurrentIndex(chosen);
    QVERIFY(ClickOk());
    TakeConfirmed();
    QCOMPARE(settings_.Jazyk, saved);
    // Reads the code by the separate language reader as well, since that reader and SaveSettings
    // must agree on where Sat.ini keeps it.
    QCOMPARE(ReadLanguageSetting(IniPath()), saved);
  }

  void DateAndTimeTexts() {
    struct Case {
      int day, month, year;
      const char* expected;
    };
    // Years from 1951 to 2049 are shortened to two digits; 1950 and 2050 lie just outside and are
    // written in full. Days and months get no leading zero, but the short year does, as in
    // "1.2.05".
    const Case dates[] = {{12, 10, 1999, "12.10.99"}, {1, 2, 2005, "1.2.05"},
                          {5, 6, 2050, "5.6.2050"},   {1, 1, 1950, "1.1.1950"},
                          {1, 1, 1951, "1.1.51"},     {31, 12, 2049, "31.12.49"}};
    for (const Case& c : dates) {
      QCOMPARE(StartDateText(c.day, c.month, c.year), QLatin1String(c.expected));
    }
    QCOMPARE(StartTimeText(18, 55), QStringLiteral("18:55"));
    // A one-digit hour is padded with a blank and minutes with a zero, which keeps the text five
    // characters wide.
    QCOMPARE(StartTimeText(8, 5), QStringLiteral(" 8:05"));
    QCOMPARE(StartTimeText(0, 0), QStringLiteral(" 0:00"));
  }

  void YearOutsideTwoDigitsShowsInFullAndIsRefused() {
    settings_.PocDen_den = 5;
    settings_.PocDen_mesic = 6;
    settings_.PocDen_rok = 2050;
    // Nothing is edited, so the refusal comes from the text that the dialog itself wrote: 2050
    // shows with four digits, and such a year is not accepted on confirming.
    const auto outcome = RunModal([] {});
    QVERIFY(outcome.refused);
    QVERIFY(!outcome.confirmed);
    QCOMPARE(outcome.shownDate, QStringLiteral("5.6.2050"));
    QCOMPARE(dialogs_.messages, QStringList{kDateMessage});
    QCOMPARE(settings_.PocDen_rok, 2050);
  }

  // A two-digit year of 50 or more belongs to the 1900s and a lower one to the 2000s, so "50"
  // gives 1950 and "49" gives 2049. Written with four digits, 1999 passes while 1950 and 2050 are
  // refused. Days are checked up to 31 whatever the month, so 31.2.03 is stored as typed, and a
  // zero day and month pass too. A date needs exactly three parts, none of them empty.
  void StartDatesAndTimesOnConfirming() {
    struct Case {
      const char* date;
      const char* time;
      bool accepted;
      // Defaults let the refused rows leave these out; they are compared for accepted rows only.
      int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    };
    const Case cases[] = {
        {"1.2.50", "18:55", true, 1, 2, 1950, 18, 55},
        {"1.2.49", "18:55", true, 1, 2, 2049, 18, 55},
        {"31.2.03", "0:0", true, 31, 2, 2003, 0, 0},
        {"0.0.03", " 8:05", true, 0, 0, 2003, 8, 5},
        {"12.10.1999", "23:59", true, 12, 10, 1999, 23, 59},
        {"1.2.1950", "18:55", false},
        {"1.2.2050", "18:55", false},
        {"32.1.03", "18:55", false},
        {"1.13.03", "18:55", false},
        {"1.2", "18:55", false},
        {"1..03", "18:55", false},
        {"1.2.3.4", "18:55", false},
    };
    for (const Case& c : cases) {
      // A confirmed row closes the dialog and a refused one leaves a message behind, so each row
      // starts from a new dialog and an empty recorder.
      Reset();
      OpenShown();
      Find<QLineEdit>("PocVypDenE")->setText(QLatin1String(c.date));
      Find<QLineEdit>("PocVypHodE")->setText(QLatin1String(c.time));
      const bool closed = ClickOk();
      QVERIFY2(closed == c.accepted, c.date);
      if (c.accepted) {
        TakeConfirmed();
        QVERIFY2(dialogs_.messages.isEmpty(), c.date);
        QVERIFY2(settings_.PocDen_den == c.day, c.date);
        QVERIFY2(settings_.PocDen_mesic == c.month, c.date);
        QVERIFY2(settings_.PocDen_rok == c.year, c.date);
        QVERIFY2(settings_.Pochod_hodina == c.hour, c.date);
        QVERIFY2(settings_.Pochod_minuta == c.minute, c.date);
      } else {
        QVERIFY2(dialogs_.messages == QStringList{kDateMessage}, c.date);
      }
    }
  }

  void TimesThatAreRefused() {
    // Hours end at 23 and minutes at 59. The text must consist of two filled parts around one
    // colon, which rules out "1855", "12:" and "1:2:3".
    for (const char* time : {"1855", "24:00", "12:60", ":30", "12:", "1:2:3"}) {
      Reset();
      OpenShown();
      Find<QLineEdit>("PocVypHodE")->setText(QLatin1String(time));
      QVERIFY2(!ClickOk(), time);
      QVERIFY2(dialogs_.messages == QStringList{kTimeMessage}, time);
    }
  }

  // The stored 120 fills the field, and confirming reads it back through the field's limit of 100.
  // Opening and confirming without any edit can therefore change a setting.
  void PrecisionAboveTheFieldLimitIsStoredAsTheLimit() {
    settings_.PresnostCasu = 120;
    const auto outcome = RunModal([] {});
    QVERIFY(outcome.confirmed);
    QCOMPARE(settings_.PresnostCasu, 100);
  }

  // Confirming works in stages. Texts are converted first, and the first failure ends the attempt
  // with one message. Range checks follow and may report several fields together. The start date
  // comes last. Values reach the range checks already limited by their fields: a horizon of 95
  // becomes 90 and still exceeds 80, while a precision of 250 becomes 100 and passes.
  void RangeMessages() {
    struct Case {
      const char* name;
      std::function<void(SatNastaveniTest&)> edit;
      QStringList expected;
    };
    const QString horizon = QStringLiteral("Hodnota obzoru musí být od 0 do 80 stupňů");
    const QString latitude = QStringLiteral("Hodnota zeměpisné šířky musí být od 0 do 90 stupňů");
    const QString precision =
        QStringLiteral("Hodnota přesnosti výpočtu musí být od 1 do 300 sekund");
    const Case cases[] = {
        {"horizon 85", [](auto& t) { t.SetText("ObzorLE", "85"); }, {horizon}},
        {"horizon 95, limited to 90", [](auto& t) { t.SetText("ObzorLE", "95"); }, {horizon}},
        {"horizon 80", [](auto& t) { t.SetText("ObzorLE", "80"); }, {}},
        {"precision 0", [](auto& t) { t.SetText("PresnostCasuLE", "0"); }, {precision}},
        {"precision 250, limited to 100", [](auto& t) { t.SetText("PresnostCasuLE", "250"); }, {}},
        {"negative latitude", [](auto& t) { t.SetText("SirkaFE", "-1"); }, {latitude}},
        {"latitude and horizon, in order",
         [](auto& t) {
           // Set in the opposite order to the expected messages, which shows that the dialog's own
           // order decides.
           t.SetText("ObzorLE", "85");
           t.SetText("SirkaFE", "90,5");
         },
         {latitude, horizon}},
        {"longitude and hours",
         [](auto& t) {
           // One hundredth above the bound of 180 is enough to fail, so the value is not rounded
           // to whole degrees before the check.
           t.SetText("DelkaFE", "180,01");
           t.SetText("DelkaVypHodinLE", "501");
         },
         {QStringLiteral("Hodnota zeměpisné délky musí být od 0 do 180 stupňů"),
          QStringLiteral("Hodnota délky intervalu výpočtu musí být od 0 do 500 hodin")}},
        {"failing conversion stops before ranges",
         [](auto& t) {
           // 85 would break the horizon's range, but the days field cannot be converted and no
           // range is looked at.
           t.SetText("ObzorLE", "85");
           t.SetText("DelkaVypDnuLE", "");
         },
         {QStringLiteral("Údaj zadaný jako délka výpočtu dny není celé číslo")}},
        {"first failing conversion only",
         [](auto& t) {
           // Both texts are invalid, yet the latitude alone is reported because it is converted
           // first.
           t.SetText("SirkaFE", "49,6.61");
           t.SetText("DelkaFE", "x");
         },
         {QStringLiteral("Údaj zadaný jako zeměpisná šířka není reálné číslo")}},
        {"time zone that is no number ends the ranges",
         [](auto& t) {
           t.SetText("SirkaFE", "91");
           t.SetText("ObzorLE", "85");
           // Unlike the other fields in this table, the time zone is converted during the range
           // checks. The latitude before it has been reported by then, and the horizon after it is
           // never reached.
           t.SetText("CasPLE", "-");
         },
         {latitude, QStringLiteral("'-' není platné celé číslo")}},
        {"empty interval",
         [](auto& t) {
           // Each zero is within its own range; it is their combination that gives an interval
           // without length.
           t.SetText("DelkaVypDnuLE", "0");
           t.SetText("DelkaVypHodinLE", "0");
         },
         {QStringLiteral(
             "Interval výpočtu je prázdný: zadejte jeho délku ve dnech nebo v hodinách")}},
        {"hours without days",
         [](auto& t) {
           t.SetText("DelkaVypDnuLE", "0");
           t.SetText("DelkaVypHodinLE", "1");
         },
         {}},
        {"range failure comes before the date",
         [](auto& t) {
           // The date "1.2" lacks its year and would be refused too, but a range failure ends the
           // attempt before the date is read.
           t.SetText("ObzorLE", "85");
           t.SetText("PocVypDenE", "1.2");
         },
         {horizon}},
    };
    for (const Case& c : cases) {
      Reset();
      OpenShown();
      c.edit(*this);
      const bool closed = ClickOk();
      // The two checks belong together: the dialog may close just when no message is expected.
      QVERIFY2(closed == c.expected.isEmpty(), c.name);
      QVERIFY2(dialogs_.messages == c.expected,
               qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name),
                                                       dialogs_.messages.join(u'|'))));
    }
  }

  void ConfirmingTakesEveryValueBackAndSaves() {
    OpenShown();
    Find<QListWidget>("DruzicevSouboruLB")->item(1)->setSelected(true);
    Find<QListWidget>("DruzicevSouboruLB")->item(3)->setSelected(true);
    Click("PridejBT");
    // The text has 23 characters and comes back as its first 16, "Frydek-Mistek po".
    SetText("MistoE", "Frydek-Mistek pod Lysou");
    SetText("SirkaFE", "49,68");
    Find<QRadioButton>("SJRG1")->setChecked(true);
    SetText("DelkaFE", "18,35");
    SetText("NadmVyskaLE", "300");
    // A minus is valid in this field, so zones west of Greenwich can be entered.
    SetText("CasPLE", "-2");
    SetText("DelkaVypDnuLE", "3");
    SetText("DelkaVypHodinLE", "12");
    SetText("PresnostCasuLE", "30");
    SetText("ObzorLE", "10");
    Find<QCheckBox>("OhlasChb")->setChecked(true);
    Find<QCheckBox>("CasChB")->setChecked(false);
    Find<QRadioButton>("TrideniSatRG1")->setChecked(true);
    Find<QRadioButton>("TrideniPolRG2")->setChecked(true);
    QVERIFY(ClickOk());
    TakeConfirmed();

    const TSatSettings& s = settings_;
    // The names are taken from rows 1 and 3 of the file list, padding included, exactly as the Add
    // button copied them.
    QCOMPARE(s.Druzice, (QStringList{Left().item(1)->text(), Left().item(3)->text()}));
    QCOMPARE(s.Misto, QStringLiteral("Frydek-Mistek po"));
    QCOMPARE(s.Sirka, 49.68);
    QCOMPARE(int(s.SirkaSJ), 1);
    QCOMPARE(s.Delka, 18.35);
    QCOMPARE(s.NadmVyska, 300);
    QCOMPARE(s.CasPasmo, -2);
    QCOMPARE(s.DelkaDnu, 3);
    QCOMPARE(s.DelkaHodin, 12);
    QCOMPARE(s.PresnostCasu, 30);
    QCOMPARE(s.Obzor, 10);
    QVERIFY(s.Ohlasovat);
    QVERIFY(!s.Cas);
    QCOMPARE(s.TrideniSat, 1);
    QCOMPARE(s.TrideniPol, 2);

    const TSatSettings confirmed = settings_;
    // Loading into settings_ replaces the values returned by the dialog, so the comparisons below
    // test the file. The copy made just before keeps the confirmed values for them.
    settings_ = LoadSettings(IniPath()).settings;
    // Sat.ini keeps no blanks at the end of a value.
    QCOMPARE(settings_.Druzice.size(), 2);
    QCOMPARE(settings_.Druzice[0], confirmed.Druzice[0].trimmed());
    QCOMPARE(settings_.Druzice[1], confirmed.Druzice[1].trimmed());
    QCOMPARE(settings_.Misto, confirmed.Misto);
    QCOMPARE(settings_.CasPasmo, -2);
    QCOMPARE(settings_.TrideniPol, 2);
  }

  void CoordinatesTakeADecimalCommaOrPoint_data() {
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<double>("sirka");
    QTest::addColumn<double>("delka");
    QTest::addColumn<QString>("shownLatitude");
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("commas, Czech region") << czech << "50,0755"
                                          << "9,5" << 50.0755 << 9.5 << "50,0755";
    QTest::newRow("points, Czech region") << czech << "50.0755"
                                          << "9.5" << 50.0755 << 9.5 << "50,0755";
    QTest::newRow("commas, English region") << english << "50,0755"
                                            << "9,5" << 50.0755 << 9.5 << "50.0755";
    QTest::newRow("points, English region") << english << "50.0755"
                                            << "9.5" << 50.0755 << 9.5 << "50.0755";
  }

  // Typed into the fields as a user types, confirmed, stored, and shown on reopening.
  void CoordinatesTakeADecimalCommaOrPoint() {
    QFETCH(QLocale, region);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(double, sirka);
    QFETCH(double, delka);
    QFETCH(QString, shownLatitude);
    // Reset built the dialog under the Czech region, so the fields must look up the separator when
    // they show or read a number, not once at construction.
    QLocale::setDefault(region);
    OpenShown();
    for (const auto& [name, text] : {std::pair{"SirkaFE", latitude}, {"DelkaFE", longitude}}) {
      auto* field = Find<TFloatEdit>(name);
      field->clear();
      // Typed and not set, because the exchange of the decimal sign belongs to key handling.
      QTest::keyClicks(field, text);
    }
    QVERIFY2(ClickOk(), qPrintable(dialogs_.messages.join(u'|')));
    TakeConfirmed();
    QCOMPARE(settings_.Sirka, sirka);
    QCOMPARE(settings_.Delka, delka);
    QCOMPARE(dialogs_.beeps, 0);

    // The values make a detour through Sat.ini, which shows that the stored form of a number does
    // not depend on the region's decimal sign.
    settings_ = LoadSettings(IniPath()).settings;
    QCOMPARE(settings_.Sirka, sirka);
    OpenShown();
    QCOMPARE(Find<TFloatEdit>("SirkaFE")->text(), shownLatitude);
  }

  void RadioGroupsShowTheLastItemForLargeValuesAndNoneForNegative() {
    // 7 lies beyond the last of three buttons, so button 2 is checked and 2 is stored on
    // confirming. A negative number checks none, and with none checked -1 comes back unchanged.
    settings_.TrideniSat = 7;
    settings_.TrideniPol = -1;
    const auto outcome = RunModal([this] {
      QVERIFY(Find<QRadioButton>("TrideniSatRG2")->isChecked());
      for (const char* name : {"TrideniPolRG0", "TrideniPolRG1", "TrideniPolRG2"}) {
        QVERIFY(!Find<QRadioButton>(name)->isChecked());
      }
    });
    QVERIFY(outcome.confirmed);
    QCOMPARE(settings_.TrideniSat, 2);
    QCOMPARE(settings_.TrideniPol, -1);
  }

  void CancelTakesNothingBack() {
    settings_.Druzice = {QStringLiteral("NOAA 15")};
    // The edits touch a number, the date and the list of chosen names. On cancel Execute returns
    // no settings, so RunModal leaves settings_ as they were.
    const auto outcome = RunModal(
        [this] {
          SetText("ObzorLE", "20");
          SetText("PocVypDenE", "1.1.10");
          Click("VsechnyBT");
        },
        /*confirm=*/false);
    QVERIFY(!outcome.confirmed);
    QVERIFY(host_.elementFile.isNull());
    QCOMPARE(host_.fontsTaken, 0);
  }

  void ChosenElementFileStaysAfterCancel() {
    const QString longName =
        dir_->filePath(QStringLiteral("a-rather-long-folder-name-for-the-el"
                                      "ement-files/weather.tle"));
    QVERIFY(QDir().mkpath(QFileInfo(longName).path()));
    QVERIFY(QFile::copy(Data("weather.tle"), longName));
    // Makes sure that the path really is long; its exact length depends on the temporary folder.
    // The dialog must show and pass on such a path without cutting it.
    QVERIFY(longName.size() > 60);
    choosers_.fileAnswer = longName;
    settings_.Druzice = {QStringLiteral("NOAA 15")};

    const auto outcome = RunModal(
        [this, &longName] {
          Click("VyberSBt");
          QCOMPARE(Find<QLineEdit>("DruziceSouborE")->text(), longName);
          QCOMPARE(Left().count(), 74);
          // Picking another file drops the names chosen from the old one, here "NOAA 15".
          QCOMPARE(Right().count(), 0);
          SetText("ObzorLE", "20");
        },
        /*confirm=*/false);
    QVERIFY(!outcome.confirmed);
    QCOMPARE(choosers_.title, QStringLiteral("Výběr soubory s údaji o družicích"));
    QCOMPARE(choosers_.filters, (QStringList{QStringLiteral("Soubory TLE (*.tle)"),
                                             QStringLiteral("Textové soubory (*.txt)"),
                                             QStringLiteral("Všechny soubory (*)")}));
    // The chooser starts at the file in use, split into its folder and its name.
    QCOMPARE(choosers_.directory, QStringLiteral(KOLVEX_TEST_DATA));
    QCOMPARE(choosers_.fileName, QStringLiteral("weather.tle"));
    // The host learns of the file at the moment of choosing, so the later cancel does not withdraw
    // it.
    QCOMPARE(host_.elementFile, longName);
  }

  void CancelledFileChooserChangesNothing() {
    OpenShown();
    // Put straight into the list so that there is an entry to lose. Reset left the fake chooser
    // without an answer, which stands for a cancelled one.
    Right().addItem(QStringLiteral("NOAA 15"));
    Click("VyberSBt");
    QVERIFY(host_.elementFile.isNull());
    QCOMPARE(Find<QLineEdit>("DruziceSouborE")->text(), Data("weather.tle"));
    QCOMPARE(Right().count(), 1);
  }

  // Without a readable file there are no names to choose from, so the stored ones are not shown
  // either. Confirming then saves an empty selection over the two names set here.
  void UnreadableElementFileEmptiesBothListsAndSavesNoSatellites() {
    settings_.Soubor = dir_->filePath(QStringLiteral("missing.tle"));
    settings_.Druzice = {QStringLiteral("NOAA 15"), QStringLiteral("NOAA 18")};
    const auto outcome = RunModal([this] {
      QCOMPARE(Left().count(), 0);
      QCOMPARE(Right().count(), 0);
    });
    QCOMPARE(dialogs_.messages,
             QStringList{kUnreadable + QStringLiteral("\nSoubor „%1“ neexistuje.")
                                           .arg(dir_->filePath(QStringLiteral("missing.tle")))});
    QVERIFY(outcome.confirmed);
    QVERIFY(settings_.Druzice.isEmpty());
    QFile ini(IniPath());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ini.readAll());
    // The line ends on both sides make this match the whole line, so a count that merely begins
    // with 0 would not pass.
    QVERIFY2(text.contains(QStringLiteral("\nPocet=0\n")), qPrintable(text));
    settings_ = LoadSettings(IniPath()).settings;
    QVERIFY(settings_.Druzice.isEmpty());
  }

  void LoadButtonRereadsTheNamedFile() {
    OpenShown();
    Right().addItem(QStringLiteral("NOAA 15"));
    Left().item(0)->setSelected(true);
    // SetText takes UTF-8 bytes. The temporary array lives until the call ends, so the pointer
    // into it stays valid for long enough.
    SetText("DruziceSouborE", dir_->filePath(QStringLiteral("missing.tle")).toUtf8().constData());
    Click("NactiBT");
    QCOMPARE(dialogs_.messages,
             QStringList{kUnreadable + QStringLiteral("\nSoubor „%1“ neexistuje.")
                                           .arg(dir_->filePath(QStringLiteral("missing.tle")))});
    QCOMPARE(Left().count(), 0);
    QCOMPARE(Right().count(), 0);

    SetText("DruziceSouborE", Data("weather.tle").toUtf8().constData());
    Click("NactiBT");
    QCOMPARE(Left().count(), 74);
    // Row 0 was selected before the first load; after reloading the list starts without a
    // selection.
    QVERIFY(Left().selectedItems().isEmpty());
    // Still the one message from the failed load, so the successful load reported nothing.
    QCOMPARE(dialogs_.messages.size(), 1);
  }

  void NameLinesAreListedAsTheyStand() {
    // Records: a padded name, a name of blanks, an empty name line, a last short group.
    const QString path = dir_->filePath(QStringLiteral("names.tle"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Four groups give three entries. Blanks at the end of a name are kept and a name made of
    // blanks counts, but an empty name line is left out. The last group lacks its third line and
    // is listed all the same.
    file.write(
        "NOAA 15                 \r\n1 25338U\r\n2 25338\r\n"
        "    \r\n1 1U\r\n2 1\r\n"
        "\r\n1 2U\r\n2 2\r\n"
        "LAST\r\n1 3U\r\n");
    file.close();
    settings_.Soubor = path;
    OpenShown();
    QCOMPARE(Entries(Left()), (QStringList{QStringLiteral("NOAA 15                 "),
                                           QStringLiteral("    "), QStringLiteral("LAST")}));
  }

  void AddAllAndRemove() {
    OpenShown();
    QListWidget& left = Left();
    QListWidget& right = Right();
    // Row 2 is selected before row 0, yet the names arrive in file order.
    left.item(2)->setSelected(true);
    left.item(0)->setSelected(true);
    Click("PridejBT");
    QCOMPARE(Entries(right), (QStringList{left.item(0)->text(), left.item(2)->text()}));
    QVERIFY(left.selectedItems().isEmpty());
    // Row 2 is already among the chosen names, so just row 5 is added, at the end.
    left.item(2)->setSelected(true);
    left.item(5)->setSelected(true);
    Click("PridejBT");
    QCOMPARE(Entries(right),
             (QStringList{left.item(0)->text(), left.item(2)->text(), left.item(5)->text()}));

    right.item(0)->setSelected(true);
    right.item(2)->setSelected(true);
    Click("OdeberBT");
    QCOMPARE(Entries(right), QStringList{left.item(2)->text()});

    // The right list held one name, from row 2. With no filter typed it is replaced, so the result
    // matches the file's order and has no duplicate.
    Click("VsechnyBT");
    QCOMPARE(Entries(right), Entries(left));
    right.clear();
    // Removing with nothing selected in an empty list has to be harmless.
    Click("OdeberBT");
    QCOMPARE(right.count(), 0);
  }

  // "Všechny" selects the whole file; with a filter typed it adds the names shown to what was
  // chosen before, each name once.
  void AllAddsTheFilteredNamesToTheSelection_data() {
    QTest::addColumn<QStringList>("chosen");  // added one by one before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("selected");
    const QString meteor = QStringLiteral("METEOR-M 2              ");
    const QString meteor2 = QStringLiteral("METEOR-M2 2             ");
    const QString meteor3 = QStringLiteral("METEOR-M2 3             ");
    const QString meteor4 = QStringLiteral("METEOR-M2 4             ");
    const QString noaa20 = QStringLiteral("NOAA 20 (JPSS-1)        ");
    const QString noaa21 = QStringLiteral("NOAA 21 (JPSS-2)        ");
    // Earlier picks stay in front in the order they were added, 21 before 20, and the filtered
    // names follow in file order.
    QTest::newRow("filter keeps earlier picks")
        << QStringList{noaa21, noaa20} << "meteor"
        << QStringList{noaa21, noaa20, meteor, meteor2, meteor3, meteor4};
    // "meteor-m2" does not match "METEOR-M 2", whose blank comes before the digit. Of the three
    // names shown, the one already chosen keeps its place and is not repeated.
    QTest::newRow("filter adds only names not chosen")
        << QStringList{meteor3} << "meteor-m2" << QStringList{meteor3, meteor2, meteor4};
    QTest::newRow("filter that shows nothing adds nothing")
        << QStringList{noaa20} << "xyz" << QStringList{noaa20};
    // The bar separates two filters applied in turn. "jpss" adds both NOAA names, then "meteor-m
    // 2" adds the single METEOR name that has the blank.
    QTest::newRow("second filter adds to the first")
        << QStringList{} << "jpss|meteor-m 2" << QStringList{noaa20, noaa21, meteor};
  }

  void AllAddsTheFilteredNamesToTheSelection() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, typed);
    QFETCH(QStringList, selected);
    OpenShown();
    for (const QString& name : chosen) {
      const auto found = Left().findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
      QCOMPARE(found.size(), 1);
      found.front()->setSelected(true);
      // Adding after each selection, and not once at the end, fixes the order of the picks; one
      // common click would give file order.
      Click("PridejBT");
    }
    auto* filter = Find<QLineEdit>("FiltrE");
    for (const QString& part : typed.split(u'|')) {
      // Clearing the filter brings all names back to the left list and leaves the right one as it
      // is.
      filter->clear();
      QTest::keyClicks(filter, part);
      Click("VsechnyBT");
    }
    QCOMPARE(Entries(Right()), selected);
  }

  void AllWithoutAFilterSelectsTheWholeFile() {
    OpenShown();
    // A name that the file does not contain shows whether the list is replaced or added to; after
    // "Všechny" it must be gone.
    Right().addItem(QStringLiteral("NOT IN THE FILE"));
    Left().item(3)->setSelected(true);
    Click("PridejBT");
    Click("VsechnyBT");
    QCOMPARE(Entries(Right()), Entries(Left()));
    QCOMPARE(Right().count(), 74);
  }

  void LongNameLineCanBeAddedAgainAfterReopening() {
    // "METEOSAT-9 (MSG-2)      " is padded to 24 characters in the element file.
    const QString padded = QStringLiteral("METEOSAT-9 (MSG-2)      ");
    auto outcome = RunModal([this, &padded] {
      const auto found = Left().findItems(padded, Qt::MatchExactly | Qt::MatchCaseSensitive);
      QCOMPARE(found.size(), 1);
      found.front()->setSelected(true);
      Click("PridejBT");
      // Adding clears the selection, so the row is selected again. The second click finds the name
      // already chosen and changes nothing.
      found.front()->setSelected(true);
      Click("PridejBT");
      QCOMPARE(Entries(Right()), QStringList{padded});
    });
    QVERIFY(outcome.confirmed);
    QCOMPARE(settings_.Druzice, QStringList{padded});

    outcome = RunModal([this, &padded] {
      // Reopening shows the first 20 characters of the stored 24, so the text no longer equals the
      // file's name. That is why adding the full name again gives a second entry.
      QCOMPARE(Entries(Right()), QStringList{padded.left(20)});
      Left().findItems(padded, Qt::MatchExactly).front()->setSelected(true);
      Click("PridejBT");
    });
    QVERIFY(outcome.confirmed);
    QCOMPARE(settings_.Druzice, (QStringList{padded.left(20), padded}));
  }

  void CombinedElementTextsShowAsNames() {
    // The name fills the first 20 characters and the two element lines follow it, the first padded
    // to 70. The list shows the name part, while the setting keeps the combined text.
    const QString combined = QStringLiteral("NOAA 15             ") +
                             QStringLiteral("1 25338U 98030A   26150.5").leftJustified(70) +
                             QStringLiteral("2 25338  98.5");
    settings_.Druzice = {combined};
    const auto outcome = RunModal([] {}, /*confirm=*/false);
    QVERIFY(!outcome.confirmed);
    QCOMPARE(outcome.rightOnShow, QStringList{QStringLiteral("NOAA 15             ")});
    QCOMPARE(settings_.Druzice, QStringList{combined});
  }

  void DateAndTimeFieldsRefuseOtherKeys() {
    OpenShown();
    // Each field takes digits and its own separator, a point for the date and a colon for the
    // time. The date field refuses a blank as well, although the time text written by the dialog
    // may begin with one.
    struct Case {
      const char* field;
      char typed;
      bool passes;
    };
    const Case cases[] = {
        {"PocVypDenE", '7', true},  {"PocVypDenE", '.', true},  {"PocVypDenE", ':', false},
        {"PocVypDenE", 'a', false}, {"PocVypDenE", ' ', false}, {"PocVypDenE", '-', false},
        {"PocVypHodE", ':', true},  {"PocVypHodE", '0', true},  {"PocVypHodE", '.', false},
        {"PocVypHodE", 'x', false},
    };
    for (const Case& c : cases) {
      auto* field = Find<QLineEdit>(c.field);
      field->setText(QStringLiteral("1"));
      dialogs_.beeps = 0;
      QTest::keyClick(field, c.typed);
      const QString expected =
          c.passes ? QStringLiteral("1") + QLatin1Char(c.typed) : QStringLiteral("1");
      QVERIFY2(field->text() == expected, c.field);
      QVERIFY2(dialogs_.beeps == (c.passes ? 0 : 1), c.field);
    }
    auto* date = Find<QLineEdit>("PocVypDenE");
    dialogs_.beeps = 0;
    // The last row for this field typed a refused minus, so the text is still "1" and Backspace
    // empties it. Editing keys pass the filter without a beep.
    QTest::keyClick(date, Qt::Key_Backspace);
    QCOMPARE(date->text(), QString());
    QCOMPARE(dialogs_.beeps, 0);
  }

  void TableFontTakesEffectAtOnceAndStaysAfterCancel() {
    const QFont chosen(QStringLiteral("Liberation Mono"), 14);
    choosers_.fontAnswer = chosen;
    const auto outcome = RunModal([this] { Click("Button3"); }, /*confirm=*/false);
    QVERIFY(!outcome.confirmed);
    // The bounds, 8 to 20 points, are passed on to the chooser, which is expected to keep to them;
    // the chosen 14 lies within.
    QCOMPARE(choosers_.pointRange, std::make_pair(8, 20));
    QCOMPARE(choosers_.initialFont.family(), QStringLiteral("Courier New"));
    QCOMPARE(host_.fontsTaken, 1);
    QCOMPARE(host_.font, chosen);

    // A chooser without an answer must not hand the host a font, so the count stays at 1.
    choosers_.fontAnswer.reset();
    OpenShown();
    Click("Button3");
    QCOMPARE(host_.fontsTaken, 1);
  }

  void ReopeningKeepsTheSheetLastShown() {
    // The pointer stays valid for both runs because the same dialog object is opened twice. That
    // object also remembers the page; a new one would start on the first sheet.
    auto* pages = Find<QTabWidget>("NastaveniPC");
    RunModal([pages] { pages->setCurrentIndex(2); }, /*confirm=*/false);
    const auto outcome = RunModal([] {}, false);
    QCOMPARE(outcome.sheetOnShow, QStringLiteral("CasTS"));
  }

  void FilterNarrowsTheFileListIgnoringCaseAndDiacritics_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // Diacritics are ignored in the typed text and in the names alike: "druzice ceska" finds
    // "Družice Česká", and "ŠKOL" finds "Škola". The match may begin anywhere in a name, as "-m 2"
    // shows.
    QTest::newRow("nothing typed")
        << QString() << QStringList{"Družice Česká", "NOAA 19", "noaa 18 ", "METEOR-M 2", "Škola"};
    QTest::newRow("letter case") << "Noaa" << QStringList{"NOAA 19", "noaa 18 "};
    QTest::newRow("diacritics typed without") << "druzice ceska" << QStringList{"Družice Česká"};
    QTest::newRow("diacritics typed with") << "ŠKOL" << QStringList{"Škola"};
    QTest::newRow("inside the name") << "-m 2" << QStringList{"METEOR-M 2"};
    QTest::newRow("no match") << "GOES" << QStringList{};
  }

  void FilterNarrowsTheFileListIgnoringCaseAndDiacritics() {
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    settings_.Soubor = dir_->filePath(QStringLiteral("names.tle"));
    QFile file(settings_.Soubor);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two filler lines complete a set of three; for the list the name line is the one that
    // matters.
    for (const char* name : {"Družice Česká", "NOAA 19", "noaa 18 ", "METEOR-M 2", "Škola"}) {
      file.write(QByteArray(name) + "\r\n1 line\r\n2 line\r\n");
    }
    file.close();
    OpenShown();
    QLineEdit* filter = Find<QLineEdit>("FiltrE");
    // Key by key, letters with diacritics included, as a keyboard sends them.
    for (const QChar c : typed) {
      // keyClicks turns its characters into Latin-1, which has no "Š" or "Č", so the text of the
      // key event is given directly.
      QTest::sendKeyEvent(QTest::Click, filter, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(Entries(Left()), listed);
    // Emptying the filter restores all five names without reading the file again by hand.
    filter->clear();
    QCOMPARE(Left().count(), 5);
  }

  void FilterNarrowsTheWholeStarlinkCatalogue() {
    settings_.Soubor = Data("starlink.tle");
    OpenShown();
    QCOMPARE(Left().count(), 10395);
    QTest::keyClicks(Find<QLineEdit>("FiltrE"), QStringLiteral("starlink-11"));
    // The expected names come straight from the file by a plain search that ignores case,
    // independent of the dialog's own filter.
    const QStringList expected =
        NamesIn(Data("starlink.tle")).filter(QStringLiteral("STARLINK-11"), Qt::CaseInsensitive);
    // Guards against an empty or unfiltered expectation, with which the comparison below would
    // prove little.
    QVERIFY(!expected.isEmpty() && expected.size() < 10395);
    QCOMPARE(Entries(Left()), expected);
  }

  void SeveralSelectedNamesAreAddedAtOnce() {
    OpenShown();
    QTest::keyClicks(Find<QLineEdit>("FiltrE"), QStringLiteral("meteor"));
    QVERIFY(Left().count() >= 3);
    // Mouse clicks need the rows to lie inside the visible part of the list.
    Left().scrollToTop();
    const auto clickRow = [this](int row, Qt::KeyboardModifiers modifiers) {
      QTest::mouseClick(Left().viewport(), Qt::LeftButton, modifiers,
                        Left().visualItemRect(Left().item(row)).center());
    };
    clickRow(0, Qt::NoModifier);
    // With Ctrl the click adds row 2 to the selection; a plain click would have dropped row 0.
    clickRow(2, Qt::ControlModifier);
    // The names are noted before adding, because the selection is cleared by it.
    const QStringList chosen{Left().item(0)->text(), Left().item(2)->text()};
    QCOMPARE(Left().selectedItems().size(), 2);
    Click("PridejBT");
    QCOMPARE(Entries(Right()), chosen);
    QVERIFY(Left().selectedItems().isEmpty());
  }

  void DialogResizesWithItsListsAndRemembersItsSize() {
    OpenShown();
    const int leftWidth = Left().width();
    const int leftHeight = Left().height();
    dialog_->resize(800, 600);
    // The layout passes the new size on to the lists through events, so these must run before the
    // lists are measured.
    QApplication::processEvents();
    QVERIFY(Left().width() > leftWidth + 100);
    QVERIFY(Left().height() > leftHeight + 100);
    QVERIFY(Right().width() > leftWidth + 100);
    QVERIFY(ClickOk());
    // The host gets the size on confirming, before the settings are taken from the dialog, where
    // it appears once more as two numbers.
    QCOMPARE(host_.dialogSize, std::optional<QSize>(QSize(800, 600)));
    TakeConfirmed();
    QCOMPARE(settings_.NastaveniSirka, 800);
    QCOMPARE(settings_.NastaveniVyska, 600);
    QVERIFY(FileBytes(IniPath()).contains("[Okna]\nNastaveniSirka=800\nNastaveniVyska=600"));

    TSatSettings base;
    base.Soubor = Data("weather.tle");
    settings_ = LoadSettings(IniPath(), base).settings;
    // A new dialog has no memory of the earlier resize, so 800 by 600 can come from the loaded
    // settings alone.
    dialog_ = std::make_unique<TSatNastaveniF>(host_);
    OpenShown();
    QCOMPARE(dialog_->size(), QSize(800, 600));
  }

  void ListsShowWholeNames() {
    const QString longName =
        QStringLiteral("OBJECT WITH A NAME FAR WIDER THAN THE LIST 2026-001ZZ");
    settings_.Soubor = dir_->filePath(QStringLiteral("long.tle"));
    QFile file(settings_.Soubor);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // These lines end in a bare line feed, unlike the files other tests write, and still have to
    // give two names.
    file.write("ISS\n1 a\n2 b\n" + longName.toUtf8() + "\n1 a\n2 b\n");
    file.close();
    OpenShown();
    QApplication::processEvents();
    const int needed = QFontMetrics(Left().font()).horizontalAdvance(longName);
    QVERIFY(Left().visualItemRect(Left().item(1)).width() >= needed);
    // The short "ISS" row is as wide as the longest name, so the rows share one width and the list
    // can scroll sideways to the end of the long name.
    QVERIFY(Left().visualItemRect(Left().item(0)).width() >= needed);
    QVERIFY(Left().horizontalScrollBar()->maximum() > 0);
    QCOMPARE(Left().textElideMode(), Qt::ElideNone);
  }

  void SizeBelowTheDesignedOneIsNotTaken() {
    settings_.NastaveniSirka = 100;
    // 100 by 50 is below the dialog's minimum, which wins over the stored size.
    settings_.NastaveniVyska = 50;
    OpenShown();
    QCOMPARE(dialog_->size(), dialog_->minimumSize());
    QVERIFY(dialog_->width() >= 432 && dialog_->height() >= 322);
  }

  void SourceChoiceIsStoredAndShownAgain_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const ElementSource weather = PublicElementSources().first();
    // A listed group is chosen by its title but stored as its address. An address typed by the
    // user is stored as it stands.
    QTest::newRow("listed group") << weather.title << weather.url.toString();
    QTest::newRow("own address") << "http://127.0.0.1:1/own.csv"
                                 << "http://127.0.0.1:1/own.csv";
    QTest::newRow("none") << QString() << QString();
  }

  void SourceChoiceIsStoredAndShownAgain() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    settings_.Zdroj = QStringLiteral("http://127.0.0.1:1/before.csv");
    const Outcome outcome = RunModal([&] {
      QComboBox* combo = Find<QComboBox>("ZdrojCB");
      // The old address belongs to no listed group, so the box shows the address itself.
      QCOMPARE(combo->currentText(), settings_.Zdroj);
      combo->setEditText(typed);
    });
    QVERIFY(outcome.confirmed);
    QCOMPARE(settings_.Zdroj, stored);
    // Reads the raw entry from Sat.ini, so LoadSettings cannot hide a wrong section or key.
    QCOMPARE(IniFile(platform::ReadTextLines(IniPath()).value())
                 .ReadString(QStringLiteral("Druzice"), QStringLiteral("Zdroj"), QString()),
             stored);
    // The way back is checked too: for a listed group the stored address has to appear as the
    // title again.
    dialog_->TransferIn(settings_);
    QCOMPARE(Find<QComboBox>("ZdrojCB")->currentText(), typed);
  }

  // The file goes to the user's data folder, and the dialog and the window name it by its full
  // path from then on; the file named before stays as it was.
  void DownloadButtonFetchesTheSourceAndReloadsTheNames() {
    LocalHttpServer server;
    server.Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
    // A copy in the temporary folder stands in for the user's file, so the shared test data cannot
    // be changed by a download.
    settings_.Soubor = CopyOfWeather();
    const QByteArray before = FileBytes(settings_.Soubor);
    // Named from the source, not after the file the settings named before.
    const QString downloaded =
        QDir(platform::DownloadedElementsFolder()).filePath(QStringLiteral("stations.csv"));
    // A file left from an earlier run would make the later comparison pass without a download.
    QFile::remove(downloaded);
    settings_.Druzice = {QStringLiteral("NOAA 19")};
    OpenShown();
    Find<QComboBox>("ZdrojCB")->setEditText(server.Url("/stations.csv").toString());
    // Returns once the download has ended and its message has been recorded, which is why the
    // checks can follow directly.
    Click("StahniBT");
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages[0].contains(QStringLiteral("aktualizován")),
             qPrintable(dialogs_.messages[0]));
    QVERIFY2(dialogs_.messages[0].contains(downloaded), qPrintable(dialogs_.messages[0]));
    QCOMPARE(FileBytes(downloaded), SampleElementText());
    QCOMPARE(FileBytes(settings_.Soubor), before);
    QCOMPARE(Find<QLineEdit>("DruziceSouborE")->text(), downloaded);
    // Nothing has been confirmed at this point: like a file picked by hand, a downloaded one is
    // handed to the host at once.
    QCOMPARE(host_.elementFile, downloaded);
    QCOMPARE(dialog_->TransferOut().Soubor, downloaded);
    // Can go before the last checks because the names are already in the list.
    QFile::remove(downloaded);
    QCOMPARE(Entries(Left()), NamesIn(Data("stations.tle")));
    // The chosen name survives a download, whereas picking a file through the chooser empties this
    // list.
    QCOMPARE(Entries(Right()), QStringList{"NOAA 19"});
    QVERIFY(server.Requests()[0].headers.value("user-agent").startsWith("Kolvex/"));
  }

  void FailedDownloadKeepsTheFileAndTheNames_data() {
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("reason");
    // Two kinds of failure: the server reports an error, or it answers with success but sends a
    // page that holds no element data, as a login page would.
    QTest::newRow("404") << LocalHttpServer::Status(404, "Not Found") << "HTTP 404";
    QTest::newRow("html page") << LocalHttpServer::Ok("<html><body>Login</body></html>",
                                                      "text/html")
                               << "neobsahuje údaje o družicích";
  }

  void FailedDownloadKeepsTheFileAndTheNames() {
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, reason);
    LocalHttpServer server;
    server.Serve("/x", response);
    settings_.Soubor = CopyOfWeather();
    const QByteArray before = FileBytes(settings_.Soubor);
    OpenShown();
    Find<QComboBox>("ZdrojCB")->setEditText(server.Url("/x").toString());
    Click("StahniBT");
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages[0].contains(reason), qPrintable(dialogs_.messages[0]));
    // The message also names the address that was tried, not just the reason.
    QVERIFY(dialogs_.messages[0].contains(server.Url("/x").toDisplayString()));
    QCOMPARE(FileBytes(settings_.Soubor), before);
    QCOMPARE(Left().count(), 74);
  }

  void DownloadCanBeCancelledFromItsProgressDialog() {
    LocalHttpServer server;
    server.Serve("/slow", LocalHttpServer::Silent());
    settings_.Soubor = CopyOfWeather();
    const QByteArray before = FileBytes(settings_.Soubor);
    OpenShown();
    Find<QComboBox>("ZdrojCB")->setEditText(server.Url("/slow").toString());
    bool progressShown = false;
    // Has to be set up before the click, which does not return while the download runs. The timer
    // fires inside that wait after 300 ms, finds the progress dialog and presses its button; since
    // the server stays silent, this is what ends the download.
    QTimer::singleShot(300, dialog_.get(), [&] {
      auto* progress = dialog_->findChild<QProgressDialog*>(QStringLiteral("StahovaniPD"));
      // Remembered for a check after the click, so a progress dialog that never appeared is
      // reported as a failure of its own.
      progressShown = progress && progress->isVisible();
      if (progress) QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    Click("StahniBT");
    QVERIFY(progressShown);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY(dialogs_.messages[0].contains(QStringLiteral("přerušeno")));
    QCOMPARE(FileBytes(settings_.Soubor), before);
  }

  void DownloadWithoutSourceSaysWhatIsMissing() {
    // The default settings name no source, so the button explains what to enter before anything is
    // requested.
    OpenShown();
    Click("StahniBT");
    QCOMPARE(dialogs_.messages,
             QStringList{"Vyberte zdroj elementů ze seznamu nebo zadejte adresu http:// či "
                         "https://."});
  }

 public:
  template <typename T>
  T* Find(const char* name) const {
    T* widget = dialog_->findChild<T*>(QLatin1String(name));
    // Ends the program for an unknown name or a wrong control type, so callers may use the result
    // without a check. QVERIFY could not serve here, as it leaves the function with a plain
    // return.
    if (!widget) qFatal("no control %s", name);
    return widget;
  }
  void SetText(const char* name, const char* text) {
    // Works for the numeric fields as well, since they are line edits. Setting the text bypasses
    // the key filters, which is how texts such as "x" get into a number field.
    Find<QLineEdit>(name)->setText(QString::fromUtf8(text));
  }
  void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }

 private:
  // The texts and the sheet are recorded as the dialog opens, before the test's own action changes
  // them.
  struct Outcome {
    bool confirmed = false;
    bool refused = false;  // "O. K." left the dialog open
    QString shownDate;
    QStringList rightOnShow;
    QString sheetOnShow;
  };

  // A fresh dialog over default settings, with recording dialogs, choosers and status line.
  void Reset() {
    // The old dialog and guards must go first, while the recorders and the host they use still
    // hold their old contents.
    TearDown();
    // Set before the dialog is built, so its number fields start with the decimal comma.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    dialogs_ = RecordingDialogs();
    choosers_ = FakeChoosers();
    host_ = FakeHost();
    dialogsGuard_ = std::make_unique<platform::ScopedDialogs>(dialogs_);
    choosersGuard_ = std::make_unique<platform::ScopedChoosers>(choosers_);
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = TSatSettings();
    settings_.Soubor = Data("weather.tle");
    // Built last, when the recorders are in place and host_ has its fresh contents.
    dialog_ = std::make_unique<TSatNastaveniF>(host_);
  }
  void TearDown() {
    // Taken down in the reverse order of building, so the dialog never outlives the replaced
    // message boxes and choosers. Resetting an empty pointer does nothing, which makes the first
    // call from Reset valid.
    dialog_.reset();
    choosersGuard_.reset();
    dialogsGuard_.reset();
    dir_.reset();
    QLocale::setDefault(QLocale::c());
  }

  QString CopyOfWeather() const {
    const QString copy = dir_->filePath(QStringLiteral("weather.tle"));
    // QFile::copy does not overwrite, which suits the fresh folder that Reset makes.
    QFile::copy(Data("weather.tle"), copy);
    return copy;
  }
  // Lies in the temporary folder, so saved settings last no longer than the test or table row that
  // wrote them.
  QString IniPath() const { return dir_->filePath(QStringLiteral("Sat.ini")); }
  QListWidget& Left() const { return *Find<QListWidget>("DruzicevSouboruLB"); }
  QListWidget& Right() const { return *Find<QListWidget>("VybranedruziceLB"); }

  void OpenShown() {
    // Filled before it is shown, so the controls and the size are right from the first display.
    dialog_->TransferIn(settings_);
    dialog_->show();
  }
  // Clicks "O. K." on the shown dialog; true when the dialog closed with it.
  // Takes the confirmed dialog's settings and saves them, as the main window does.
  void TakeConfirmed() {
    settings_ = dialog_->TransferOut();
    QVERIFY(SaveSettings(IniPath(), settings_));
  }
  bool ClickOk() {
    Click("Button1");
    // Both conditions are needed: a refusal leaves the dialog visible, and a cancel hides it with
    // another result.
    return !dialog_->isVisible() && dialog_->result() == QDialog::Accepted;
  }

  // The menu command's whole course: fill, show modally, act, then "O. K." (cancelling
  // when it is refused, so that the modal loop ends) or "Storno".
  Outcome RunModal(const std::function<void()>& act, bool confirm = true) {
    Outcome outcome;
    // Execute blocks until the dialog closes, so the steps are queued beforehand and run inside
    // its modal loop. Capturing locals by reference is sound because the loop ends before this
    // function returns.
    QTimer::singleShot(0, dialog_.get(), [&] {
      outcome.shownDate = Find<QLineEdit>("PocVypDenE")->text();
      outcome.rightOnShow = Entries(Right());
      outcome.sheetOnShow = Find<QTabWidget>("NastaveniPC")->currentWidget()->objectName();
      act();
      if (!confirm) {
        Click("Button2");
        return;
      }
      Click("Button1");
      // Still visible means that confirming was refused. Without the cancel that follows, Execute
      // would never return.
      if (dialog_->isVisible()) {
        outcome.refused = true;
        Click("Button2");
      }
    });
    const std::optional<TSatSettings> edited = dialog_->Execute(settings_);
    outcome.confirmed = edited.has_value();
    // A cancelled dialog gives no settings; settings_ and Sat.ini then stay as they were.
    if (edited) {
      settings_ = *edited;
      SaveSettings(IniPath(), settings_);
    }
    return outcome;
  }

  // Declared first, so it is set up before the other members and destroyed after them.
  PrivateUserFolders userFolders_;
  RecordingDialogs dialogs_;
  FakeChoosers choosers_;
  FakeHost host_;
  // The guards come after the recorders they refer to, so they are destroyed before them.
  std::unique_ptr<platform::ScopedDialogs> dialogsGuard_;
  std::unique_ptr<platform::ScopedChoosers> choosersGuard_;
  std::unique_ptr<QTemporaryDir> dir_;
  // What the dialog opens over; after a confirmed dialog, what it gave back.
  TSatSettings settings_;
  // The last member is destroyed first, so the dialog goes while the host it was given still
  // exists.
  std::unique_ptr<TSatNastaveniF> dialog_;
};

QTEST_MAIN(SatNastaveniTest)
#include "SatNastaveniTest.moc"
