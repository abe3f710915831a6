// The main window: the menu commands, the pass table under its clickable header, the
// status line and the next pass's timer. It owns the current settings and
// is the calculation run's host: the run reports its progress through it, and the window
// shows the table the run returns, sorts it and offers the output file.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "nastaveni/SatNastaveni.h"
#include "platform/QtStatusLine.h"
#include "settings/SatSettings.h"
#include "ui/Announcer.h"
#include "ui/PassTableView.h"
#include "ui/RunInterrupt.h"
#include "ui/StartSequence.h"
#include "ui/TitleLabel.h"
#include "ui/WindowAlarms.h"
#include "vypocet/SatHost.h"
#include "vypocet/SatVypocet.h"

namespace Ui {
class TSatMainf;
}
class QListView;
class AlarmNotifier;
class ElementUpdate;
class HelpCommands;
class MapCommand;
class MapWindow;
class PlaceChooser;
class StaleTable;

class TSatMainf final : public QMainWindow, public SatHost, public SettingsDialogHost {
  Q_OBJECT

 public:
  // Loads the settings from Sat.ini beside the executable, or from settingsPath.
  explicit TSatMainf(QWidget* parent = nullptr);
  explicit TSatMainf(const QString& settingsPath, QWidget* parent = nullptr);
  ~TSatMainf() override;

  // Menu commands.
  void VypocetMIClick();
  void TiskMIClick() { WriteShownTable(); }
  void NastaveniMIClick();
  void KonecMIClick() { close(); }

  // The pass commands: the window of the pass on a line of the list (double-click or
  // Enter), only visible passes or all, and the passes as an iCalendar file.
  void OpenPassWindow(const QModelIndex& listIndex);
  void OpenPassWindowOf(const TPassRecord& record);
  void ShowVisibleOnly(bool visibleOnly);
  void ExportCalendar(bool selectedOnly);
  // "Mapa": the world map of the selected satellites, raised when it is open already.
  MapWindow* OpenMap();
  // The pass window of the first line of the list that holds a pass (the screenshot's).
  void OpenFirstPassWindow();

  const TSatSettings& Settings() const { return settings_; }
  // Makes settings the current ones and applies them to the announcements; Sat.ini stays.
  void UseSettings(const TSatSettings& settings);
  // Makes the saved place of that name the current one, saves Sat.ini and computes again.
  void ChoosePlace(const QString& name);
  // The saved places' list in the menu bar's corner.
  PlaceChooser& Places() { return *placeChooser_; }
  // The last run's result, which the pass windows and the output file read.
  const TRunResult& LastRun() const { return lastRun_; }

  PassTableView& PassTable() { return *passTable_; }
  const PassTableView& PassTable() const { return *passTable_; }
  // Lays the header out for font, widens the window to the table and gives the font
  // to the header, the titles and the table; marks the title of the current sort.
  void ApplyTableFont(const QFont& font);
  // The settings' TableFont as a font of the header's kind.
  QFont TableQFont() const;
  // The click on a column title: chooses the sort order and re-sorts.
  void ZahlClick(TitleLabel* title);
  // Re-sorts the table by TrideniSat and TrideniPol.
  void SortTable();

  // SatHost: what the calculation run asks of the window. The count and the lines found are
  // shown, and messages let through, at most every few milliseconds: at ten thousand
  // satellites, doing it for each would cost more than the run itself.
  void Progress(int number, int count, const TPassTable& found) override;
  void ProcessMessages() override;
  // While the window closes during a run, the question whether to stop is answered Yes
  // without being shown.
  bool InterruptConfirmed() override { return interrupt_->Confirmed(); }
  // Escape was pressed and no run has asked about it yet.
  bool InterruptRequested() const { return interrupt_->Requested(); }

  // SettingsDialogHost: what the settings dialog changes in the window at once.
  QFont TableFont() const override { return TableQFont(); }
  FontRecord TakeTableFont(const QFont& font) override;
  void TakeElementFile(const QString& path) override { settings_.Soubor = path; }
  void TakeDialogSize(QSize size) override;

  // The controls and state the tests and the program's start work with.
  QTimer& SatT() { return announcer_->Timer(); }
  QTimer& StartT() { return start_->Timer(); }
  platform::QtStatusLine& StLine() { return *stLine_; }
  QListView* VystTabLB() const { return &passTable_->List(); }
  QLabel* ZahlaviL() const { return findChild<QLabel*>(QStringLiteral("ZahlaviL")); }
  // SatelitL, VychodL, ZapadL, MaxelevL
  TitleLabel* Title(const QString& name) const { return findChild<TitleLabel*>(name); }
  QAction* MenuItem(const QString& name) const { return findChild<QAction*>(name); }
  QLabel* NextPassLabel() const { return nextPassL_; }
  const QStringList& RiseList() const { return announcer_->RiseList(); }
  TAnnounceState AnnounceState() const { return announcer_->State(); }
  bool StartPending() const { return start_->Pending(); }
  // Whether the table is marked as computed for earlier settings.
  bool TableMarkedStale() const;
  AlarmNotifier& Alarms() { return alarms_->Notifier(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 signals:
  // A run started by "Výpočet" has ended and the table holds its lines.
  void RunFinished();

 private:
  void ConnectCommands();
  void FormCreate(const QString& settingsPath);
  // The about box, a child of this window once the program's start has made it.
  void SetCommandsEnabled(bool enabled);
  void ShowNextPass();
  // Asks for the output file's name and writes the shown lines with the last run's ages.
  void WriteShownTable();
  // The element file a download wrote, kept in Sat.ini at once.
  void TakeDownloadedFile(const QString& path);

  std::unique_ptr<Ui::TSatMainf> ui_;
  TSatSettings settings_;
  PassTableView* passTable_;
  std::unique_ptr<platform::QtStatusLine> stLine_;
  std::unique_ptr<platform::ScopedStatusLine> stLineInstalled_;
  HelpCommands* help_;            // Odkazy na síť WWW, Nápověda, Info
  StartSequence* start_;          // the about box at start, then the first run
  ElementUpdate* elementUpdate_;  // the update command, the data's age, the stale-data bar
  Announcer* announcer_;          // the rise list, its state and SatT
  RunInterrupt* interrupt_;
  WindowAlarms* alarms_;        // notifications, the command and the tray, before and during passes
  PlaceChooser* placeChooser_;  // the saved places, in the menu bar's corner
  QElapsedTimer progressShown_;
  QElapsedTimer messagesLet_;
  StaleTable* staleTable_;  // whether the table is still the settings', computed or marked
  MapCommand* map_;         // "Mapa", following the table's current line
  QTimer nextPassT_;
  QLabel* nextPassL_;

  QString settingsPath_;
  QFont designFont_;  // the header's font as designed; TableFont's other attributes

  TRunResult lastRun_;
};
