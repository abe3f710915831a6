#include "ui/PassTableView.h"

#include <QCoreApplication>
#include <QFont>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ui/TableDelegate.h"
#include "ui/TableModel.h"
#include "ui/VisiblePassFilter.h"
#include "vypocet/TableSort.h"

namespace {

// "M:SS", or "H:MM:SS" an hour or more ahead; seconds started count whole.
QString Countdown(double days) {
  const long long seconds = (std::llround(days * 86400000.0) + 999) / 1000;
  const QString minutesSeconds =
      QStringLiteral("%1:%2")
          .arg(seconds / 60 % 60, seconds < 3600 ? 1 : 2, 10, QChar(u'0'))
          .arg(seconds % 60, 2, 10, QChar(u'0'));
  if (seconds < 3600) return minutesSeconds;
  return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesSeconds);
}

}  // namespace

PassTableView::PassTableView(QListView& list, QLabel& header,
                             const std::array<TitleLabel*, 4>& titles, QObject* parent)
    : QObject(parent),
      list_(list),
      table_(new TableModel(this)),
      shown_(new VisiblePassFilter(this)),
      header_(header, titles) {
  shown_->setSourceModel(table_);
  list_.setModel(shown_);
  list_.setItemDelegate(new TableDelegate(&list_));
  list_.setUniformItemSizes(true);
  list_.setLayoutMode(QListView::SinglePass);
}

void PassTableView::Clear() {
  table_->Clear();
}

void PassTableView::Append(const QString& line, const TPassRecord& record) {
  table_->Append(line, record);
}

void PassTableView::Replace(TPassTable table) {
  table_->Replace(std::move(table));
}

void PassTableView::SetWholeNames(QHash<QString, QString> names) {
  table_->SetWholeNames(std::move(names));
}

void PassTableView::ShowNewLines() {
  table_->ShowNewLines();
}

void PassTableView::ShowFound(int number, const TPassTable& found) {
  if (number == 1) table_->Clear();
  for (int row = table_->Count(); row < found.lines.size(); ++row) {
    table_->Append(found.lines[row], found.passes[row]);
  }
}

void PassTableView::Sort(int trideniSat, int trideniPol) {
  TPassTable table = table_->Table();
  if (!table.Sort(TSortMode::Display, trideniSat, trideniPol)) return;
  table_->Replace(std::move(table));
}

void PassTableView::Lay(const QFont& font, int trideniSat, int trideniPol) {
  header_.Lay(font, trideniSat, trideniPol);
  list_.setFont(font);
}

bool PassTableView::Choose(const TitleLabel* title, std::int32_t& trideniSat,
                           std::int32_t& trideniPol) {
  return header_.Choose(title, trideniSat, trideniPol);
}

void PassTableView::ShowVisibleOnly(bool visibleOnly) {
  shown_->SetVisibleOnly(visibleOnly);
}

bool PassTableView::SetAlarmMark(const QModelIndex& listIndex, bool marked) {
  return table_->SetAlarmMark(shown_->mapToSource(listIndex).row(), marked);
}

const TPassRecord* PassTableView::RecordAt(const QModelIndex& listIndex) const {
  return table_->Record(shown_->mapToSource(listIndex).row());
}

QModelIndex PassTableView::FirstPass() const {
  for (int row = 0; row < shown_->rowCount(); ++row) {
    const QModelIndex index = shown_->index(row, 0);
    const TPassRecord* record = RecordAt(index);
    if (record && !record->neverSets) return index;
  }
  return {};
}

QStringList PassTableView::ShownLines() const {
  QStringList lines;
  for (int row = 0; row < shown_->rowCount(); ++row) {
    lines.append(table_->Line(shown_->mapToSource(shown_->index(row, 0)).row()));
  }
  return lines;
}

QList<TPassRecord> PassTableView::ShownRecords(bool selectedOnly) const {
  QModelIndexList rows;
  if (selectedOnly) {
    rows = list_.selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
  } else {
    for (int row = 0; row < shown_->rowCount(); ++row) rows.append(shown_->index(row, 0));
  }
  QList<TPassRecord> records;
  for (const QModelIndex& index : rows) {
    const TPassRecord* record = RecordAt(index);
    if (record && !record->neverSets) records.append(*record);
  }
  return records;
}

QString PassTableView::NextPassText(double now) const {
  const std::optional<TPassRecord> next = table_->NextRise(now);
  if (!next) return {};
  return QCoreApplication::translate("PassTableView", "Další: %1 za %2")
      .arg(next->name, Countdown(next->rise - now));
}
