#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/PrintableText.h"

namespace platform {

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

QWidget* QtDialogs::Owner() const {
  if (owner_) return owner_.data();
  return QApplication::activeWindow();
}

void QtDialogs::ShowMessage(const QString& text) {
  // A plain message carries the application's title, as the desktop's own boxes do.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), PrintableLines(text),
                  QMessageBox::Ok, Owner());
  // Messages carry file names and field texts; a "<" in one is a character, not markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtDialogs::AskYesNo(const QString& text) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QtDialogs", "Upozornění"),
                  PrintableLines(text), QMessageBox::Yes | QMessageBox::No, Owner());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QtDialogs", "&Ano"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("QtDialogs", "&Ne"));
  return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value) {
  QInputDialog dialog(Owner());
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setTextEchoMode(QLineEdit::Normal);
  dialog.setTextValue(value);
  dialog.setOkButtonText(QCoreApplication::translate("QtDialogs", "OK"));
  dialog.setCancelButtonText(QCoreApplication::translate("QtDialogs", "Storno"));
  if (dialog.exec() != QDialog::Accepted) return false;
  value = dialog.textValue();
  return true;
}

void QtDialogs::Beep() {
  QApplication::beep();
}

}  // namespace platform
