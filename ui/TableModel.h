// The lines of the pass table as the list VystTabLB shows them. Each line is kept
// whole (hidden sort keys included); the view draws only its visible part. A line may
// come with its pass record, which the views beyond the line read.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "vypocet/PassRecord.h"

class TableModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  // Appended lines reach the view at most this often: the view lays out every row
  // it knows each time it is told of new ones, which at a hundred thousand lines
  // announced one by one would cost minutes.
  static constexpr int kShowNewLinesMs = 100;

  explicit TableModel(QObject* parent = nullptr);

  // The rows the view has been told of; Count() may be ahead by the lines of the
  // last moments.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Whether the line's pass is visible to an observer (bool; false without a record).
  static constexpr int kVisibleRole = Qt::UserRole + 1;

  // DisplayRole: the whole line; kVisibleRole as above.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  int Count() const { return static_cast<int>(lines_.size()); }
  const QStringList& Lines() const { return lines_; }
  QString Line(int row) const { return lines_.value(row); }
  void Clear();
  void Append(const QString& line);
  // Appends a line with the record it was formatted from.
  void Append(const QString& line, const TPassRecord& record);
  // The record of a row's line; null for a line that came without one.
  const TPassRecord* Record(int row) const;
  // The pass that rises first after the instant (Julian date, UT); of passes rising
  // together, the first by name. Nothing when no pass rises later.
  std::optional<TPassRecord> NextRise(double after) const;
  // Puts lines in place of the whole table, in their order. Records stay with their
  // lines, so a sort that reorders the lines keeps each line's record.
  void Replace(QStringList lines);
  // Tells the view of the lines appended since it last heard.
  void ShowNewLines();

 private:
  QStringList lines_;
  // By the whole line, whose hidden keys hold the rise and set: a line's record follows
  // it through any reordering. Equal lines come from the same satellite's same pass.
  QHash<QString, TPassRecord> records_;
  int shown_ = 0;  // rows the view knows of
  QTimer showTimer_;
};
