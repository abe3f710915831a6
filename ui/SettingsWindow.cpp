#include "ui/SettingsWindow.h"

#include <QWidget>

void CreateSettingsWindow(QWidget& owner, SettingsDialogHost& host, const QString& settingsPath) {
  new TSatNastaveniF(host, settingsPath, &owner);
}

void ShowSettingsWindow(QWidget& owner, SettingsDialogHost& host) {
  auto* dialog = owner.findChild<TSatNastaveniF*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) {
    CreateSettingsWindow(owner, host);
    dialog = owner.findChild<TSatNastaveniF*>(QString(), Qt::FindDirectChildrenOnly);
  }
  dialog->Execute();
}
