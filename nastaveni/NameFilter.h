// Narrowing a long list of satellite names as the user types: a name matches when it
// holds the typed text, whatever the letter case and the diacritics ("sentinel" finds
// "SENTINEL-6", "druzice" finds "Družice"). The names' folded forms are made once, so a
// keystroke over ten thousand names costs one pass of substring searches.
#pragma once

#include <QString>
#include <QStringList>

// The text in lower case without diacritics: decomposed, combining marks dropped.
QString FoldForSearch(const QString& text);

class NameFilter {
 public:
  void SetNames(QStringList names);
  const QStringList& Names() const { return names_; }
  // The names that hold typed, in their order; all of them for an empty text.
  QStringList Matching(const QString& typed) const;

 private:
  QStringList names_;
  QStringList folded_;  // FoldForSearch of each name, same positions
};
