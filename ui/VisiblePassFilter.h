// The pass table as the list shows it: every line, or with "only visible passes" on,
// the lines whose record says an observer can see the pass. The order is the table's.
#pragma once

#include <QSortFilterProxyModel>

class VisiblePassFilter final : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  bool VisibleOnly() const { return visibleOnly_; }
  void SetVisibleOnly(bool visibleOnly);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool visibleOnly_ = false;
};
