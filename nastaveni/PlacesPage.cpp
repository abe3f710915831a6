/*
 * Keeps the saved places and the zone choice of one dialog page and trades the current place with
 * the dialog through two callbacks. Show fills the page; the commands that edit the places change
 * places_ first and then have ListPlaces rebuild the list, so that a row number is also an index
 * into places_. The zone is read from the text of its editable box, not from the box's current
 * item, because the two can differ while the user types. Nothing is stored for good here: the
 * result is collected through Places and Zone.
 */
#include "nastaveni/PlacesPage.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeZone>

#include "platform/Platform.h"
#include "settings/ObserverPlace.h"
#include "settings/SatSettings.h"
#include "settings/ZoneNames.h"

namespace {

// Only marked for the translators here; the constructor translates it when it fills the box, by
// which time a translator can be installed.
constexpr const char* kNoZone = QT_TRANSLATE_NOOP("PlacesPage", "Celé hodiny (Časové pásmo GMT+)");

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

PlacesPage::PlacesPage(std::function<std::optional<TMisto>()> observer,
                       std::function<void(const TMisto&)> showObserver, QWidget* parent)
    : QWidget(parent),
      observer_(std::move(observer)),
      showObserver_(std::move(showObserver)),
      zone_(new QComboBox(this)),
      list_(new QListWidget(this)),
      locator_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("MistaTS"));
  zone_->setObjectName(QStringLiteral("PasmoCB"));
  list_->setObjectName(QStringLiteral("MistaLB"));
  locator_->setObjectName(QStringLiteral("LokatorE"));
  locator_->setPlaceholderText(QStringLiteral("JN99dp"));

  // The list: none, the system's zone, then every zone the system knows. Typing any part of a
  // name finds it.
  zone_->setEditable(true);
  // Without this, Enter in the editable box would add the typed text as a new item without data,
  // and Zone would then find that item and return an empty name instead of asking ZoneIdFor.
  zone_->setInsertPolicy(QComboBox::NoInsert);
  zone_->addItem(QCoreApplication::translate("PlacesPage", kNoZone), QString());
  const QString system = QString::fromUtf8(platform::CurrentClock().SystemZone().id());
  zone_->addItem(QCoreApplication::translate("PlacesPage", "Systémové: ") + system, system);
  for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
    zone_->addItem(QString::fromUtf8(id), QString::fromUtf8(id));
  }
  zone_->completer()->setFilterMode(Qt::MatchContains);
  zone_->completer()->setCompletionMode(QCompleter::PopupCompletion);
  zone_->completer()->setCaseSensitivity(Qt::CaseInsensitive);

  auto* save =
      Button(this, "UlozMistoBT", QCoreApplication::translate("PlacesPage", "Uložit aktuální"));
  auto* rename =
      Button(this, "PrejmenujMistoBT", QCoreApplication::translate("PlacesPage", "Přejmenovat"));
  auto* remove =
      Button(this, "OdeberMistoBT", QCoreApplication::translate("PlacesPage", "Odebrat"));
  auto* use = Button(this, "PouzijMistoBT", QCoreApplication::translate("PlacesPage", "Použít"));
  auto* locate =
      Button(this, "LokatorBT", QCoreApplication::translate("PlacesPage", "Souřadnice z lokátoru"));
  connect(save, &QPushButton::clicked, this, &PlacesPage::SaveCurrent);
  connect(rename, &QPushButton::clicked, this, &PlacesPage::RenameSelected);
  connect(remove, &QPushButton::clicked, this, &PlacesPage::RemoveSelected);
  connect(use, &QPushButton::clicked, this, &PlacesPage::UseSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &PlacesPage::UseSelected);
  connect(locate, &QPushButton::clicked, this, &PlacesPage::TakeLocator);
  // Sent for typing as well as for choosing an item, so a listener hears of both.
  connect(zone_, &QComboBox::editTextChanged, this, &PlacesPage::ZoneChanged);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QCoreApplication::translate("PlacesPage", "Pásmo"), this), 0, 0);
  grid->addWidget(zone_, 0, 1, 1, 2);
  grid->addWidget(list_, 1, 0, 5, 2);
  grid->addWidget(save, 1, 2);
  grid->addWidget(rename, 2, 2);
  grid->addWidget(remove, 3, 2);
  grid->addWidget(use, 4, 2);
  grid->addWidget(new QLabel(QCoreApplication::translate("PlacesPage", "Lokátor"), this), 6, 0);
  grid->addWidget(locator_, 6, 1);
  grid->addWidget(locate, 6, 2);
}

