// "Obsah nápovědy": our own help page in the interface's language, beside the executable or
// where it was installed, shown in a window of its own.
#pragma once

#include <QDialog>

class QTextBrowser;

class HelpWindow final : public QDialog {
  Q_OBJECT

 public:
  // The page in the interface's language: Napoveda.htm, or its translation's file.
  static QString FileName();

  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the page afresh and shows the window from its top.
  void ShowContents();
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};
