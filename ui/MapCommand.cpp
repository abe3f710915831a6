#include "ui/MapCommand.h"

#include <QItemSelectionModel>
#include <QListView>

#include "ui/MapWindow.h"
#include "ui/PassTableView.h"

MapCommand::MapCommand(const TSatSettings& settings, const PassTableView& table, QWidget& window)
    : QObject(&window), settings_(settings), table_(table), window_(window) {
  connect(table_.List().selectionModel(), &QItemSelectionModel::currentChanged, this,
          &MapCommand::FollowLine);
}

MapWindow* MapCommand::Open() {
  if (!map_) {
    map_ = new MapWindow(settings_, MapLand::kImageFolder, &window_);
    FollowLine(table_.List().currentIndex());
  }
  map_->showNormal();
  map_->raise();
  map_->activateWindow();
  return map_;
}

void MapCommand::FollowLine(const QModelIndex& listIndex) {
  if (!map_) return;
  if (const TPassRecord* record = table_.RecordAt(listIndex))
    map_->HighlightSatellite(record->name);
}