void PlacesPage::Show(const QList<TMisto>& places, const QString& zone) {
  places_ = places;
  ListPlaces();
  ShowZone(zone);
  locator_->clear();
}

QString PlacesPage::Zone() const {
  const QString text = zone_->currentText().trimmed();
  // The label is matched whole and the item's data returned, as the first two labels are not zone
  // names: "Systémové: Europe/Prague" gives Europe/Prague.
  const int index = zone_->findText(text);
  if (index >= 0) return zone_->itemData(index).toString();
  // A name typed without choosing from the list: "berlin" is Europe/Berlin, a name of no zone none.
  return ZoneIdFor(text);
}

void PlacesPage::ShowZone(const QString& zone) {
  // A zone equal to the system's is found at item 1, before its own entry further down; both carry
  // the same name, so Zone gives back the same result. An unlisted name is shown as plain text.
  const int index = zone.isEmpty() ? 0 : zone_->findData(zone);
  if (index >= 0) {
    zone_->setCurrentIndex(index);
  } else {
    zone_->setEditText(zone);
  }
}

void PlacesPage::ListPlaces() {
  // Clearing also drops the current row, so a caller that wants a place to stay selected sets the
  // row again afterwards.
  list_->clear();
  for (const TMisto& place : places_) list_->addItem(place.Nazev);
}

int PlacesPage::Selected() const {
  return list_->currentRow();
}

void PlacesPage::SaveCurrent() {
  std::optional<TMisto> observer = observer_();
  if (!observer) return;
  TMisto place = *observer;
  place.Pasmo = Zone();
  QString name = place.Nazev;
  if (!platform::CurrentDialogs().InputQuery(
          QCoreApplication::translate("PlacesPage", "Uložit místo"),
          QCoreApplication::translate("PlacesPage", "Název místa"), name)) {
    return;
  }
  // Trimmed and cut before the comparison below, so that names are compared in the form in which
  // they are stored.
  place.Nazev = name.trimmed().left(kMistoMaxLength);
  if (place.Nazev.isEmpty()) return;
  // A place saved again under its name replaces the old one.
  for (TMisto& saved : places_) {
    if (saved.Nazev == place.Nazev) {
      saved = place;
      ListPlaces();
      return;
    }
  }
  places_.append(place);
  ListPlaces();
  list_->setCurrentRow(int(places_.size()) - 1);
}

void PlacesPage::RenameSelected() {
  const int row = Selected();
  if (row < 0) return;
  QString name = places_[row].Nazev;
  if (!platform::CurrentDialogs().InputQuery(
          QCoreApplication::translate("PlacesPage", "Přejmenovat místo"),
          QCoreApplication::translate("PlacesPage", "Název místa"), name)) {
    return;
  }
  name = name.trimmed().left(kMistoMaxLength);
  // Refused without a message, so that two places do not come to share a name, by which
  // SaveCurrent picks the place to replace.
  if (name.isEmpty() || FindPlace(places_, name)) return;
  places_[row].Nazev = name;
  ListPlaces();
  list_->setCurrentRow(row);
}

void PlacesPage::RemoveSelected() {
  const int row = Selected();
  if (row < 0) return;
  places_.removeAt(row);
  ListPlaces();
}

void PlacesPage::UseSelected() {
  const int row = Selected();
  if (row < 0) return;
  showObserver_(places_[row]);
  // The callback fills the dialog's fields; the zone box belongs to this page and is set here.
  ShowZone(places_[row].Pasmo);
}

void PlacesPage::TakeLocator() {
  const std::optional<GeoPosition> centre = LocatorCentre(locator_->text());
  if (!centre) {
    platform::CurrentDialogs().ShowMessage(QCoreApplication::translate(
        "PlacesPage", "Lokátor musí mít 4 nebo 6 znaků, například JN99 nebo JN99dp."));
    return;
  }
  // The other fields keep their present values: the place is read from them, given the new
  // coordinates and written back.
  std::optional<TMisto> place = observer_();
  if (!place) return;
  place->Sirka = centre->latitude;
  place->Delka = centre->longitude;
  showObserver_(*place);
}
