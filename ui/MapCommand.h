// "Mapa": one map of the window's settings at a time; the command raises the one open instead
// of opening a second. The map follows the pass table: the satellite of the table's current
// line is the one highlighted, when the map opens and whenever the line changes.
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include "settings/SatSettings.h"

class MapWindow;
class PassTableView;
class QWidget;

class MapCommand final : public QObject {
  Q_OBJECT

 public:
  // settings: the window's current ones; the map is a child window of window.
  MapCommand(const TSatSettings& settings, const PassTableView& table, QWidget& window);

  MapWindow* Open();

 private:
  void FollowLine(const QModelIndex& listIndex);

  const TSatSettings& settings_;
  const PassTableView& table_;
  QWidget& window_;
  QPointer<MapWindow> map_;  // closing the map deletes it
};
