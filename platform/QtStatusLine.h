// The main window's status bar as the platform's status line: fixed panels of text,
// the first ones of a given width, the last one taking what is left.
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

#include "platform/Platform.h"

namespace platform {

class QtStatusLine final : public StatusLine {
 public:
  // Adds one panel to bar for each width (pixels); the bar owns the panels.
  QtStatusLine(QStatusBar& bar, const QList<int>& widths);

  void SetPanelText(int panel, const QString& text) override;
  QString PanelText(int panel) const;
  QLabel* Panel(int panel) const;

 private:
  QList<QLabel*> panels_;
};

}  // namespace platform
