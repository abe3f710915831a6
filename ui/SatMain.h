// The main window: the menu commands, the pass table under its clickable header, the
// status line, the start-up sequence and the two timers. It is the calculation run's
// host: the run fills the table, writes the status text and asks for the sorting and
// the output file through it.
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "platform/QtStatusLine.h"
#include "settings/SatNastaveni.h"
#include "ui/Announcer.h"
#include "ui/PassTableHeader.h"
#include "ui/PassWindow.h"
#include "vypocet/PassRecord.h"
#include "vypocet/SatHost.h"
#include "vypocet/SatVypocet.h"

namespace Ui {
class TSatMainf;
}
class QAction;
class QLabel;
class QListView;
class ElementUpdate;
class HelpWindow;
class MapWindow;
class TableModel;
class TSatInfoF;
class TitleLabel;
class VisiblePassFilter;

class TSatMainf final : public QMainWindow, public SatHost, public SettingsDialogHost {
  Q_OBJECT

 public:
  // Loads the settings from Sat.ini beside the executable, or from settingsPath.
  explicit TSatMainf(QWidget* parent = nullptr);
  explicit TSatMainf(const QString& settingsPath, QWidget* parent = nullptr);
  ~TSatMainf() override;

  // Menu commands.
  void VypocetMIClick();
  void TiskMIClick();
  void NastaveniMIClick();
  void OdkazyMIClick();
  void NapovedaMIClick();
  void InfoMIClick();
  void KonecMIClick();

  // The pass commands: the window of the pass on a line of the list (double-click or
  // Enter), only visible passes or all, and the passes as an iCalendar file.
  void OpenPassWindow(const QModelIndex& listIndex);
  void ShowVisibleOnly(bool visibleOnly);
  void ExportCalendar(bool selectedOnly);
  // "Mapa": the world map of the selected satellites.
  MapWindow* OpenMap();
  // The pass window of the first line of the list that holds a pass (the screenshot's).
  void OpenFirstPassWindow();

  // A pass line with the record it was formatted from: the pass window, the marking of
  // visible passes, the filter, the countdown and the export read the record.
  void AddTablePass(const QString& line, const TPassRecord& record);
  void AddTableLine(const QString& line, const TPassRecord& record) { AddTablePass(line, record); }
  void ClearTable();
  int TableLineCount() const;
  // What the pass window needs besides the record: the run's site, and the element sets the
  // run computed, by satellite name. A run sets them when it ends.
  void SetPassSite(const PassSite& site, const QHash<QString, TSatElements>& elements);
  // "Další: NAME za M:SS" for the next rise after now among the table's passes (H:MM:SS
  // an hour or more ahead); empty when none is ahead. The label under it ticks every second.
  QString NextPassText() const;
  QLabel* NextPassLabel() const { return nextPassL_; }

  // Lays the header out for font, widens the window to the table and gives the font
  // to the header, the titles and the table; marks the title of the current sort.
  void ApplyTableFont(const QFont& font);
  // The settings' TableFont as a font of the header's kind.
  QFont TableQFont() const;
  // The click on a column title: chooses the sort order and re-sorts.
  void ZahlClick(TitleLabel* title);
  // Re-sorts the table by TrideniSat and TrideniPol.
  void SortTable();

  // SatHost: what the calculation run asks of the window.
  void Progress(int number, int count, const TPassTable& found) override;
  void ProcessMessages() override;
  // While the window closes during a run, the question whether to stop is answered Yes
  // without being shown.
  bool InterruptConfirmed() override;
  // Escape was pressed and no run has asked about it yet.
  bool InterruptRequested() const { return interruptRequest_; }

  // SettingsDialogHost: what the settings dialog changes in the window.
  QFont TableFont() const override { return TableQFont(); }
  void TakeTableFont(const QFont& font) override;
  void SetAnnouncing(bool on) override;

  // The controls and state the settings dialog and the announcements work with.
  QTimer& SatT() { return announcer_->Timer(); }
  QTimer& StartT() { return startT_; }
  platform::QtStatusLine& StLine() { return *stLine_; }
  QListView* VystTabLB() const;
  QLabel* ZahlaviL() const;
  TitleLabel* Title(const QString& name) const;  // SatelitL, VychodL, ZapadL, MaxelevL
  QAction* MenuItem(const QString& name) const;
  const TableModel& Table() const { return *table_; }
  const QStringList& RiseList() const { return announcer_->RiseList(); }
  TAnnounceState AnnounceState() const { return announcer_->State(); }
  bool StartPending() const { return startPending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 signals:
  // A run started by "Výpočet" has ended and the table holds its lines.
  void RunFinished();

 private:
  void FormCreate(const QString& settingsPath);
  // The about box, a child of this window once the program's start has made it.
  TSatInfoF* InfoWindow() const;
  void FirstActivate();
  void StartTTimer();
  void SetCommandsEnabled(bool enabled);
  void ShowNextPass();
  QList<TPassRecord> ShownRecords(bool selectedOnly) const;

  std::unique_ptr<Ui::TSatMainf> ui_;
  TableModel* table_;
  VisiblePassFilter* shown_;  // what the list shows of table_
  PassTableHeader header_;
  std::unique_ptr<platform::QtStatusLine> stLine_;
  std::unique_ptr<platform::ScopedStatusLine> stLineInstalled_;
  HelpWindow* helpWindow_ = nullptr;
  ElementUpdate* elementUpdate_;
  Announcer* announcer_;  // the rise list, its state and SatT  // the update command, the data's
                          // age, the stale-data bar
  QTimer startT_;
  QTimer nextPassT_;
  QLabel* nextPassL_;
  // The lines the list shows, in its order: what "Tisk" writes.
  QStringList ShownLines() const;
  // Asks for the output file's name and writes the shown lines with the last run's ages.
  void WriteShownTable();

  QString settingsPath_;
  PassSite passSite_;
  QHash<QString, TSatElements> passElements_;  // of the last run's satellites, by name
  QFont designFont_;  // the header's font as designed; TableFont's other attributes

  TRunResult lastRun_;  // data ages and frame of the last run
  bool interruptRequest_ = false;
  bool running_ = false;  // a run is in progress
  bool closing_ = false;  // the window was closed during the run
  bool startPending_ = true;
};
