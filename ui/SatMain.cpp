#include "ui/SatMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "platform/AppFolders.h"
#include "platform/Choosers.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "ui/Announcer.h"
#include "ui/ElementUpdate.h"
#include "ui/HelpWindow.h"
#include "ui/LinksPage.h"
#include "ui/MapWindow.h"
#include "ui/PassFiles.h"
#include "ui/PassTableHeader.h"
#include "ui/SatAnnounce.h"
#include "ui/SatInfo.h"
#include "ui/SettingsWindow.h"
#include "ui/TableDelegate.h"
#include "ui/TableFont.h"
#include "ui/TableModel.h"
#include "ui/TitleLabel.h"
#include "ui/VisiblePassFilter.h"
#include "ui_SatMain.h"
#include "vypocet/OutputText.h"
#include "vypocet/PassTableCommand.h"
#include "vypocet/SatVypocet.h"
#include "vypocet/TableSort.h"

namespace {

// The designed widgets, made before the members that work with them.
std::unique_ptr<Ui::TSatMainf> SetUpUi(TSatMainf& window) {
  auto ui = std::make_unique<Ui::TSatMainf>();
  ui->setupUi(&window);
  return ui;
}

// The run's satellites go to as many workers as the machine has cores.
int RunThreads() {
  return DefaultRunThreads();
}

constexpr int kStartDisplayMs = 3000;  // the about box at start
constexpr int kNextPassTickMs = 1000;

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

// Keeps the wait cursor and the disabled commands for exactly the life of a run,
// whichever way it ends.
class RunScope {
 public:
  explicit RunScope(std::function<void(bool)> setCommandsEnabled)
      : setCommandsEnabled_(std::move(setCommandsEnabled)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setCommandsEnabled_(false);
  }
  ~RunScope() {
    setCommandsEnabled_(true);
    QApplication::restoreOverrideCursor();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  std::function<void(bool)> setCommandsEnabled_;
};

}  // namespace

TSatMainf::TSatMainf(QWidget* parent) : TSatMainf(SettingsFilePath(), parent) {}

TSatMainf::TSatMainf(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      ui_(SetUpUi(*this)),
      table_(new TableModel(this)),
      shown_(new VisiblePassFilter(this)),
      header_(*ui_->ZahlaviL, {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL}) {
  shown_->setSourceModel(table_);
  announcer_ = new Announcer(SatSettings, *ui_->VystTabLB, this);

  // Courier New at 13 pixels, as designed; fontconfig gives a metric-compatible face.
  designFont_ = ui_->ZahlaviL->font();
  designFont_.setStyleHint(QFont::TypeWriter);
  designFont_.setFixedPitch(true);

  ui_->Bevel1->setFrameShape(QFrame::HLine);
  ui_->Bevel1->setFrameShadow(QFrame::Sunken);

  ui_->VystTabLB->setModel(shown_);
  ui_->VystTabLB->setItemDelegate(new TableDelegate(ui_->VystTabLB));
  ui_->VystTabLB->setUniformItemSizes(true);
  ui_->VystTabLB->setLayoutMode(QListView::SinglePass);

  QFont statusFont = QApplication::font();
  statusFont.setBold(true);
  ui_->StLine->setFont(statusFont);
  stLine_ = std::make_unique<platform::QtStatusLine>(*ui_->StLine, QList<int>{400, 20});
  nextPassL_ = new QLabel(ui_->StLine);
  nextPassL_->setObjectName(QStringLiteral("DalsiL"));
  nextPassL_->setTextFormat(Qt::PlainText);
  ui_->StLine->addPermanentWidget(nextPassL_);

  for (TitleLabel* title : {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL}) {
    title->setAutoFillBackground(true);
    title->raise();
    connect(title, &TitleLabel::clicked, this, [this, title] { ZahlClick(title); });
  }

  connect(ui_->VypocetMI, &QAction::triggered, this, &TSatMainf::VypocetMIClick);
  connect(ui_->TiskMI, &QAction::triggered, this, &TSatMainf::TiskMIClick);
  connect(ui_->NastaveniMI, &QAction::triggered, this, &TSatMainf::NastaveniMIClick);
  connect(ui_->OdkazyMI, &QAction::triggered, this, &TSatMainf::OdkazyMIClick);
  connect(ui_->NapovedaMI, &QAction::triggered, this, &TSatMainf::NapovedaMIClick);
  connect(ui_->InfoMI, &QAction::triggered, this, &TSatMainf::InfoMIClick);
  connect(ui_->KonecMI, &QAction::triggered, this, &TSatMainf::KonecMIClick);
  connect(ui_->PreletMI, &QAction::triggered, this,
          [this] { OpenPassWindow(ui_->VystTabLB->currentIndex()); });
  connect(ui_->ViditelneMI, &QAction::toggled, this, &TSatMainf::ShowVisibleOnly);
  connect(ui_->MapaMI, &QAction::triggered, this, &TSatMainf::OpenMap);
  connect(ui_->KalendarMI, &QAction::triggered, this, [this] { ExportCalendar(false); });
  connect(ui_->KalendarVybranyMI, &QAction::triggered, this, [this] { ExportCalendar(true); });
  // Double-click or Enter, or a single click where the desktop opens items so.
  connect(ui_->VystTabLB, &QListView::activated, this, &TSatMainf::OpenPassWindow);

  startT_.setObjectName(QStringLiteral("StartT"));
  startT_.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the display early
  connect(&startT_, &QTimer::timeout, this, &TSatMainf::StartTTimer);
  nextPassT_.setInterval(kNextPassTickMs);
  connect(&nextPassT_, &QTimer::timeout, this, &TSatMainf::ShowNextPass);
  nextPassT_.start();

  // Escape is seen before any control of this window gets it (key preview).
  qApp->installEventFilter(this);

  FormCreate(settingsPath);
  elementUpdate_ = new ElementUpdate(*this, *ui_->NastaveniMI);
}

TSatMainf::~TSatMainf() {
  qApp->removeEventFilter(this);
}

void TSatMainf::FormCreate(const QString& settingsPath) {
  settingsPath_ = settingsPath;
  SatSettings.Druzice.clear();
  announcer_->Forget();
  SatSettings.TableFont = ToFontRecord(designFont_);

  // Loading writes the announcement note into this window's status line.
  stLineInstalled_ = std::make_unique<platform::ScopedStatusLine>(*stLine_);
  const TLoadedSettings loaded = LoadSettings(settingsPath, SatSettings);
  SatSettings = loaded.settings;
  if (!loaded.announcing.isEmpty()) stLine_->SetPanelText(1, loaded.announcing);
  ApplyTableFont(TableQFont());
  announcer_->SetAnnouncing(SatSettings.Ohlasovat);
  if (SatSettings.Cas) TakeStartFromClocks(SatSettings);

  startPending_ = true;
  connect(
      qApp, &QGuiApplication::applicationStateChanged, this,
      [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) FirstActivate();
      },
      Qt::QueuedConnection);

  for (TitleLabel* title : {ui_->SatelitL, ui_->VychodL, ui_->ZapadL, ui_->MaxelevL}) {
    title->move(title->x(), ui_->ZahlaviL->y());
  }
}

void TSatMainf::FirstActivate() {
  if (!startPending_) return;
  startT_.setInterval(kStartDisplayMs);
  startT_.start();
  startPending_ = false;
  if (TSatInfoF* info = InfoWindow()) info->exec();
  if (SatSettings.Vypocet) VypocetMIClick();
}

void TSatMainf::StartTTimer() {
  TSatInfoF* info = InfoWindow();
  if (info && info->isVisible()) info->done(QDialog::Accepted);
  startT_.stop();
}

void TSatMainf::SetCommandsEnabled(bool enabled) {
  ui_->VypocetMI->setEnabled(enabled);
  ui_->TiskMI->setEnabled(enabled);
  ui_->NastaveniMI->setEnabled(enabled);
}

void TSatMainf::VypocetMIClick() {
  // A first start selects nothing; the empty table alone would not say where to choose.
  // The run still goes on, so that the last run's passes and announcements end.
  if (SatSettings.Druzice.isEmpty()) platform::CurrentDialogs().ShowMessage(kNoSatellitesSelected);
  // The three commands come back on every path, an unhandled failure of the run
  // included: otherwise the user could neither compute again nor change the settings.
  RunScope scope([this](bool enabled) {
    SetCommandsEnabled(enabled);
    running_ = !enabled;
  });
  interruptRequest_ = false;
  announcer_->RunStarted();
  ApplyTableFont(TableQFont());
  try {
    lastRun_ = ComputePassTable(*this, SatSettings, RunThreads());
  } catch (const std::exception& error) {
    // The run's unhandled failure reaches the user as its text; no rise is announced
    // until the next run, since the state stays asComputing.
    platform::CurrentDialogs().ShowMessage(QString::fromLocal8Bit(error.what()));
    return;
  }
  SetPassSite({lastRun_.frame.ObserverSite, lastRun_.frame.HorizonAngle, lastRun_.frame.ZoneOffset},
              lastRun_.elements);
  if (lastRun_.outcome != TRunOutcome::SettingsRefused) table_->Replace(lastRun_.table);
  announcer_->RunEnded(table_->Lines(), SatSettings.CasPasmo);
  elementUpdate_->RunEnded(lastRun_.DataAgeMax);
  SetCommandsEnabled(true);
  if (OffersOutputFile(lastRun_, SatSettings)) WriteShownTable();
  emit RunFinished();
}

void TSatMainf::AddTablePass(const QString& line, const TPassRecord& record) {
  table_->Append(line, record);
}

void TSatMainf::SetPassSite(const PassSite& site, const QHash<QString, TSatElements>& elements) {
  passSite_ = site;
  passElements_ = elements;
}

void TSatMainf::OpenPassWindow(const QModelIndex& listIndex) {
  const TPassRecord* record = table_->Record(shown_->mapToSource(listIndex).row());
  if (!record) return;
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (record->neverSets) {
    dialogs.ShowMessage(QStringLiteral("Družice nezapadá, přelet nemá východ ani západ."));
    return;
  }
  const auto elements = passElements_.constFind(record->name);
  if (elements == passElements_.cend()) {
    dialogs.ShowMessage(
        QStringLiteral("Dráhové elementy družice %1 nejsou k dispozici.").arg(record->name));
    return;
  }
  auto* window =
      new PassWindow(*record, TSatModel(*elements), passSite_, SatSettings.DownlinkMHz, this);
  connect(window, &PassWindow::DownlinkChanged, this, [this](double megahertz) {
    SatSettings.DownlinkMHz = megahertz;
    SaveDownlink(settingsPath_, megahertz);
  });
  window->show();
}

MapWindow* TSatMainf::OpenMap() {
  auto* window = new MapWindow(SatSettings, MapLand::kImageFolder, this);
  window->show();
  return window;
}

void TSatMainf::OpenFirstPassWindow() {
  for (int row = 0; row < shown_->rowCount(); ++row) {
    const QModelIndex index = shown_->index(row, 0);
    const TPassRecord* record = table_->Record(shown_->mapToSource(index).row());
    if (record && !record->neverSets) {
      OpenPassWindow(index);
      return;
    }
  }
}

void TSatMainf::ShowVisibleOnly(bool visibleOnly) {
  ui_->ViditelneMI->setChecked(visibleOnly);
  shown_->SetVisibleOnly(visibleOnly);
}

QList<TPassRecord> TSatMainf::ShownRecords(bool selectedOnly) const {
  QModelIndexList rows;
  if (selectedOnly) {
    rows = ui_->VystTabLB->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
  } else {
    for (int row = 0; row < shown_->rowCount(); ++row) rows.append(shown_->index(row, 0));
  }
  QList<TPassRecord> records;
  for (const QModelIndex& index : rows) {
    const TPassRecord* record = table_->Record(shown_->mapToSource(index).row());
    if (record && !record->neverSets) records.append(*record);
  }
  return records;
}

void TSatMainf::ExportCalendar(bool selectedOnly) {
  ExportPassesToCalendar(this, ShownRecords(selectedOnly), selectedOnly);
}

QString TSatMainf::NextPassText() const {
  const double now = platform::UtcJulianNow();
  const std::optional<TPassRecord> next = table_->NextRise(now);
  if (!next) return {};
  return QStringLiteral("Další: %1 za %2").arg(next->name, Countdown(next->rise - now));
}

void TSatMainf::ShowNextPass() {
  nextPassL_->setText(NextPassText());
}

void TSatMainf::TiskMIClick() {
  WriteShownTable();
}

void TSatMainf::NastaveniMIClick() {
  ShowSettingsWindow(*this, *this);
}

void TSatMainf::TakeTableFont(const QFont& font) {
  SatSettings.TableFont = ToFontRecord(font);
  ApplyTableFont(font);
}

void TSatMainf::SetAnnouncing(bool on) {
  announcer_->SetAnnouncing(on);
}

void TSatMainf::OdkazyMIClick() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const QString page = LinksPagePath();
  const QString notWritten =
      WriteLinksPage(platform::FindDataFile(QStringLiteral("Kolvex.htm")), SatSettings, page);
  if (!notWritten.isEmpty()) {
    dialogs.ShowMessage(notWritten);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    dialogs.ShowMessage(
        QStringLiteral("Stránku s odkazy %1 se nepodařilo otevřít: nelze spustit webový "
                       "prohlížeč.")
            .arg(QDir::toNativeSeparators(page)));
  }
}

