/*
 * Finds names by typed text through folded copies: SetNames folds each name once, and Matching
 * folds just the typed text and searches for it in them.
 */
#include "nastaveni/NameFilter.h"

QString FoldForSearch(const QString& text) {
  const QString decomposed = text.normalized(QString::NormalizationForm_D);
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (!c.isMark()) folded.append(c);
  }
  return folded.toCaseFolded();
}

void NameFilter::SetNames(QStringList names) {
  names_ = std::move(names);
  folded_.clear();
  folded_.reserve(names_.size());
  for (const QString& name : names_) folded_.append(FoldForSearch(name));
}

QStringList NameFilter::Matching(const QString& typed) const {
  const QString key = FoldForSearch(typed);
  // Also reached when typed holds nothing but combining marks, since folding drops them.
  if (key.isEmpty()) return names_;
  QStringList matching;
  for (qsizetype i = 0; i < names_.size(); ++i) {
    if (folded_[i].contains(key)) matching.append(names_[i]);
  }
  return matching;
}
