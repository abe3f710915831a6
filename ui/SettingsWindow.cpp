#include "ui/SettingsWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/SatMain.h"

namespace {

// Until the settings dialog is built, the command opens a window that says so
// and changes nothing.
QPointer<QDialog> settingsWindow;

}  // namespace

void CreateSettingsWindow(TSatMainf& mainWindow) {
  auto* dialog = new QDialog(&mainWindow);
  dialog->setObjectName(QStringLiteral("SatNastaveniF"));
  dialog->setWindowTitle(QStringLiteral("Nastavení parametrů"));
  auto* layout = new QVBoxLayout(dialog);
  auto* note =
      new QLabel(QStringLiteral("Nastavení parametrů v tomto sestavení zatím není k dispozici.\n"
                                "Parametry lze upravit v souboru Sat.ini vedle programu."),
                 dialog);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
  settingsWindow = dialog;
}

void ShowSettingsWindow(TSatMainf& mainWindow) {
  if (!settingsWindow) CreateSettingsWindow(mainWindow);
  settingsWindow->exec();
}
