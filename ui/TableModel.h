// The lines of the pass table as the list VystTabLB shows them, each with the pass it was
// formatted from. Each line is kept whole (hidden sort keys included); the view draws only
// its visible part.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "vypocet/PassTable.h"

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
  // Whether the line's pass is marked for an alarm on its own (bool).
  static constexpr int kAlarmRole = Qt::UserRole + 2;

  // DisplayRole: the whole line; ToolTipRole: the satellite's whole name (WholeNames), shown as
  // plain text; kVisibleRole and kAlarmRole as above.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  int Count() const { return static_cast<int>(table_.lines.size()); }
  const QStringList& Lines() const { return table_.lines; }
  const QList<TPassRecord>& Passes() const { return table_.passes; }
  const TPassTable& Table() const { return table_; }
  QString Line(int row) const { return table_.lines.value(row); }
  void Clear();
  void Append(const QString& line, const TPassRecord& pass);
  // The record of a row's line; null for a line that came without one (no name).
  const TPassRecord* Record(int row) const;
  // The pass that rises first after the instant (Julian date, UT); of passes rising
  // together, the first by name. Nothing when no pass rises later.
  std::optional<TPassRecord> NextRise(double after) const;
  // Puts rows in place of the whole table, in their order.
  void Replace(TPassTable table);
  // Tells the view of the lines appended since it last heard.
  void ShowNewLines();
  // The element file's whole names by the 20-character names of the records; a name missing
  // here is its own whole name.
  void SetWholeNames(QHash<QString, QString> names) { wholeNames_ = std::move(names); }

  // Marks the row's pass for an alarm, or takes the mark off; false for a row without a pass.
  // Marks name passes (AlarmPassKey), so they stay through sorting and a run finding them again.
  bool SetAlarmMark(int row, bool marked);
  const QSet<QString>& AlarmMarks() const { return alarmMarks_; }

 private:
  TPassTable table_;
  int shown_ = 0;  // rows the view knows of
  QSet<QString> alarmMarks_;
  QHash<QString, QString> wholeNames_;
  QTimer showTimer_;
};
