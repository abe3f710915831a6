#include "ui/PlaceChooser.h"

#include <QCoreApplication>
#include <QSignalBlocker>

PlaceChooser::PlaceChooser(std::function<void(const QString&)> chosen, QWidget* parent)
    : QComboBox(parent), chosen_(std::move(chosen)) {
  setObjectName(QStringLiteral("MistaCB"));
  setToolTip(QCoreApplication::translate("PlaceChooser", "Uložená místa pozorovatele"));
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Only the user's choice reruns; listing the places again does not.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index > 0) chosen_(itemData(index).toString());
  });
}

void PlaceChooser::Show(const TSatSettings& settings) {
  const QSignalBlocker blocker(this);
  clear();
  addItem(settings.Misto, QString());
  for (const TMisto& place : settings.Mista) {
    if (place == CurrentPlace(settings)) continue;
    addItem(place.Nazev, place.Nazev);
  }
  setCurrentIndex(0);
  setVisible(!settings.Mista.isEmpty());
}
