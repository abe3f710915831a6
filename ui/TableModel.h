// The lines of the pass table as the list VystTabLB shows them. Each line is kept
// whole (hidden sort keys included); the view draws only its visible part.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

class TableModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // DisplayRole: the whole line.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  const QStringList& Lines() const { return lines_; }
  QString Line(int row) const { return lines_.value(row); }
  void Clear();
  void Append(const QString& line);
  // Puts lines in place of the whole table, in their order.
  void Replace(QStringList lines);

 private:
  QStringList lines_;
};