void TSatMainf::NapovedaMIClick() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(this);
  helpWindow_->ShowContents();
}

TSatInfoF* TSatMainf::InfoWindow() const {
  return findChild<TSatInfoF*>(QString(), Qt::FindDirectChildrenOnly);
}

void TSatMainf::InfoMIClick() {
  if (TSatInfoF* info = InfoWindow()) info->exec();
}

void TSatMainf::KonecMIClick() {
  close();
}

void TSatMainf::closeEvent(QCloseEvent* event) {
  // A run would otherwise go on computing behind a window that is gone, and could
  // still ask for the output file; it stops at its next check instead.
  if (running_) {
    closing_ = true;
    interruptRequest_ = true;
  }
  QMainWindow::closeEvent(event);
}

bool TSatMainf::InterruptConfirmed() {
  if (!std::exchange(interruptRequest_, false)) return false;
  return closing_ || platform::CurrentDialogs().AskYesNo(kInterruptQuestion);
}

bool TSatMainf::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Escape && widget && widget->window() == this) {
      interruptRequest_ = true;
    }
  }
  return false;
}

QFont TSatMainf::TableQFont() const {
  return ToQFont(SatSettings.TableFont, designFont_);
}

void TSatMainf::ApplyTableFont(const QFont& font) {
  // The header's place is the layout's; settle it before the titles are laid over it.
  if (centralWidget()->layout()) centralWidget()->layout()->activate();
  const int tableWidth = PassTableHeader::Width(font);
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect available = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect outer = frameGeometry();
  const int frameExtra = outer.width() - width();  // the window's borders, outside the client
  if (tableWidth > available.width()) {
    move(available.left(), outer.top());
    resize(available.width() - frameExtra, height());
  } else if (tableWidth > outer.width()) {
    resize(tableWidth - frameExtra, height());
    if (outer.left() + tableWidth > available.left() + available.width()) {
      move(available.left() + available.width() - tableWidth, outer.top());
    }
  }
  header_.Lay(font, SatSettings.TrideniSat, SatSettings.TrideniPol);
  ui_->VystTabLB->setFont(font);
}

