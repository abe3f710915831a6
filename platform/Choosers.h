// The desktop's file-open, file-save and font choosers. The windows ask the installed choosers;
// the desktop's own are in place until a test installs one that records and answers.
// Fonts belong to the widgets' side, so this interface lives with the settings dialog
// rather than in the core.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

class Choosers {
 public:
  virtual ~Choosers() = default;
  // A file-open chooser; filters are "name (patterns)", the first one current. Answers
  // the chosen file's full path, or nothing when cancelled.
  virtual std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& title,
                                                const QStringList& filters,
                                                const QString& directory,
                                                const QString& fileName) = 0;
  // A file-save chooser that asks before replacing a file; filters as above, fileName the
  // proposed name. Answers the chosen path, or nothing when cancelled.
  virtual std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title,
                                                const QStringList& filters,
                                                const QString& fileName) = 0;
  // A chooser of existing fixed-pitch fonts of minPoints to maxPoints points; answers
  // the font confirmed, or nothing when cancelled.
  virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, int minPoints,
                                          int maxPoints) = 0;
};

Choosers& CurrentChoosers();

// The filters of the element-file chooser: two-line sets and OMM in each of its
// formats, then every file.
QStringList ElementFileFilters();

// Installs choosers for the lifetime of the guard; the previous ones come back after.
class ScopedChoosers {
 public:
  explicit ScopedChoosers(Choosers& choosers);
  ~ScopedChoosers();
  ScopedChoosers(const ScopedChoosers&) = delete;
  ScopedChoosers& operator=(const ScopedChoosers&) = delete;

 private:
  Choosers* previous_;
};

}  // namespace platform
