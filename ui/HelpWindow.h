// "Obsah nápovědy": our own Czech help page, Napoveda.htm beside the executable or
// where it was installed, shown in a window of its own.
#pragma once

#include <QDialog>

class QTextBrowser;

class HelpWindow final : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kFileName = "Napoveda.htm";

  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the page afresh and shows the window from its top.
  void ShowContents();
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};
