#include "ui/AlarmTray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/Platform.h"

namespace {

constexpr std::int32_t kKeep = 1;
constexpr std::int32_t kQuit = 2;

}  // namespace

QString KeepInTrayQuestion() {
  return QCoreApplication::translate(
      "AlarmTray",
      "Upozornění na přelety jsou zapnutá. Má Kolvex po zavření okna běžet dál v oznamovací "
      "oblasti?");
}

bool AlarmsOn(const TAlarmy& alarms, bool somePassMarked) {
  return alarms.Predstih > 0 && (alarms.Zapnuto || somePassMarked);
}

bool KeepRunningInTray(bool alarmsOn, bool trayAvailable, std::int32_t& lista) {
  if (!alarmsOn || !trayAvailable) return false;
  if (lista != kKeep && lista != kQuit) {
    lista = platform::CurrentDialogs().AskYesNo(KeepInTrayQuestion()) ? kKeep : kQuit;
  }
  return lista == kKeep;
}

AlarmTray::AlarmTray(QWidget& window) : QObject(&window), window_(window) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  icon_ = new QSystemTrayIcon(
      QIcon::fromTheme(QGuiApplication::desktopFileName(), QApplication::windowIcon()), this);
  auto* menu = new QMenu(&window);
  menu->addAction(QCoreApplication::translate("AlarmTray", "Otevřít okno"), this,
                  &AlarmTray::ShowWindow);
  menu->addAction(QCoreApplication::translate("AlarmTray", "Konec"), qApp, &QApplication::quit);
  icon_->setContextMenu(menu);
  connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
    if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick) ShowWindow();
  });
  icon_->setToolTip(QStringLiteral("Kolvex"));
  icon_->show();
}

void AlarmTray::ShowNextPass(const QString& nextPass) {
  if (!icon_) return;
  icon_->setToolTip(nextPass.isEmpty() ? QStringLiteral("Kolvex")
                                       : QStringLiteral("Kolvex\n") + nextPass);
}

void AlarmTray::ShowWindow() {
  window_.show();
  window_.raise();
  window_.activateWindow();
}
