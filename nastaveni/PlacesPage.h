// The settings dialog's page "Místa": the time zone of the local times (none, the system's, or
// any the system knows, found by typing part of its name) and the saved places: the current
// place saved under a name, renamed, removed, or made current again; coordinates also from a
// Maidenhead locator.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "settings/Places.h"

class QComboBox;
class QLineEdit;
class QListWidget;

class PlacesPage final : public QWidget {
  Q_OBJECT

 public:
  // observer: the place as the dialog's fields hold it now (its zone is this page's), or
  // nothing when a field is no number, which it has said;
  // showObserver: puts a place into those fields.
  PlacesPage(std::function<std::optional<TMisto>()> observer,
             std::function<void(const TMisto&)> showObserver, QWidget* parent = nullptr);

  void Show(const QList<TMisto>& places, const QString& zone);
  QList<TMisto> Places() const { return places_; }
  // The chosen zone's IANA name; empty for the whole hours of "Časové pásmo GMT+".
  QString Zone() const;

  // The commands, as the buttons give them.
  void SaveCurrent();
  void RenameSelected();
  void RemoveSelected();
  void UseSelected();
  void TakeLocator();

 signals:
  // The zone chosen or typed has changed.
  void ZoneChanged();

 private:
  void ShowZone(const QString& zone);
  void ListPlaces();
  int Selected() const;

  std::function<std::optional<TMisto>()> observer_;
  std::function<void(const TMisto&)> showObserver_;
  QList<TMisto> places_;
  QComboBox* zone_;
  QListWidget* list_;
  QLineEdit* locator_;
};
