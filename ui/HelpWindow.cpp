#include "ui/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/AppFolders.h"
#include "settings/ProgramPaths.h"

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("NapovedaF"));
  setWindowTitle(QCoreApplication::translate("HelpWindow", "Nápověda"));
  setModal(false);
  resize(560, 480);
  browser_->setObjectName(QStringLiteral("NapovedaTB"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
}

QString HelpWindow::FileName() {
  return HelpPageName();
}

void HelpWindow::ShowContents() {
  const QString path = platform::FindDataFile(FileName());
  // A missing page is no error to report: the window says what is missing instead.
  if (QFileInfo::exists(path)) {
    browser_->setSource(QUrl::fromLocalFile(path));
    browser_->reload();
  } else {
    browser_->setPlainText(
        QCoreApplication::translate("HelpWindow", "Soubor nápovědy %1 nebyl nalezen.")
            .arg(QDir::toNativeSeparators(path)));
  }
  show();
  raise();
  activateWindow();
}
