// "Mapa": the world map of the selected satellites, moved every second by the platform clock.
// It opens with the first satellite highlighted unless it was given one; a click on a
// satellite highlights it and says when its next pass is; a double-click opens that pass's
// window.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "settings/SatSettings.h"
#include "ui/MapLand.h"
#include "ui/PassWindow.h"
#include "vypocet/PassRecord.h"
#include "vypocet/SatVypocet.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class WorldMap;

class MapWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 1000;
  static constexpr double kPassSearchDays = 3;  // how far ahead the next pass is looked for

  // The observer, the horizon and the selected satellites of the settings, with the element
  // sets of their file; the pictures of the land from imageFolder when they are there.
  explicit MapWindow(const TSatSettings& settings,
                     const QString& imageFolder = MapLand::kImageFolder, QWidget* parent = nullptr);

  WorldMap* Map() const { return map_; }
  QCheckBox* NamesBox() const { return namesBox_; }
  QDoubleSpinBox* CentreEdit() const { return centreEdit_; }
  QLabel* PassLabel() const { return passLabel_; }
  const std::optional<TPassRecord>& NextPass() const { return nextPass_; }

  // Reads the clock and moves the map; the timer calls it every second.
  void ShowNow();
  // Highlights satellite index and finds its next pass from now.
  void Highlight(int index);
  // Highlights the satellite of that name, when the map shows it and it is not highlighted yet.
  void HighlightSatellite(const QString& name);
  // The window of the highlighted satellite's next pass, or nothing when there is none.
  PassWindow* OpenNextPass();

 private:
  QString PassText() const;

  TRunFrame frame_;
  double downlinkMHz_;
  QMap<QString, LinkFrequencies> ownLinks_;
  TStanice station_;  // for the pass windows opened from the map
  WorldMap* map_;
  QCheckBox* namesBox_;
  QDoubleSpinBox* centreEdit_;
  QLabel* passLabel_;
  std::optional<TPassRecord> nextPass_;
  QTimer timer_;
};