void TSatMainf::ZahlClick(TitleLabel* title) {
  if (header_.Choose(title, SatSettings.TrideniSat, SatSettings.TrideniPol)) SortTable();
}

void TSatMainf::Progress(int number, int count, const TPassTable& found) {
  if (number == 1) table_->Clear();
  for (int row = table_->Count(); row < found.lines.size(); ++row) {
    table_->Append(found.lines[row], found.passes[row]);
  }
  stLine_->SetPanelText(0, ProgressText(number, count));
}

void TSatMainf::ClearTable() {
  table_->Clear();
}

int TSatMainf::TableLineCount() const {
  return table_->Count();
}

void TSatMainf::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TSatMainf::SortTable() {
  TPassTable table = table_->Table();
  // A line whose elevation does not read leaves the table as it was.
  if (!table.Sort(TSortMode::Display, SatSettings.TrideniSat, SatSettings.TrideniPol)) return;
  table_->Replace(std::move(table));
}

QStringList TSatMainf::ShownLines() const {
  QStringList lines;
  for (int row = 0; row < shown_->rowCount(); ++row) {
    lines.append(table_->Line(shown_->mapToSource(shown_->index(row, 0)).row()));
  }
  return lines;
}

void TSatMainf::WriteShownTable() {
  table_->ShowNewLines();
  WriteOutputFile(ShownLines(), SatSettings,
                  DataAges{lastRun_.DataAgeMin, lastRun_.DataAgeMax, lastRun_.DataAgeAverage});
}

QListView* TSatMainf::VystTabLB() const {
  return ui_->VystTabLB;
}

QLabel* TSatMainf::ZahlaviL() const {
  return ui_->ZahlaviL;
}

TitleLabel* TSatMainf::Title(const QString& name) const {
  return findChild<TitleLabel*>(name);
}

QAction* TSatMainf::MenuItem(const QString& name) const {
  return findChild<QAction*>(name);
}
