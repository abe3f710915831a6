// The pass table as the main window shows it: the lines with their pass records, the list of
// them (every pass, or only the visible ones), and the header with its titles laid over the
// columns, one marked as the sort. The window's own list and header labels are the widgets.
#pragma once

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "ui/PassTableHeader.h"
#include "vypocet/PassRecord.h"
#include "vypocet/PassTable.h"

class QFont;
class QLabel;
class QListView;
class TableModel;
class TitleLabel;
class VisiblePassFilter;

class PassTableView final : public QObject {
  Q_OBJECT

 public:
  PassTableView(QListView& list, QLabel& header, const std::array<TitleLabel*, 4>& titles,
                QObject* parent);

  const TableModel& Table() const { return *table_; }
  QListView& List() const { return list_; }

  void Clear();
  // A pass line with the record it was formatted from.
  void Append(const QString& line, const TPassRecord& record);
  void Replace(TPassTable table);
  // The satellites' whole names, each the tooltip of its 20-character name's lines.
  void SetWholeNames(QHash<QString, QString> names);
  // Tells the list of the lines appended since it last heard.
  void ShowNewLines();
  // What a run has found so far: the first satellite's report starts the table afresh, every
  // later one adds the lines found since.
  void ShowFound(int number, const TPassTable& found);
  // Re-sorts the lines; a line whose elevation does not read leaves the table as it was.
  void Sort(int trideniSat, int trideniPol);

  // Gives the font to the header, the titles and the list, and marks the title of the sort.
  void Lay(const QFont& font, int trideniSat, int trideniPol);
  // A click on a title: true, with the sort it chooses, when it changes the sort.
  bool Choose(const TitleLabel* title, std::int32_t& trideniSat, std::int32_t& trideniPol);

  void ShowVisibleOnly(bool visibleOnly);
  // Marks the pass of a line of the list for an alarm, or takes the mark off; false for a line
  // without a pass.
  bool SetAlarmMark(const QModelIndex& listIndex, bool marked);
  // The record of a line of the list; null for none.
  const TPassRecord* RecordAt(const QModelIndex& listIndex) const;
  // The first line of the list that holds a pass with a rise and a set.
  QModelIndex FirstPass() const;
  // The lines the list shows, in its order: what "Tisk" writes.
  QStringList ShownLines() const;
  // The passes (with a rise and a set) the list shows, or those selected in it.
  QList<TPassRecord> ShownRecords(bool selectedOnly) const;
  // "Další: NAME za M:SS" for the next rise after now (a Julian date, UT) among the passes
  // (H:MM:SS an hour or more ahead); empty when none is ahead.
  QString NextPassText(double now) const;

 private:
  QListView& list_;
  TableModel* table_;
  VisiblePassFilter* shown_;  // what the list shows of table_
  PassTableHeader header_;
};
