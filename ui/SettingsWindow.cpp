#include "ui/SettingsWindow.h"

#include <QWidget>

void CreateSettingsWindow(QWidget& owner, SettingsDialogHost& host) {
  new TSatNastaveniF(host, &owner);
}

std::optional<TSatSettings> ShowSettingsWindow(QWidget& owner, SettingsDialogHost& host,
                                               const TSatSettings& current) {
  auto* dialog = owner.findChild<TSatNastaveniF*>(QString(), Qt::FindDirectChildrenOnly);
  if (!dialog) {
    CreateSettingsWindow(owner, host);
    dialog = owner.findChild<TSatNastaveniF*>(QString(), Qt::FindDirectChildrenOnly);
  }
  return dialog->Execute(current);
}
