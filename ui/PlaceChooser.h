// The main window's list of places, in the menu bar's corner: the current place first, then the
// saved ones. Choosing a saved place makes it the current one; the window then reruns.
#pragma once

#include <QComboBox>
#include <functional>

#include "settings/SatSettings.h"

class PlaceChooser final : public QComboBox {
 public:
  // chosen: called with the name of the saved place the user picked.
  PlaceChooser(std::function<void(const QString&)> chosen, QWidget* parent);

  // Lists the settings' current place and their saved places; hidden while none is saved.
  void Show(const TSatSettings& settings);

 private:
  std::function<void(const QString&)> chosen_;
};
