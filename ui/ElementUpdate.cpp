#include "ui/ElementUpdate.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "network/ElementDownload.h"
#include "platform/Platform.h"
#include "settings/DownloadProgress.h"
#include "settings/SatSettings.h"

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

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

QString FileAgeText(const QString& path, const QDateTime& now) {
  const QFileInfo file(path);
  if (!file.exists())
    return QCoreApplication::translate("ElementUpdate", "Soubor elementů nenalezen");
  const qint64 seconds = std::max<qint64>(0, file.lastModified().secsTo(now));
  if (seconds < 3600)
    return QCoreApplication::translate("ElementUpdate", "Elementy: stáří %1 min").arg(seconds / 60);
  if (seconds < kSecondsPerDay)
    return QCoreApplication::translate("ElementUpdate", "Elementy: stáří %1 h").arg(seconds / 3600);
  return QCoreApplication::translate("ElementUpdate", "Elementy: stáří %1 d")
      .arg(seconds / kSecondsPerDay);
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

  fileAge_ = new QLabel(&window);
  fileAge_->setObjectName(QStringLiteral("StariSouboruL"));
  window.statusBar()->addPermanentWidget(fileAge_);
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
  const DownloadResult result =
      DownloadWithProgress(&window_, ElementFileRequest(settings_.Zdroj, settings_.Soubor));
  if (!result.Succeeded()) {
    dialogs.ShowMessage(result.message);
    return;
  }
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
  fileAge_->setText(FileAgeText(settings_.Soubor, QDateTime::currentDateTime()));
}
