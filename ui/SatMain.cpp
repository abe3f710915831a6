#include "ui/SatMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListView>
#include <exception>

#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "settings/SettingsFile.h"
#include "ui/AlarmNotifier.h"
#include "ui/ElementUpdate.h"
#include "ui/HelpCommands.h"
#include "ui/MapCommand.h"
#include "ui/MapWindow.h"
#include "ui/PassFiles.h"
#include "ui/PassTableHeader.h"
#include "ui/PassWindow.h"
#include "ui/PlaceChooser.h"
#include "ui/RememberLinks.h"
#include "ui/RunInterrupt.h"
#include "ui/RunScope.h"
#include "ui/SettingsWindow.h"
#include "ui/StaleTable.h"
#include "ui/StartSequence.h"
#include "ui/StatusLabels.h"
#include "ui/TableFont.h"
#include "ui/TableModel.h"
#include "ui/TitleLabel.h"
#include "ui/WindowAlarms.h"
#include "ui/WindowFit.h"
#include "ui_SatMain.h"
#include "vypocet/OutputText.h"
#include "vypocet/ParallelScan.h"
#include "vypocet/PassTableCommand.h"

namespace {

// The designed widgets, made before the members that work with them.
std::unique_ptr<Ui::TSatMainf> SetUpUi(TSatMainf& window) {
  auto ui = std::make_unique<Ui::TSatMainf>();
  ui->setupUi(&window);
  return ui;
}

constexpr int kNextPassTickMs = 1000;
// Often enough that the count runs and the table grows as the user watches.
constexpr qint64 kProgressShownMs = 100;
// Often enough that Escape and the window's repainting feel immediate.
constexpr qint64 kMessagesLetMs = 10;

bool Due(QElapsedTimer& since, qint64 intervalMs) {
  if (since.isValid() && since.elapsed() < intervalMs) return false;
  since.start();
  return true;
}

}  // namespace

TSatMainf::TSatMainf(QWidget* parent) : TSatMainf(SettingsFilePath(), parent) {}

