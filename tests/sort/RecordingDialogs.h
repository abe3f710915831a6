// Dialogs that remember every message and answer questions as told.
#pragma once

#include <QStringList>

#include "platform/Platform.h"

class RecordingDialogs final : public platform::Dialogs {
 public:
  QStringList messages;
  QStringList questions;
  // One answer serves every question until the test changes it; left alone, it means no.
  bool answer = false;

  void ShowMessage(const QString& text) override { messages.append(text); }
  bool AskYesNo(const QString& text) override {
    questions.append(text);
    return answer;
  }
  // Returns false, leaves the caller's string untouched and records nothing in either list.
  bool InputQuery(const QString&, const QString&, QString&) override { return false; }
  void Beep() override {}
};
