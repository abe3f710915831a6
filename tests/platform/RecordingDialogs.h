// The tests' one stand-in for the platform's dialogs: it records every message box, question,
// input dialog and beep of the code under test and answers as the test says.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/Platform.h"

class RecordingDialogs final : public platform::Dialogs {
 public:
  void ShowMessage(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  void Beep() override { ++beeps; }

  QStringList messages;   // message boxes, in order
  QStringList questions;  // Yes/No questions, in order
  QStringList prompts;    // "caption|prompt|offered value" of each input dialog
  int beeps = 0;

  bool yesNoAnswer = false;
  // When set, a question fails with this text, as an error the run does not handle.
  QString questionFailure;
  // Answers of the input dialog in turn: a value to confirm, or a null string to
  // cancel; when they run out, the dialog is cancelled.
  QStringList inputAnswers;
};
