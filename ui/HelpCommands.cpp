#include "ui/HelpCommands.h"

#include <QAction>
#include <QWidget>

#include "ui/HelpWindow.h"
#include "ui/LinksPage.h"
#include "ui/SatInfo.h"

HelpCommands::HelpCommands(const TSatSettings& settings, QAction& links, QAction& help,
                           QAction& info, QWidget& window)
    : QObject(&window), settings_(settings), window_(window) {
  connect(&links, &QAction::triggered, this, [this] { OpenLinksPage(settings_); });
  connect(&help, &QAction::triggered, this, &HelpCommands::ShowHelp);
  connect(&info, &QAction::triggered, this, [this] {
    if (TSatInfoF* about = AboutBox()) about->exec();
  });
}

TSatInfoF* HelpCommands::AboutBox() const {
  return window_.findChild<TSatInfoF*>(QString(), Qt::FindDirectChildrenOnly);
}

void HelpCommands::ShowHelp() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(&window_);
  helpWindow_->ShowContents();
}
