/*
 * Edits a copy of the program's settings in a modal dialog. Execute has TransferIn put the
 * settings into edited_ and the controls, runs the dialog, and answers what TransferOut collects,
 * or nothing when the user cancels. Accepting goes through done, which asks FormCloseQuery first;
 * TransferOut relies on that check having converted the fields. Values not read from a control
 * travel in edited_. A chosen element file, the table font and the dialog's size go to the host
 * directly, without waiting for the result. The file's names stay in fileNames_, from which the
 * filter refills the left list.
 */
#include "nastaveni/SatNastaveni.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <algorithm>
#include <optional>

#include "elements/ElementFile.h"
#include "nastaveni/AlarmPage.h"
#include "nastaveni/DownloadProgress.h"
#include "nastaveni/EnhEdits.h"
#include "nastaveni/PlacesPage.h"
#include "nastaveni/StationPage.h"
#include "network/ElementSources.h"
#include "platform/Choosers.h"
#include "platform/Platform.h"
#include "settings/SatSettings.h"
#include "ui_SatNastaveni.h"

namespace {

constexpr int kListItemHeight = 16;  // pixels, as the lists were designed
constexpr int kNameLength = 20;      // characters of a satellite's name
constexpr int kFontMinPoints = 8;
constexpr int kFontMaxPoints = 20;
constexpr QSize kDesignedSize(432, 322);  // pixels; the least, where the texts fit in it

// Jazyk of each of JazykCB's items: the locale's language, Czech, English.
const QStringList kLanguageChoices{QString(), QStringLiteral("cs"), QStringLiteral("en")};

// Marked here and translated where it is shown: a constant is made before a translator can be
// installed. The context "SatNastaveni" has to be the same in both places.
constexpr const char* kUnreadableFile =
    QT_TRANSLATE_NOOP("SatNastaveni", "Nebylo možno přečíst soubor s údaji o družicích");

// The message on a file that cannot be read, with why, naming the full path that was read.
QString UnreadableFileText(const QString& reason) {
  return QCoreApplication::translate("SatNastaveni", kUnreadableFile) + u'\n' + reason;
}
constexpr const char* kBadDate = QT_TRANSLATE_NOOP(
    "SatNastaveni",
    "Pole Počátek výpočtu - datum neobsahuje platné datum ve formátu dd.mm.rr nebo dd.mm.rrrr");
constexpr const char* kBadTime = QT_TRANSLATE_NOOP(
    "SatNastaveni", "Pole Počátek výpočtu - čas neobsahuje platný čas ve formátu hh:mm");

// Every item as wide as the widest name of the file: the lists are laid out from one
// item's size (fast on ten thousand names), and a name too long for the list scrolls
// into view instead of being cut.
class FixedHeightDelegate final : public QStyledItemDelegate {
 public:
  // The dialog's own number is kept by reference, so the width found by a later ReadElementNames
  // counts without a new delegate; the number has to live as long as the delegate is used.
  FixedHeightDelegate(const int& widestPixels, QObject* parent)
      : QStyledItemDelegate(parent), widestPixels_(widestPixels) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int own = QStyledItemDelegate::sizeHint(option, index).width();
    return {std::max(own, widestPixels_), kListItemHeight};
  }

 private:
  const int& widestPixels_;
};

struct StartDate {
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;  // as typed: two digits or four
};

struct StartTime {
  std::int32_t hour;
  std::int32_t minute;
};

// The date field without its blanks, cut at its first "." and the next one after it.
std::optional<StartDate> SplitDate(QString text) {
  text.remove(u' ');
  // "1. 12. 03" has become "1.12.03": the points stand at 1 and 4, and the parts "1", "12" and
  // "03" give day 1, month 12, year 3. A third point would stay in the year's part, which is then
  // no whole number.
  const qsizetype first = text.indexOf(u'.');
  if (first < 0) return std::nullopt;
  const qsizetype second = text.indexOf(u'.', first + 1);
  if (second < 0) return std::nullopt;
  const auto day = TextToInteger(text.left(first));
  const auto month = TextToInteger(text.mid(first + 1, second - first - 1));
  const auto year = TextToInteger(text.mid(second + 1));
  if (!day || !month || !year) return std::nullopt;
  return StartDate{*day, *month, *year};
}

// Neither a lower bound nor the length of the month is checked: 0.0.03 and 31.2.03 pass.
bool IsAcceptedDate(const StartDate& date) {
  const bool yearAccepted = date.year < 100 || (date.year >= 1951 && date.year <= 2049);
  return date.day <= 31 && date.month <= 12 && yearAccepted;
}

