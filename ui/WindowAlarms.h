// The main window's alarms: the notifier, the tray icon and the table's command "Upozornit na
// tento přelet", which marks the current line's pass for an alarm or unmarks it.
#pragma once

#include <QObject>
#include <cstdint>

#include "settings/SatSettings.h"

class AlarmNotifier;
class AlarmTray;
class PassTableView;
class QAction;
class QModelIndex;
class QWidget;

class WindowAlarms final : public QObject {
  Q_OBJECT

 public:
  // settings: the window's, which outlive this; table: the window's pass table, in whose
  // context menu the mark command sits.
  WindowAlarms(const TSatSettings& settings, PassTableView& table, QWidget& window);

  AlarmNotifier& Notifier() { return *notifier_; }
  // The settings have changed.
  void SettingsChanged();
  // A run has ended: its passes are watched, and the mark command follows the current line.
  void RunEnded();
  // The tray's tooltip.
  void ShowNextPass(const QString& nextPass);
  // Closing the window: whether it only hides in the tray; the user's answer, when asked, is
  // kept in lista.
  bool KeepOnClose(std::int32_t& lista);

 private:
  void Mark(bool marked);
  void ShowMark(const QModelIndex& current);

  const TSatSettings& settings_;
  PassTableView& table_;
  AlarmNotifier* notifier_;
  AlarmTray* tray_;
  QAction* markAction_;  // UpozornitMI
};
