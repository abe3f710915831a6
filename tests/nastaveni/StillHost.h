// A main window that takes nothing the settings dialog hands over at once: for the tests
// that look only at the dialog and at what it stores in Sat.ini.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "nastaveni/SatNastaveni.h"

class StillHost final : public SettingsDialogHost {
 public:
  QFont TableFont() const override { return QFont(QStringLiteral("Courier New"), 10); }
  FontRecord TakeTableFont(const QFont&) override { return {}; }
  void TakeElementFile(const QString&) override {}
  void TakeDialogSize(QSize) override {}
};