std::optional<StartTime> SplitTime(QString text) {
  text.remove(u' ');
  const qsizetype colon = text.indexOf(u':');
  if (colon < 0) return std::nullopt;
  const auto hour = TextToInteger(text.left(colon));
  const auto minute = TextToInteger(text.mid(colon + 1));
  if (!hour || !minute) return std::nullopt;
  return StartTime{*hour, *minute};
}

bool IsAcceptedTime(const StartTime& time) {
  return time.hour <= 23 && time.minute <= 59;
}

// Buttons named <group>0, <group>1, ... become the items of a radio group, in order.
QButtonGroup* RadioGroup(QWidget& box) {
  // The search ends at the first missing number, so the names have to run from 0 without a gap.
  // Each number becomes the button's id, which the dialog stores in the settings through
  // checkedId.
  auto* group = new QButtonGroup(&box);
  for (int i = 0;; ++i) {
    auto* button = box.findChild<QRadioButton*>(box.objectName() + QString::number(i));
    if (!button) break;
    group->addButton(button, i);
  }
  return group;
}

// An index past the last item selects the last; a negative one selects none.
void SelectItem(QButtonGroup& group, int index) {
  const int count = int(group.buttons().size());
  if (index < 0 || count == 0) {
    // An exclusive group refuses to have its checked button unchecked, so the exclusivity is
    // lifted while the buttons are cleared.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) button->setChecked(false);
    group.setExclusive(true);
    return;
  }
  // Ids equal positions, as RadioGroup gave them: with three buttons, index 7 checks button 2.
  group.button(std::min(index, count - 1))->setChecked(true);
}

QFont PixelFont(const QFont& base, int pixels, bool bold) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

QString StartDateText(int day, int month, int year) {
  // 2003 is shown as 03 and 1998 as 98; a year outside 1951..2049 keeps its century. Within that
  // range each two-digit form belongs to a single year, which lets TransferOut restore the
  // century.
  const int shown = year >= 1951 && year <= 2049 ? year % 100 : year;
  const QString yearText =
      shown >= 0 && shown < 10 ? u'0' + QString::number(shown) : QString::number(shown);
  return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(yearText);
}

QString StartTimeText(int hour, int minute) {
  return QString::number(hour).rightJustified(2, u' ') + u':' +
         QString::number(minute).rightJustified(2, u'0');
}

TSatNastaveniF::TSatNastaveniF(SettingsDialogHost& host, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSatNastaveniF>()), host_(host) {
  ui_->setupUi(this);
  FormCreate();
}

// Defined here, where Ui::TSatNastaveniF is a complete type, as the unique_ptr that owns it needs
// for deleting it.
TSatNastaveniF::~TSatNastaveniF() = default;

