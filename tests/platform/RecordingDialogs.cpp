#include "RecordingDialogs.h"

#include <stdexcept>

void RecordingDialogs::ShowMessage(const QString& text) {
  messages.append(text);
}

bool RecordingDialogs::AskYesNo(const QString& text) {
  questions.append(text);
  if (!questionFailure.isEmpty()) throw std::runtime_error(questionFailure.toStdString());
  return yesNoAnswer;
}

bool RecordingDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  prompts.append(caption + u'|' + prompt + u'|' + value);
  if (inputAnswers.isEmpty()) return false;
  const QString answer = inputAnswers.takeFirst();
  if (answer.isNull()) return false;
  value = answer;
  return true;
}
