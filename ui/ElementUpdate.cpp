#include "ui/ElementUpdate.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

#include "elements/ElementFile.h"
#include "nastaveni/DownloadProgress.h"
#include "network/DownloadLog.h"
#include "network/ElementDownload.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "platform/QtStatusLine.h"
#include "settings/SatSettings.h"

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// Minutes under an hour, hours under a day, else days.
QString AgeText(qint64 seconds) {
  seconds = std::max<qint64>(0, seconds);
  if (seconds < 3600) {
    return QCoreApplication::translate("ElementUpdate", "%1 min").arg(seconds / 60);
  }
  if (seconds < kSecondsPerDay) {
    return QCoreApplication::translate("ElementUpdate", "%1 h").arg(seconds / 3600);
  }
  return QCoreApplication::translate("ElementUpdate", "%1 d").arg(seconds / kSecondsPerDay);
}

// A field at the right of the status line: as wide as its text where there is room, cut with
// "…" where the window is narrower, never widening the window; its tooltip keeps the whole text.
QLabel* AddStatusField(QMainWindow& window, const QString& name) {
  auto* field = new platform::ElidedLabel(&window);
  field->setObjectName(name);
  field->setTextFormat(Qt::PlainText);
  field->setMinimumWidth(1);
  window.statusBar()->addPermanentWidget(field);
  return field;
}

QFrame* MakeBar(QWidget& parent, QLabel*& text, ElementUpdate& update) {
  auto* bar = new QFrame(&parent);
  bar->setObjectName(QStringLiteral("ZastaralaDataF"));
  bar->setFrameShape(QFrame::StyledPanel);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, QColor(255, 243, 205));
  palette.setColor(QPalette::WindowText, Qt::black);
  bar->setPalette(palette);
  text = new QLabel(bar);
  text->setObjectName(QStringLiteral("ZastaralaDataL"));
  text->setWordWrap(true);
  auto* button = new QPushButton(QCoreApplication::translate("ElementUpdate", "Aktualizovat"), bar);
  button->setObjectName(QStringLiteral("AktualizovatBT"));
  QObject::connect(button, &QPushButton::clicked, &update, &ElementUpdate::Update);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->addWidget(text, 1);
  layout->addWidget(button);
  bar->hide();
  return bar;
}

}  // namespace

QString ElementAgeText(const QString& path, double nowJulian) {
  return ElementAgeReader().Text(path, nowJulian);
}

QString ElementAgeReader::Text(const QString& path, double nowJulian) {
  const QFileInfo info(path);
  if (!info.exists()) {
    size_ = -1;
    return QCoreApplication::translate("ElementUpdate", "Soubor elementů nenalezen: %1")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
  }
  if (path != path_ || info.size() != size_ || info.lastModified() != modified_ ||
      info.metadataChangeTime() != changed_) {
    const TElementFile file = ReadElementSets(path);
    if (!file.error.isEmpty()) {
      size_ = -1;
      return file.error;
    }
    path_ = path;
    size_ = info.size();
    modified_ = info.lastModified();
    changed_ = info.metadataChangeTime();
    // A file without element sets is as old as now.
    oldestEpoch_ = std::numeric_limits<double>::infinity();
    for (const TElementRecord& record : file.records) {
      oldestEpoch_ = std::min(oldestEpoch_, record.elements.EpochJulian);
    }
  }
  const double oldest = std::min(oldestEpoch_, nowJulian);
  return QCoreApplication::translate("ElementUpdate", "Nejstarší elementy v souboru: %1")
      .arg(AgeText(std::llround((nowJulian - oldest) * double(kSecondsPerDay))));
}

QString LastDownloadText(const std::optional<QDateTime>& fetchedUtc, const QDateTime& nowUtc) {
  if (!fetchedUtc) return QCoreApplication::translate("ElementUpdate", "Nestaženo");
  return QCoreApplication::translate("ElementUpdate", "Staženo před %1")
      .arg(AgeText(fetchedUtc->secsTo(nowUtc)));
}