void TSatNastaveniF::FormCreate() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(PixelFont(font(), 11, false));
  ui_->NastaveniPC->setFont(PixelFont(ui_->NastaveniPC->font(), 11, true));
  // The page does not reach into the dialog's fields: it reads the place through the first
  // function and writes it through the second. Both hold this dialog, which owns the page through
  // the tab widget.
  placesPage_ = new PlacesPage([this] { return ObserverFields(); },
                               [this](const TMisto& place) { ShowObserverFields(place); });
  ui_->NastaveniPC->addTab(placesPage_, QCoreApplication::translate("SatNastaveni", "Místa"));
  // The station's page scrolls within the designed size.
  stationPage_ = new StationPage;
  auto* stationScroll = new QScrollArea;
  stationScroll->setWidget(stationPage_);
  stationScroll->setWidgetResizable(true);
  alarmPage_ = new AlarmPage;
  ui_->NastaveniPC->addTab(alarmPage_, QCoreApplication::translate("SatNastaveni", "Upozornění"));
  ui_->NastaveniPC->addTab(stationScroll, QCoreApplication::translate("SatNastaveni", "Stanice"));
  ui_->Button1->setFont(PixelFont(ui_->Button1->font(), 13, true));
  ui_->Button2->setFont(PixelFont(ui_->Button2->font(), 13, true));

  for (QListWidget* list : {ui_->DruzicevSouboruLB, ui_->VybranedruziceLB}) {
    list->setItemDelegate(new FixedHeightDelegate(widestNamePixels_, list));
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
  }
  ui_->PresnostCasuLE->SetMaxValue(kPresnostCasuMax);
  sjGroup_ = RadioGroup(*ui_->SJRG);
  vzGroup_ = RadioGroup(*ui_->VZRG);
  trideniSatGroup_ = RadioGroup(*ui_->TrideniSatRG);
  trideniPolGroup_ = RadioGroup(*ui_->TrideniPolRG);

  ui_->ZdrojCB->addItem(QString());  // no source
  for (const ElementSource& source : PublicElementSources()) {
    const QString url = source.url.toString();
    ui_->ZdrojCB->addItem(source.title, url);
    ui_->ZdrojCB->setItemData(ui_->ZdrojCB->count() - 1, url, Qt::ToolTipRole);
  }

  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->NactiBT, &QPushButton::clicked, this, &TSatNastaveniF::NactiBTClick);
  connect(ui_->PridejBT, &QPushButton::clicked, this, &TSatNastaveniF::PridejBTClick);
  connect(ui_->VsechnyBT, &QPushButton::clicked, this, &TSatNastaveniF::VsechnyBTClick);
  connect(ui_->OdeberBT, &QPushButton::clicked, this, &TSatNastaveniF::OdeberBTClick);
  connect(ui_->VyberSBt, &QPushButton::clicked, this, &TSatNastaveniF::VyberSBtClick);
  connect(ui_->Button3, &QPushButton::clicked, this, &TSatNastaveniF::Button3Click);
  connect(ui_->StahniBT, &QPushButton::clicked, this, &TSatNastaveniF::StahniBTClick);
  connect(ui_->FiltrE, &QLineEdit::textChanged, this, &TSatNastaveniF::FiltrEChange);
  ui_->PocVypDenE->installEventFilter(this);
  ui_->PocVypHodE->installEventFilter(this);
  // The start is read in the zone chosen, whichever it becomes before "O. K.".
  connect(placesPage_, &PlacesPage::ZoneChanged, this, &TSatNastaveniF::ShowStartZone);
  connect(ui_->CasPLE, &QLineEdit::textChanged, this, &TSatNastaveniF::ShowStartZone);

  ui_->NastaveniPC->setCurrentWidget(ui_->DruziceTS);
  // Measured last, since the pages and texts added above decide how much room the layout needs.
  setMinimumSize(LeastSize());
  resize(minimumSize());
}

std::optional<TSatSettings> TSatNastaveniF::Execute(const TSatSettings& current) {
  TransferIn(current);
  if (exec() != QDialog::Accepted) return std::nullopt;
  // By now done has checked the fields and put the dialog's size into edited_, so the result
  // carries the size too.
  return TransferOut();
}

void TSatNastaveniF::TransferIn(const TSatSettings& current) {
  // Copied first: RestoreSize and the dialog's commands read edited_, not the caller's settings.
  edited_ = current;
  const TSatSettings& s = edited_;
  RestoreSize();
  stationPage_->Show(s.Stanice);
  alarmPage_->Show(s.Alarmy);
  ui_->DruziceSouborE->setText(s.Soubor);
  ShowSource(s.Zdroj);
  ui_->DruzicevSouboruLB->clear();
  // ReadElementNames answers an empty text on success. After a failure both lists stay empty, so
  // no selection is shown beside a file that gave no names.
  if (const QString error = ReadElementNames(ui_->DruziceSouborE->text()); !error.isEmpty()) {
    platform::CurrentDialogs().ShowMessage(UnreadableFileText(error));
    ui_->DruzicevSouboruLB->clear();
    ui_->VybranedruziceLB->clear();
  } else {
    ui_->VybranedruziceLB->clear();
    for (const QString& entry : s.Druzice) ui_->VybranedruziceLB->addItem(entry);
  }

  placesPage_->Show(s.Mista, s.Pasmo);
  ui_->MistoE->setText(s.Misto);
  ui_->SirkaFE->SetValue(s.Sirka);
  ui_->DelkaFE->SetValue(s.Delka);
  ui_->NadmVyskaLE->SetValue(s.NadmVyska);
  ui_->CasPLE->SetValue(s.CasPasmo);
  SelectItem(*sjGroup_, s.SirkaSJ);
  SelectItem(*vzGroup_, s.DelkaVZ);

  ui_->PocVypDenE->setText(StartDateText(s.PocDen_den, s.PocDen_mesic, s.PocDen_rok));
  ui_->PocVypHodE->setText(StartTimeText(s.Pochod_hodina, s.Pochod_minuta));

  ui_->DelkaVypDnuLE->SetValue(s.DelkaDnu);
  ui_->DelkaVypHodinLE->SetValue(s.DelkaHodin);
  ui_->PresnostCasuLE->SetValue(s.PresnostCasu);
  ui_->ObzorLE->SetValue(s.Obzor);

  ui_->VypocetChB->setChecked(s.Vypocet);
  ui_->TiskChB->setChecked(s.Tisk);
  ui_->OhlasChb->setChecked(s.Ohlasovat);
  ui_->CasChB->setChecked(s.Cas);
  // An unknown language gives -1 from indexOf and is shown as item 0, the locale's language.
  ui_->JazykCB->setCurrentIndex(int(std::max(qsizetype{0}, kLanguageChoices.indexOf(s.Jazyk))));
  SelectItem(*trideniSatGroup_, s.TrideniSat);
  SelectItem(*trideniPolGroup_, s.TrideniPol);
  // Setting a control to the text it already has sends no change signal, so the label is brought
  // up to date here in any case.
  ShowStartZone();
}

