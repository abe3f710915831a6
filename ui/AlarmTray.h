// The tray icon while the desktop has a system tray: the next pass in its tooltip, a click
// opens the main window, its menu opens the window or ends the program. And the question, asked
// once, whether closing the main window while alarms are on keeps the program in the tray.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "settings/SatSettings.h"

class QSystemTrayIcon;
class QWidget;

// Whether alarms can come: on for every qualifying pass, or some pass marked, with a lead time.
bool AlarmsOn(const TAlarmy& alarms, bool somePassMarked);

// Closing the main window: whether it only hides in the tray. The first time alarms are on and
// a tray is there, the user is asked (platform dialogs) and the answer kept in lista (1 keep,
// 2 quit); answers true only when a tray is there to come back from.
bool KeepRunningInTray(bool alarmsOn, bool trayAvailable, std::int32_t& lista);

// The question of KeepRunningInTray.
QString KeepInTrayQuestion();

class AlarmTray final : public QObject {
  Q_OBJECT

 public:
  // window: the main window it shows again; the icon appears only where a tray is available.
  explicit AlarmTray(QWidget& window);

  bool Available() const { return icon_ != nullptr; }
  // The tooltip: "Kolvex" and the next pass as the status line shows it.
  void ShowNextPass(const QString& nextPass);

 private:
  void ShowWindow();

  QWidget& window_;
  QSystemTrayIcon* icon_ = nullptr;
};
