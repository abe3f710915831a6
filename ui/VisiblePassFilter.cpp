#include "ui/VisiblePassFilter.h"

#include "ui/TableModel.h"

void VisiblePassFilter::SetVisibleOnly(bool visibleOnly) {
  if (visibleOnly_ == visibleOnly) return;
  visibleOnly_ = visibleOnly;
  invalidateRowsFilter();
}

bool VisiblePassFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (!visibleOnly_) return true;
  return sourceModel()->index(sourceRow, 0, sourceParent).data(TableModel::kVisibleRole).toBool();
}