void TSatNastaveniF::ShowStartZone() {
  const QString zone = placesPage_->Zone();
  if (!zone.isEmpty()) {
    ui_->PocatekPasmoL->setText(
        QCoreApplication::translate("SatNastaveni", "místní čas pásma %1").arg(zone));
    return;
  }
  // The whole hours, while the field holds a number.
  const std::optional<std::int32_t> hours = TextToInteger(ui_->CasPLE->text().trimmed());
  ui_->PocatekPasmoL->setText(
      hours ? QCoreApplication::translate("SatNastaveni", "místní čas GMT%1")
                  .arg((*hours < 0 ? u'-' : u'+') + QString::number(std::abs(*hours)))
            : QString());
}

void TSatNastaveniF::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, as when a minimised window is restored; the
  // entries need cutting only when the program itself shows the dialog.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TSatNastaveniF::FormShow() {
  // An entry read from Sat.ini may run past the name's 20 characters; the dialog deals in names.
  QListWidget& right = *ui_->VybranedruziceLB;
  for (int i = 0; i < right.count(); ++i) {
    QListWidgetItem* item = right.item(i);
    item->setText(item->text().left(kNameLength));
  }
}

void TSatNastaveniF::done(int result) {
  // A refused check returns without calling QDialog::done, which leaves the dialog open with its
  // fields as they are. Cancelling skips the check but still remembers the size.
  if (result == QDialog::Accepted && !FormCloseQuery()) return;
  RememberSize();
  QDialog::done(result);
}

