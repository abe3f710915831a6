// The main window's status bar as the platform's status line: panels of text, each at least as
// wide as given and as wide as its text where the bar has the room, the last one taking what is
// left. A panel's full text is also its tooltip, for when the bar is too narrow to show it.
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

#include "platform/Platform.h"

namespace platform {

class QtStatusLine final : public StatusLine {
 public:
  // Adds one panel to bar for each least width (pixels); the bar owns the panels.
  QtStatusLine(QStatusBar& bar, const QList<int>& widths);

  void SetPanelText(int panel, const QString& text) override;
  QString PanelText(int panel) const;
  QLabel* Panel(int panel) const;

 private:
  QList<QLabel*> panels_;
};

}  // namespace platform
