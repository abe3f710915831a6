// The desktop's own message boxes, question, one-line input and beep, installed by
// the windowed program in place of the default that writes to standard error.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Platform.h"

namespace platform {

class QtDialogs final : public Dialogs {
 public:
  // owner: the window the boxes are centred over; may go away before the dialogs do.
  explicit QtDialogs(QWidget* owner = nullptr);

  void ShowMessage(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  void Beep() override;

 private:
  QWidget* Owner() const;
  QPointer<QWidget> owner_;
};

}  // namespace platform
