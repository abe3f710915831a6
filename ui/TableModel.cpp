#include "ui/TableModel.h"

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= lines_.size()) return {};
  if (role == Qt::DisplayRole) return lines_[index.row()];
  return {};
}

void TableModel::Clear() {
  // A reset, not a row removal: at a hundred thousand lines the view would otherwise
  // walk its selection and persistent indexes line by line.
  beginResetModel();
  lines_.clear();
  endResetModel();
}

void TableModel::Append(const QString& line) {
  const int row = static_cast<int>(lines_.size());
  beginInsertRows(QModelIndex(), row, row);
  lines_.append(line);
  endInsertRows();
}

void TableModel::Replace(QStringList lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}