ElementUpdate::ElementUpdate(const TSatSettings& settings, QMainWindow& window,
                             QAction& enabledWith)
    : QObject(&window), settings_(settings), window_(window) {
  command_ =
      new QAction(QCoreApplication::translate("ElementUpdate", "Aktualizovat data"), &window);
  command_->setObjectName(QStringLiteral("AktualizovatMI"));
  command_->setToolTip(
      QCoreApplication::translate("ElementUpdate", "Stáhne soubor s elementy z jeho zdroje"));
  const QList<QAction*> menu = window.menuBar()->actions();
  const qsizetype after = menu.indexOf(&enabledWith);
  window.menuBar()->insertAction(menu.value(after + 1), command_);
  connect(command_, &QAction::triggered, this, &ElementUpdate::Update);
  connect(&enabledWith, &QAction::enabledChanged, command_, &QAction::setEnabled);

  bar_ = MakeBar(*window.centralWidget(), barText_, *this);
  connect(&enabledWith, &QAction::enabledChanged, bar_, &QWidget::setEnabled);
  if (auto* layout = qobject_cast<QBoxLayout*>(window.centralWidget()->layout())) {
    layout->addWidget(bar_);
  }

  fileAge_ = AddStatusField(window, QStringLiteral("StariSouboruL"));
  downloaded_ = AddStatusField(window, QStringLiteral("StazenoL"));
  ShowFileAge();
}

void ElementUpdate::Update() {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (settings_.Zdroj.trimmed().isEmpty()) {
    dialogs.ShowMessage(QCoreApplication::translate(
        "ElementUpdate",
        "Soubor s elementy nemá zdroj. Zvolte jej v Nastavení na kartě Družice "
        "(Zdroj)."));
    return;
  }
  const QString target = DownloadedElementFile(settings_.Zdroj, settings_.Soubor);
  const DownloadResult result = DownloadWithProgress(
      &window_, ElementFileRequest(settings_.Zdroj, target, settings_.MinPodil));
  if (!result.Succeeded()) {
    dialogs.ShowMessage(result.message);
    return;
  }
  // A fetch the two-hour rule skipped may have left no file there to move to.
  if (target != settings_.Soubor && QFileInfo::exists(target)) emit ElementFileMoved(target);
  platform::CurrentStatusLine().SetPanelText(0, result.message);
  bar_->hide();
  ShowFileAge();
}

void ElementUpdate::RunEnded(double oldestAgeDays) {
  ShowFileAge();
  if (oldestAgeDays <= kStaleDays) {
    bar_->hide();
    return;
  }
  barText_->setText(QCoreApplication::translate(
                        "ElementUpdate",
                        "Elementy některých družic jsou starší než 7 dní (nejstarší %1 dní), "
                        "přelety z nich mohou být nepřesné.")
                        .arg(int(oldestAgeDays)));
  bar_->show();
}

void ElementUpdate::ShowFileAge() {
  fileAge_->setText(age_.Text(settings_.Soubor, platform::UtcJulianNow()));
  // Beside the run's " Stáří dat" (the computed satellites' average at the interval's start) this
  // is another age: the oldest set of the whole file, now.
  fileAge_->setToolTip(fileAge_->text() + u'\n' +
                       QCoreApplication::translate(
                           "ElementUpdate",
                           "Stáří nejstarší sady elementů v souboru ode dneška, podle její epochy. "
                           "„Stáří dat“ vlevo je průměrné stáří sad vypočtených družic "
                           "k začátku výpočtu."));
  const QUrl source(settings_.Zdroj.trimmed());
  downloaded_->setText(
      LastDownloadText(DownloadLog(DefaultDownloadLogPath()).LastFetch(source, settings_.Soubor),
                       platform::CurrentClock().UtcNow()));
  downloaded_->setToolTip(downloaded_->text());
}
