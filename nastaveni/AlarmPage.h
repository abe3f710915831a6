// The settings dialog's page "Upozornění": alarms on or off, the lead time, the lowest
// culmination, visible or marked passes only, the command with its arguments (one a line, so
// that none is ever split by a shell's rules), whether it runs at the alarm too, and what
// closing the main window does while alarms are on.
#pragma once

#include <QWidget>

#include "settings/SatSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QSpinBox;

class AlarmPage final : public QWidget {
  Q_OBJECT

 public:
  explicit AlarmPage(QWidget* parent = nullptr);

  void Show(const TAlarmy& alarms);
  TAlarmy Value() const;

 private:
  QCheckBox* on_;
  QSpinBox* lead_;
  QDoubleSpinBox* elevation_;
  QCheckBox* visibleOnly_;
  QCheckBox* markedOnly_;
  QPlainTextEdit* command_;
  QCheckBox* commandAtAlarm_;
  QComboBox* tray_;
};
