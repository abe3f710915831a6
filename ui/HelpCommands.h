// The menu's help commands: "Odkazy na síť WWW" (the links page for the observer's place),
// "Nápověda" (the help window) and "Info" (the about box).
#pragma once

#include <QObject>

#include "settings/SatSettings.h"

class HelpWindow;
class QAction;
class QWidget;
class TSatInfoF;

class HelpCommands final : public QObject {
  Q_OBJECT

 public:
  // settings: the window's, which outlive this; the help window and the about box are the
  // window's children.
  HelpCommands(const TSatSettings& settings, QAction& links, QAction& help, QAction& info,
               QWidget& window);

  // The about box, a child of the window once the program's start has made it.
  TSatInfoF* AboutBox() const;

 private:
  void ShowHelp();

  const TSatSettings& settings_;
  QWidget& window_;
  HelpWindow* helpWindow_ = nullptr;
};
