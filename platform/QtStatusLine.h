// The main window's status bar as the platform's status line: panels of text, each at least as
// wide as given and as wide as its text where the bar has the room, the last one taking what is
// left. Where the bar is too narrow a panel shows its text cut with "…", and its full text is
// always its tooltip.
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

#include "platform/Platform.h"

namespace platform {

// A label that keeps its whole text (text(), its size hint) and draws as much of it as fits.
class ElidedLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // The text as drawn at the label's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtStatusLine final : public StatusLine {
 public:
  // Adds one panel to bar for each least width (pixels); the bar owns the panels.
  QtStatusLine(QStatusBar& bar, const QList<int>& widths);

  void SetPanelText(int panel, const QString& text) override;
  QString PanelText(int panel) const;
  ElidedLabel* Panel(int panel) const;

 private:
  QList<ElidedLabel*> panels_;
};

}  // namespace platform