bool TSatNastaveniF::FormCloseQuery() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();

  // Conversion, in the order of the fields; the first failure ends the check.
  long double sirka = 0;
  long double delka = 0;
  std::int32_t vyska = 0;
  std::int32_t dnu = 0;
  std::int32_t presnost = 0;
  std::int32_t obzor = 0;
  std::int32_t hodin = 0;
  // The outer try serves the time zone field, whose conversion stands among the range checks; the
  // other fields' conversion errors are caught within read.
  try {
    // Generic over the field, so that the real and the whole-number edits share it. It answers
    // false after its message, and the chain of || below then stops, so a single message appears,
    // for the first bad field.
    const auto read = [&dialogs](auto& target, auto& edit, const char* message) {
      try {
        target = edit.Value();
        return true;
      } catch (const ConversionError&) {
        dialogs.ShowMessage(QCoreApplication::translate("SatNastaveni", message));
        return false;
      }
    };
    if (!read(sirka, *ui_->SirkaFE,
              QT_TRANSLATE_NOOP("SatNastaveni",
                                "Údaj zadaný jako zeměpisná šířka není reálné číslo")) ||
        !read(delka, *ui_->DelkaFE,
              QT_TRANSLATE_NOOP("SatNastaveni",
                                "Údaj zadaný jako zeměpisná délka není reálné číslo")) ||
        !read(vyska, *ui_->NadmVyskaLE,
              QT_TRANSLATE_NOOP("SatNastaveni",
                                "Údaj zadaný jako nadmořská výška není celé číslo")) ||
        !read(dnu, *ui_->DelkaVypDnuLE,
              QT_TRANSLATE_NOOP("SatNastaveni",
                                "Údaj zadaný jako délka výpočtu dny není celé číslo")) ||
        !read(
            presnost, *ui_->PresnostCasuLE,
            QT_TRANSLATE_NOOP("SatNastaveni", "Údaj zadaný jako přesnost času není celé číslo")) ||
        !read(obzor, *ui_->ObzorLE,
              QT_TRANSLATE_NOOP("SatNastaveni", "Údaj zadaný jako obzor není celé číslo")) ||
        !read(hodin, *ui_->DelkaVypHodinLE,
              QT_TRANSLATE_NOOP("SatNastaveni",
                                "Údaj zadaný jako délka výpočtu hodiny není celé číslo"))) {
      return false;
    }

    // Ranges: every failing one is reported, one message after another.
    bool accepted = true;
    // Unlike read, it records the failure and lets the next check run; accepted is looked at after
    // the last one.
    const auto check = [&](bool inRange, const char* message) {
      if (!inRange) {
        dialogs.ShowMessage(QCoreApplication::translate("SatNastaveni", message));
        accepted = false;
      }
    };
    // No negative degrees: the half of the globe is chosen with the radio buttons, and
    // ObserverFields adds the sign.
    check(sirka >= 0 && sirka <= 90,
          QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota zeměpisné šířky musí být od 0 do 90 stupňů"));
    check(delka >= 0 && delka <= 180,
          QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota zeměpisné délky musí být od 0 do 180 stupňů"));
    check(vyska >= 0 && vyska <= 8000,
          QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota nadmořské výšky musí být od 0 do 8000 metrů"));
    // The time zone has no conversion message of its own: a text that is no whole number
    // ends the check here with the conversion error's text.
    const std::int32_t pasmo = ui_->CasPLE->Value();
    check(pasmo >= -12 && pasmo <= 12,
          QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota časového pásma musí být od -12 do +12 hodin"));
    check(dnu >= 0 && dnu <= 30,
          QT_TRANSLATE_NOOP("SatNastaveni",
                            "Hodnota délky intervalu výpočtu musí být od 0 do 30 dní"));
    check(hodin >= 0 && hodin <= 500,
          QT_TRANSLATE_NOOP("SatNastaveni",
                            "Hodnota délky intervalu výpočtu musí být od 0 do 500 hodin"));
    // Nothing passes in no time: a run over it would find nothing and say nothing.
    check(dnu != 0 || hodin != 0,
          QT_TRANSLATE_NOOP(
              "SatNastaveni",
              "Interval výpočtu je prázdný: zadejte jeho délku ve dnech nebo v hodinách"));
    check(
        presnost >= 1 && presnost <= 300,
        QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota přesnosti výpočtu musí být od 1 do 300 sekund"));
    check(obzor >= 0 && obzor <= 80,
          QT_TRANSLATE_NOOP("SatNastaveni", "Hodnota obzoru musí být od 0 do 80 stupňů"));
    if (!accepted) return false;
  } catch (const ConversionError& error) {
    dialogs.ShowMessage(error.text());
    return false;
  }

  const std::optional<StartDate> date = SplitDate(ui_->PocVypDenE->text());
  if (!date || !IsAcceptedDate(*date)) {
    dialogs.ShowMessage(QCoreApplication::translate("SatNastaveni", kBadDate));
    return false;
  }
  const std::optional<StartTime> time = SplitTime(ui_->PocVypHodE->text());
  if (!time || !IsAcceptedTime(*time)) {
    dialogs.ShowMessage(QCoreApplication::translate("SatNastaveni", kBadTime));
    return false;
  }
  const QStringList station = stationPage_->Refusals();
  if (!station.isEmpty()) {
    dialogs.ShowMessage(QCoreApplication::translate("SatNastaveni", "Stanice: %1.")
                            .arg(station.join(QStringLiteral("; "))));
    return false;
  }
  return true;
}

std::optional<TMisto> TSatNastaveniF::ObserverFields() const {
  try {
    // Value throws on a text that is no number, which ends the reading at that field; the ranges
    // wait for FormCloseQuery.
    const double sirka = double(ui_->SirkaFE->Value());
    const double delka = double(ui_->DelkaFE->Value());
    // The values go by position, so they have to follow the order of TMisto's fields. Button 1 of
    // a group makes its coordinate negative: 49.5 with button 1 becomes -49.5; button 0, or none
    // checked, leaves it as typed.
    return TMisto{ui_->MistoE->text().left(kMistoMaxLength),
                  sjGroup_->checkedId() == 1 ? -sirka : sirka,
                  vzGroup_->checkedId() == 1 ? -delka : delka,
                  ui_->NadmVyskaLE->Value(),
                  placesPage_->Zone(),
                  ui_->ObzorLE->Value()};
  } catch (const ConversionError& error) {
    platform::CurrentDialogs().ShowMessage(error.text());
    return std::nullopt;
  }
}

void TSatNastaveniF::ShowObserverFields(const TMisto& place) {
  // A scratch object takes the place through UsePlace, and only the controls set from it below
  // change; the zone and the rest of the dialog stay.
  TSatSettings shown;
  UsePlace(shown, place);
  ui_->MistoE->setText(shown.Misto);
  ui_->SirkaFE->SetValue(shown.Sirka);
  ui_->DelkaFE->SetValue(shown.Delka);
  SelectItem(*sjGroup_, shown.SirkaSJ);
  SelectItem(*vzGroup_, shown.DelkaVZ);
  ui_->NadmVyskaLE->SetValue(shown.NadmVyska);
  ui_->ObzorLE->SetValue(shown.Obzor);
}

TSatSettings TSatNastaveniF::TransferOut() const {
  // Starting from edited_ keeps what is not read from a control, such as the table font, the
  // dialog's size and MinPodil, which the download uses.
  TSatSettings s = edited_;
  s.Stanice = stationPage_->Value();
  s.Alarmy = alarmPage_->Value();
  s.Soubor = ui_->DruziceSouborE->text();
  s.Zdroj = SourceUrl();
  s.Druzice.clear();
  for (int i = 0; i < ui_->VybranedruziceLB->count(); ++i) {
    s.Druzice.append(ui_->VybranedruziceLB->item(i)->text());
  }
  s.Misto = ui_->MistoE->text().left(kMistoMaxLength);

  // The close check has read every field, so none of these conversions fails.
  s.Sirka = double(ui_->SirkaFE->Value());
  s.Delka = double(ui_->DelkaFE->Value());
  s.NadmVyska = ui_->NadmVyskaLE->Value();
  s.CasPasmo = ui_->CasPLE->Value();
  s.Pasmo = placesPage_->Zone();
  s.Mista = placesPage_->Places();
  // checkedId is -1 when no button is checked; without the lower limit the cast would turn it into
  // 65535.
  s.SirkaSJ = std::uint16_t(std::max(0, sjGroup_->checkedId()));
  s.DelkaVZ = std::uint16_t(std::max(0, vzGroup_->checkedId()));

  if (const std::optional<StartDate> date = SplitDate(ui_->PocVypDenE->text())) {
    s.PocDen_den = date->day;
    s.PocDen_mesic = date->month;
    s.PocDen_rok = date->year;
    // 3 becomes 2003, 49 becomes 2049, 50 becomes 1950 and 98 becomes 1998; a year typed with four
    // digits is kept.
    if (s.PocDen_rok < 100) s.PocDen_rok += s.PocDen_rok < 50 ? 2000 : 1900;
  }
  if (const std::optional<StartTime> time = SplitTime(ui_->PocVypHodE->text())) {
    s.Pochod_hodina = time->hour;
    s.Pochod_minuta = time->minute;
  }

  s.DelkaDnu = ui_->DelkaVypDnuLE->Value();
  s.DelkaHodin = ui_->DelkaVypHodinLE->Value();
  s.PresnostCasu = ui_->PresnostCasuLE->Value();
  s.Obzor = ui_->ObzorLE->Value();

  s.Vypocet = ui_->VypocetChB->isChecked();
  s.Tisk = ui_->TiskChB->isChecked();
  s.Ohlasovat = ui_->OhlasChb->isChecked();
  s.Cas = ui_->CasChB->isChecked();
  // at() requires an index inside the list, so the box's items have to match kLanguageChoices in
  // number and order.
  s.Jazyk = kLanguageChoices.at(ui_->JazykCB->currentIndex());
  s.TrideniSat = trideniSatGroup_->checkedId();
  // The elevation highest first, chosen in the table, shows as the elevation and stays so.
  const int pol = trideniPolGroup_->checkedId();
  // The stored order is returned only if button 2 is still checked; picking another button
  // replaces it by that button's id.
  s.TrideniPol =
      pol == 2 && edited_.TrideniPol == kTrideniPolHighestFirst ? edited_.TrideniPol : pol;
  return s;
}

QString TSatNastaveniF::ReadElementNames(const QString& path) {
  const TElementFile file = ReadElementFile(path);
  QStringList names = file.listedNames;
  const QFontMetrics metrics(ui_->DruzicevSouboruLB->font());
  // The width has to be known before ShowFilteredNames fills the list, because the delegate uses
  // it for the items' size. With no names it stays 0, without the margin.
  widestNamePixels_ = 0;
  for (const QString& name : names) {
    widestNamePixels_ = std::max(widestNamePixels_, metrics.horizontalAdvance(name));
  }
  // Room for the item's own margins, as the style draws them.
  if (widestNamePixels_ > 0) widestNamePixels_ += 2 * metrics.averageCharWidth();
  // The filter keeps the complete list, so a change of the filter text needs no new reading of the
  // file.
  fileNames_.SetNames(std::move(names));
  ShowFilteredNames();
  return file.error;
}

void TSatNastaveniF::ShowFilteredNames() {
  QListWidget& left = *ui_->DruzicevSouboruLB;
  left.clear();
  left.addItems(fileNames_.Matching(ui_->FiltrE->text()));
}

void TSatNastaveniF::FiltrEChange() {
  ShowFilteredNames();
}

void TSatNastaveniF::NactiBTClick() {
  ui_->DruzicevSouboruLB->clear();
  // The chosen names go too: a selection made from the former file is not carried over when a file
  // is loaded with this command.
  ui_->VybranedruziceLB->clear();
  if (const QString error = ReadElementNames(ui_->DruziceSouborE->text()); !error.isEmpty()) {
    platform::CurrentDialogs().ShowMessage(UnreadableFileText(error));
  }
}

void TSatNastaveniF::AddToSelection(const QString& name) {
  QListWidget& right = *ui_->VybranedruziceLB;
  if (right.findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
    right.addItem(name);
  }
}

void TSatNastaveniF::PridejBTClick() {
  QListWidget& left = *ui_->DruzicevSouboruLB;
  for (int i = 0; i < left.count(); ++i) {
    QListWidgetItem* item = left.item(i);
    if (!item->isSelected()) continue;
    item->setSelected(false);
    AddToSelection(item->text());
  }
}

// Without a filter the selection becomes the whole file; a filter shows part of it, and the
// names it shows join what was chosen before.
void TSatNastaveniF::VsechnyBTClick() {
  QListWidget& left = *ui_->DruzicevSouboruLB;
  QListWidget& right = *ui_->VybranedruziceLB;
  if (ui_->FiltrE->text().isEmpty()) {
    right.clear();
    // No search for duplicates here: with ten thousand names AddToSelection would make about 50
    // million comparisons (10,000 x 9,999 / 2).
    for (int i = 0; i < left.count(); ++i) right.addItem(left.item(i)->text());
    return;
  }
  for (int i = 0; i < left.count(); ++i) AddToSelection(left.item(i)->text());
}

void TSatNastaveniF::OdeberBTClick() {
  QListWidget& right = *ui_->VybranedruziceLB;
  // Backwards, since taking an item moves the later ones up a row. takeItem hands the item over to
  // the caller, who has to delete it.
  for (int i = right.count() - 1; i >= 0; --i) {
    if (right.item(i)->isSelected()) delete right.takeItem(i);
  }
}

void TSatNastaveniF::VyberSBtClick() {
  const QFileInfo stored(edited_.Soubor);
  const std::optional<QString> chosen = platform::CurrentChoosers().ChooseOpenFile(
      this, QCoreApplication::translate("SatNastaveni", "Výběr soubory s údaji o družicích"),
      {QCoreApplication::translate("SatNastaveni", "Soubory TLE (*.tle)"),
       QCoreApplication::translate("SatNastaveni", "Textové soubory (*.txt)"),
       QCoreApplication::translate("SatNastaveni", "Všechny soubory (*)")},
      stored.path(), stored.fileName());
  if (!chosen) return;
  edited_.Soubor = *chosen;
  host_.TakeElementFile(*chosen);
  ui_->DruziceSouborE->setText(*chosen);
  NactiBTClick();
}

void TSatNastaveniF::ShowSource(const QString& url) {
  // Item 0 is the empty one for no source. An address not in the list is written into the edit
  // line, from which SourceUrl reads it.
  const int listed = url.isEmpty() ? 0 : ui_->ZdrojCB->findData(url);
  if (listed >= 0) {
    ui_->ZdrojCB->setCurrentIndex(listed);
  } else {
    ui_->ZdrojCB->setCurrentIndex(0);
    ui_->ZdrojCB->setEditText(url);
  }
}

QString TSatNastaveniF::SourceUrl() const {
  const QString text = ui_->ZdrojCB->currentText().trimmed();
  // The text decides, not the current item, which can still be the former one after typing. A
  // listed title gives its address; other text is taken as the address itself.
  const int listed = ui_->ZdrojCB->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  return listed >= 0 ? ui_->ZdrojCB->itemData(listed).toString() : text;
}

void TSatNastaveniF::StahniBTClick() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const QString source = SourceUrl();
  if (source.isEmpty()) {
    dialogs.ShowMessage(QCoreApplication::translate(
        "SatNastaveni",
        "Vyberte zdroj elementů ze seznamu nebo zadejte adresu http:// či https://."));
    return;
  }
  const QString file = ui_->DruziceSouborE->text();
  if (file.trimmed().isEmpty()) {
    dialogs.ShowMessage(QCoreApplication::translate(
        "SatNastaveni", "Zadejte soubor, do kterého se mají elementy stáhnout."));
    return;
  }
  // Into the user's data folder: the settings then name the file by its full path.
  const QString target = DownloadedElementFile(source, file);
  const DownloadResult result =
      DownloadWithProgress(this, ElementFileRequest(source, target, edited_.MinPodil));
  dialogs.ShowMessage(result.message);
  if (!result.Succeeded() || !QFileInfo::exists(target)) return;
  // The download may have gone to another path than the field names; the new path then goes to
  // edited_, to the host and to the field, as after choosing a file.
  if (target != file) {
    edited_.Soubor = target;
    host_.TakeElementFile(target);
    ui_->DruziceSouborE->setText(target);
  }
  // The selection stays: only the names of the file are new.
  if (result.outcome != DownloadOutcome::Replaced) return;
  if (const QString error = ReadElementNames(target); !error.isEmpty()) {
    dialogs.ShowMessage(UnreadableFileText(error));
  }
}

QSize TSatNastaveniF::LeastSize() {
  // Applies the style and its font now, before the first show, so that the size hints below
  // already reckon with them.
  ensurePolished();
  // Every page's texts, and every tab's title side by side: a tab bar that scrolls hides pages.
  const QMargins margins = layout()->contentsMargins();
  const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int tabs =
      ui_->NastaveniPC->tabBar()->sizeHint().width() + margins.left() + margins.right() + frame;
  // expandedTo takes the larger width and the larger height: 432x322 with a layout of 450x300
  // gives 450x322, and tabs of 480 then give 480x322. The 0 leaves the height alone.
  return kDesignedSize.expandedTo(layout()->totalMinimumSize()).expandedTo(QSize(tabs, 0));
}

void TSatNastaveniF::RestoreSize() {
  const QSize remembered(edited_.NastaveniSirka, edited_.NastaveniVyska);
  // A remembered 0 by 0 means the least size. A size below the present minimum is raised to it:
  // 500x200 with a minimum of 432x322 gives 500x322.
  resize(remembered.isValid() && !remembered.isEmpty() ? remembered.expandedTo(minimumSize())
                                                       : minimumSize());
}

void TSatNastaveniF::RememberSize() {
  // The least size is kept as 0 by 0 and not in pixels, so that the dialog follows the minimum
  // when other texts or fonts change it.
  const QSize kept = size() == minimumSize() ? QSize(0, 0) : size();
  edited_.NastaveniSirka = kept.width();
  edited_.NastaveniVyska = kept.height();
  host_.TakeDialogSize(kept);
}

void TSatNastaveniF::Button3Click() {
  const std::optional<QFont> font = platform::CurrentChoosers().ChooseFont(
      this, host_.TableFont(), kFontMinPoints, kFontMaxPoints);
  // The host takes the font at once; what it answers is kept in edited_ and reaches the settings
  // through TransferOut.
  if (font) edited_.TableFont = host_.TakeTableFont(*font);
}

bool TSatNastaveniF::PocVypDenEKeyPress(QChar typed) const {
  // TypedCharacter reports Backspace as '\b', so it has to be let through explicitly. Control
  // chords type control characters and are refused. Text that arrives without key presses does not
  // pass here, so SplitDate has to cope with other characters.
  return typed == u'\b' || typed == u'.' || (typed >= u'0' && typed <= u'9');
}

bool TSatNastaveniF::PocVypHodEKeyPress(QChar typed) const {
  return typed == u'\b' || typed == u':' || (typed >= u'0' && typed <= u'9');
}

bool TSatNastaveniF::eventFilter(QObject* watched, QEvent* event) {
  const bool dateField = watched == ui_->PocVypDenE;
  if (event->type() == QEvent::KeyPress && (dateField || watched == ui_->PocVypHodE)) {
    const std::optional<QChar> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    // Answering true stops the key from reaching the field. Keys that type nothing, such as the
    // arrows, give no character and pass.
    if (typed && !(dateField ? PocVypDenEKeyPress(*typed) : PocVypHodEKeyPress(*typed))) {
      platform::CurrentDialogs().Beep();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
