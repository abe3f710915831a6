// Message boxes and beeps of the widgets under test, recorded instead of shown.
#pragma once

#include <QStringList>

#include "platform/Platform.h"

class RecordingDialogs final : public platform::Dialogs {
 public:
  void ShowMessage(const QString& text) override { messages << text; }
  bool AskYesNo(const QString& text) override {
    questions << text;
    return false;
  }
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  void Beep() override { ++beeps; }

  QStringList messages;
  QStringList questions;
  int beeps = 0;
};
