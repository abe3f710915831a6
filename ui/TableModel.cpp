#include "ui/TableModel.h"

#include "alarms/AlarmSchedule.h"
#include "platform/PrintableText.h"

TableModel::TableModel(QObject* parent) : QAbstractListModel(parent) {
  showTimer_.setSingleShot(true);
  showTimer_.setInterval(kShowNewLinesMs);
  connect(&showTimer_, &QTimer::timeout, this, &TableModel::ShowNewLines);
}

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_) return {};
  if (role == Qt::DisplayRole) return table_.lines[index.row()];
  if (role == Qt::ToolTipRole) {
    const TPassRecord* record = Record(index.row());
    if (!record) return {};
    // A name from the file is not markup.
    const QString name = platform::PrintableText(wholeNames_.value(record->name, record->name));
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(name.toHtmlEscaped());
  }
  if (role == kVisibleRole) {
    const TPassRecord* record = Record(index.row());
    return record && record->visibility.visible;
  }
  if (role == kAlarmRole) {
    // Asked for every painted line: no key is made while nothing is marked.
    if (alarmMarks_.isEmpty()) return false;
    const TPassRecord* record = Record(index.row());
    return record && alarmMarks_.contains(AlarmPassKey(*record));
  }
  return {};
}

void TableModel::Clear() {
  // A reset, not a row removal: at a hundred thousand lines the view would otherwise
  // walk its selection and persistent indexes line by line.
  showTimer_.stop();
  beginResetModel();
  table_.Clear();
  shown_ = 0;
  endResetModel();
}

void TableModel::Append(const QString& line, const TPassRecord& pass) {
  table_.Append(line, pass);
  if (!showTimer_.isActive()) showTimer_.start();
}

void TableModel::Replace(TPassTable table) {
  showTimer_.stop();
  beginResetModel();
  table_ = std::move(table);
  shown_ = Count();
  endResetModel();
}

void TableModel::ShowNewLines() {
  showTimer_.stop();
  if (shown_ == Count()) return;
  beginInsertRows(QModelIndex(), shown_, Count() - 1);
  shown_ = Count();
  endInsertRows();
}

const TPassRecord* TableModel::Record(int row) const {
  if (row < 0 || row >= Count()) return nullptr;
  const TPassRecord& record = table_.passes[row];
  return record.name.isEmpty() ? nullptr : &record;
}

std::optional<TPassRecord> TableModel::NextRise(double after) const {
  const TPassRecord* next = nullptr;
  for (const TPassRecord& record : table_.passes) {
    if (record.name.isEmpty() || record.neverSets || record.rise <= after) continue;
    if (!next || record.rise < next->rise ||
        (record.rise == next->rise && record.name < next->name)) {
      next = &record;
    }
  }
  if (!next) return std::nullopt;
  return *next;
}

bool TableModel::SetAlarmMark(int row, bool marked) {
  const TPassRecord* record = Record(row);
  if (!record || record->neverSets) return false;
  const QString key = AlarmPassKey(*record);
  if (marked) {
    alarmMarks_.insert(key);
  } else {
    alarmMarks_.remove(key);
  }
  if (row < shown_) emit dataChanged(index(row), index(row), {kAlarmRole});
  return true;
}