TSatMainf::TSatMainf(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      ui_(SetUpUi(*this)),
      passTable_(new PassTableView(*ui_->VystTabLB, *ui_->ZahlaviL,
                                   {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL},
                                   this)),
      announcer_(new Announcer(settings_, *ui_->VystTabLB, this)),
      interrupt_(new RunInterrupt(*this)),
      alarms_(new WindowAlarms(settings_, *passTable_, *this)) {
  // Courier New at 13 pixels, as designed; fontconfig gives a metric-compatible face.
  designFont_ = ui_->ZahlaviL->font();
  designFont_.setStyleHint(QFont::TypeWriter);
  designFont_.setFixedPitch(true);

  ui_->Bevel1->setFrameShape(QFrame::HLine);
  ui_->Bevel1->setFrameShadow(QFrame::Sunken);

  QFont statusFont = QApplication::font();
  statusFont.setBold(true);
  ui_->StLine->setFont(statusFont);
  stLine_ = std::make_unique<platform::QtStatusLine>(*ui_->StLine, QList<int>{400, 20});
  nextPassL_ = AddStatusLabels(*ui_->StLine);

  ConnectCommands();

  help_ = new HelpCommands(settings_, *ui_->OdkazyMI, *ui_->NapovedaMI, *ui_->InfoMI, *this);
  start_ = new StartSequence([this] { return help_->AboutBox(); },
                             [this] {
                               if (settings_.Vypocet) VypocetMIClick();
                             },
                             this);
  nextPassT_.setInterval(kNextPassTickMs);
  connect(&nextPassT_, &QTimer::timeout, this, &TSatMainf::ShowNextPass);
  nextPassT_.start();

  placeChooser_ = new PlaceChooser([this](const QString& name) { ChoosePlace(name); }, this);
  ui_->menubar->setCornerWidget(placeChooser_);
  FormCreate(settingsPath);
  placeChooser_->Show(settings_);
  elementUpdate_ = new ElementUpdate(settings_, *this, *ui_->NastaveniMI);
  connect(elementUpdate_, &ElementUpdate::ElementFileMoved, this, &TSatMainf::TakeDownloadedFile);
  staleTable_ = new StaleTable(*this, *ui_->VypocetMI);
  map_ = new MapCommand(settings_, *passTable_, *this);
}

TSatMainf::~TSatMainf() = default;

void TSatMainf::ConnectCommands() {
  for (TitleLabel* title : {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL}) {
    title->setAutoFillBackground(true);
    title->raise();
    connect(title, &TitleLabel::clicked, this, [this, title] { ZahlClick(title); });
  }
  connect(ui_->VypocetMI, &QAction::triggered, this, &TSatMainf::VypocetMIClick);
  connect(ui_->TiskMI, &QAction::triggered, this, &TSatMainf::TiskMIClick);
  connect(ui_->NastaveniMI, &QAction::triggered, this, &TSatMainf::NastaveniMIClick);
  connect(ui_->KonecMI, &QAction::triggered, this, &TSatMainf::KonecMIClick);
  connect(ui_->PreletMI, &QAction::triggered, this,
          [this] { OpenPassWindow(ui_->VystTabLB->currentIndex()); });
  connect(ui_->ViditelneMI, &QAction::toggled, this, &TSatMainf::ShowVisibleOnly);
  connect(ui_->MapaMI, &QAction::triggered, this, &TSatMainf::OpenMap);
  connect(ui_->KalendarMI, &QAction::triggered, this, [this] { ExportCalendar(false); });
  connect(ui_->KalendarVybranyMI, &QAction::triggered, this, [this] { ExportCalendar(true); });
  // Double-click or Enter, or a single click where the desktop opens items so.
  connect(ui_->VystTabLB, &QListView::activated, this, &TSatMainf::OpenPassWindow);
  connect(&alarms_->Notifier(), &AlarmNotifier::OpenPassRequested, this,
          &TSatMainf::OpenPassWindowOf);
}

void TSatMainf::FormCreate(const QString& settingsPath) {
  settingsPath_ = settingsPath;
  announcer_->Forget();
  TSatSettings base;
  base.TableFont = ToFontRecord(designFont_);

  // Loading writes the announcement note into this window's status line.
  stLineInstalled_ = std::make_unique<platform::ScopedStatusLine>(*stLine_);
  const TLoadedSettings loaded = LoadSettings(settingsPath, base);
  settings_ = loaded.settings;
  // A relative element file lies beside Sat.ini wherever the program was started from; saving
  // writes the name back as Sat.ini gave it.
  settings_.Soubor = FileBesideSettings(settingsPath, settings_.Soubor);
  if (!QFileInfo::exists(settingsPath)) SelectEverySatellite(settings_, settings_.Soubor);
  if (!loaded.announcing.isEmpty()) stLine_->SetPanelText(1, loaded.announcing);
  ApplyTableFont(TableQFont());
  announcer_->SetAnnouncing(settings_.Ohlasovat);
  if (settings_.Cas) TakeStartFromClocks(settings_);
  alarms_->SettingsChanged();

  for (TitleLabel* title : {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL}) {
    title->move(title->x(), ui_->ZahlaviL->y());
  }
}

void TSatMainf::SetCommandsEnabled(bool enabled) {
  ui_->VypocetMI->setEnabled(enabled);
  ui_->TiskMI->setEnabled(enabled);
  ui_->NastaveniMI->setEnabled(enabled);
  // Another place chosen during a run would start a run inside it.
  placeChooser_->setEnabled(enabled);
}

void TSatMainf::VypocetMIClick() {
  // A first start selects nothing; the empty table alone would not say where to choose.
  // The run still goes on, so that the last run's passes and announcements end.
  if (settings_.Druzice.isEmpty()) platform::CurrentDialogs().ShowMessage(NoSatellitesSelected());
  // The three commands come back on every path, an unhandled failure of the run
  // included: otherwise the user could neither compute again nor change the settings.
  RunScope scope([this](bool enabled) {
    SetCommandsEnabled(enabled);
    if (enabled) interrupt_->RunEnded();
  });
  interrupt_->RunStarted();
  // Each run lets the window's messages through at its first chance, as the last run may have
  // done so a moment ago: a short run would otherwise never hear Escape or "Konec".
  messagesLet_.invalidate();
  progressShown_.invalidate();
  announcer_->RunStarted();
  ApplyTableFont(TableQFont());
  try {
    // The run's satellites go to as many workers as the machine has cores.
    lastRun_ = ComputePassTable(*this, settings_, DefaultRunThreads());
  } catch (const std::exception& error) {
    // The run's unhandled failure reaches the user as its text; no rise is announced
    // until the next run, since the state stays asComputing.
    platform::CurrentDialogs().ShowMessage(QString::fromLocal8Bit(error.what()));
    return;
  }
  const bool replaced = lastRun_.outcome != TRunOutcome::SettingsRefused;
  if (replaced) {
    passTable_->SetWholeNames(lastRun_.names);
    passTable_->Replace(lastRun_.table);
  }
  staleTable_->RunEnded(settings_, replaced);
  announcer_->RunEnded(passTable_->Table().Lines(), LocalZoneOf(settings_));
  alarms_->RunEnded();
  elementUpdate_->RunEnded(lastRun_.DataAgeMax);
  SetCommandsEnabled(true);
  if (OffersOutputFile(lastRun_, settings_)) WriteShownTable();
  emit RunFinished();
}

void TSatMainf::OpenPassWindow(const QModelIndex& listIndex) {
  if (const TPassRecord* record = passTable_->RecordAt(listIndex)) OpenPassWindowOf(*record);
}

void TSatMainf::OpenPassWindowOf(const TPassRecord& record) {
  PassWindow* window = OpenRunPassWindow(
      record, lastRun_, LinkFrequenciesOf(settings_.Kmitocty, settings_.DownlinkMHz, record.name),
      settings_.Stanice, this);
  if (window) RememberLinks(*window, settings_, settingsPath_);
}

MapWindow* TSatMainf::OpenMap() {
  return map_->Open();
}

void TSatMainf::OpenFirstPassWindow() {
  const QModelIndex first = passTable_->FirstPass();
  if (first.isValid()) OpenPassWindow(first);
}

void TSatMainf::ShowVisibleOnly(bool visibleOnly) {
  ui_->ViditelneMI->setChecked(visibleOnly);
  passTable_->ShowVisibleOnly(visibleOnly);
}

void TSatMainf::ExportCalendar(bool selectedOnly) {
  ExportPassesToCalendar(this, passTable_->ShownRecords(selectedOnly), selectedOnly);
}

void TSatMainf::ShowNextPass() {
  nextPassL_->setText(passTable_->NextPassText(platform::UtcJulianNow()));
  alarms_->ShowNextPass(nextPassL_->text());
}

void TSatMainf::NastaveniMIClick() {
  if (const std::optional<TSatSettings> edited = ShowSettingsWindow(*this, *this, settings_)) {
    UseSettings(*edited);
    SaveSettings(settingsPath_, settings_);
    if (staleTable_->SettingsConfirmed(settings_)) VypocetMIClick();
  }
}

bool TSatMainf::TableMarkedStale() const {
  return staleTable_->Marked();
}

void TSatMainf::ChoosePlace(const QString& name) {
  if (!UsePlace(settings_, name)) return;
  SaveObserver(settingsPath_, settings_);
  placeChooser_->Show(settings_);
  VypocetMIClick();
}

void TSatMainf::UseSettings(const TSatSettings& settings) {
  settings_ = settings;
  settings_.Soubor = FileBesideSettings(settingsPath_, settings_.Soubor);
  placeChooser_->Show(settings_);
  announcer_->SetAnnouncing(settings_.Ohlasovat);
  alarms_->SettingsChanged();
  stLine_->SetPanelText(1, AnnouncingText(settings_.Ohlasovat));
}

FontRecord TSatMainf::TakeTableFont(const QFont& font) {
  settings_.TableFont = ToFontRecord(font);
  ApplyTableFont(font);
  return settings_.TableFont;
}

void TSatMainf::TakeDialogSize(QSize size) {
  settings_.NastaveniSirka = size.width();
  settings_.NastaveniVyska = size.height();
}

void TSatMainf::closeEvent(QCloseEvent* event) {
  const std::int32_t asked = settings_.Alarmy.Lista;
  const bool keep = alarms_->KeepOnClose(settings_.Alarmy.Lista);
  if (settings_.Alarmy.Lista != asked) SaveTrayChoice(settingsPath_, settings_.Alarmy.Lista);
  if (keep) {
    hide();
    event->ignore();
    return;
  }
  interrupt_->WindowClosing();
  QMainWindow::closeEvent(event);
}

QFont TSatMainf::TableQFont() const {
  return ToQFont(settings_.TableFont, designFont_);
}

void TSatMainf::ApplyTableFont(const QFont& font) {
  // The header's place is the layout's; settle it before the titles are laid over it.
  if (centralWidget()->layout()) centralWidget()->layout()->activate();
  WidenToFit(*this, PassTableHeader::Width(font));
  passTable_->Lay(font, settings_.TrideniSat, settings_.TrideniPol);
}

void TSatMainf::ZahlClick(TitleLabel* title) {
  if (passTable_->Choose(title, settings_.TrideniSat, settings_.TrideniPol)) SortTable();
}

void TSatMainf::Progress(int number, int count, const TPassTable& found) {
  // The first satellite starts the table afresh and the last shows the whole count.
  if (!Due(progressShown_, kProgressShownMs) && number != 1 && number != count) return;
  passTable_->ShowFound(number, found);
  stLine_->SetPanelText(0, ProgressText(number, count));
}

void TSatMainf::ProcessMessages() {
  if (Due(messagesLet_, kMessagesLetMs)) QCoreApplication::processEvents();
}

void TSatMainf::SortTable() {
  passTable_->Sort(settings_.TrideniSat, settings_.TrideniPol);
}

void TSatMainf::WriteShownTable() {
  passTable_->ShowNewLines();
  // The header names the place and zone the lines were computed for, also when "O. K." has
  // changed them since; the file's name is the one asked for now.
  TSatSettings header = staleTable_->ComputedWith().value_or(settings_);
  header.ParTisk = settings_.ParTisk;
  WriteOutputFile(passTable_->ShownLines(), header,
                  DataAges{lastRun_.DataAgeMin, lastRun_.DataAgeMax, lastRun_.DataAgeAverage},
                  settingsPath_);
  settings_.ParTisk = header.ParTisk;
}

void TSatMainf::TakeDownloadedFile(const QString& path) {
  settings_.Soubor = path;
  SaveElementFile(settingsPath_, path);
}
