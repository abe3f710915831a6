#include "ui/SettingsWindow.h"

#include <QObject>

#include "settings/SatNastaveni.h"
#include "settings/SatSettings.h"
#include "ui/SatMain.h"
#include "ui/TableFont.h"

namespace {

// The main window as the settings dialog changes it; lives as long as the window.
class MainWindowLinks final : public QObject, public SettingsDialogHost {
 public:
  explicit MainWindowLinks(TSatMainf& mainWindow) : QObject(&mainWindow), main_(mainWindow) {}

  QFont TableFont() const override { return main_.TableQFont(); }
  void TakeTableFont(const QFont& font) override {
    SatSettings.TableFont = ToFontRecord(font);
    main_.ApplyTableFont(font);
  }
  void SetAnnouncing(bool on) override {
    // A running timer keeps its rhythm rather than starting its five seconds again.
    if (!on) {
      main_.SatT().stop();
    } else if (!main_.SatT().isActive()) {
      main_.SatT().start();
    }
  }

 private:
  TSatMainf& main_;
};

}  // namespace

void CreateSettingsWindow(TSatMainf& mainWindow, const QString& settingsPath) {
  auto* links = new MainWindowLinks(mainWindow);
  // Owned by the main window; SatNastaveniF names it while it exists.
  new TSatNastaveniF(*links, settingsPath, &mainWindow);
}

void ShowSettingsWindow(TSatMainf& mainWindow) {
  if (!SatNastaveniF) CreateSettingsWindow(mainWindow);
  SatNastaveniF->Execute();
}
