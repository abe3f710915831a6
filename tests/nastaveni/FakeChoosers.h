// Choosers that record what the windows ask and answer as the test says; the widget
// tests of the settings dialog and of the main window share them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "platform/Choosers.h"

class FakeChoosers final : public platform::Choosers {
 public:
  std::optional<QString> ChooseOpenFile(QWidget*, const QString& t, const QStringList& f,
                                        const QString& d, const QString& n) override {
    title = t;
    filters = f;
    directory = d;
    fileName = n;
    return fileAnswer;
  }
  std::optional<QString> ChooseSaveFile(QWidget*, const QString& t, const QStringList& f,
                                        const QString& n) override {
    saveTitle = t;
    saveFilters = f;
    saveFileName = n;
    return saveAnswer;
  }
  std::optional<QFont> ChooseFont(QWidget*, const QFont& initial, int minPoints,
                                  int maxPoints) override {
    initialFont = initial;
    pointRange = {minPoints, maxPoints};
    return fontAnswer;
  }

  std::optional<QString> fileAnswer;
  std::optional<QFont> fontAnswer;
  std::optional<QString> saveAnswer;
  QString saveTitle, saveFileName;
  QStringList saveFilters;
  QString title, directory, fileName;
  QStringList filters;
  QFont initialFont;
  std::pair<int, int> pointRange{0, 0};
};
