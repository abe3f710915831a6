#include "network/ElementDataCheck.h"

#include "elements/ElementFile.h"

// Read as the run reads an element file, by content; a page of text read three lines at a time
// gives records too, but none whose orbit a model could propagate.
bool HoldsElementSets(const QByteArray& body) {
  const TElementFile file = ParseElementData(body);
  if (!file.error.isEmpty()) return false;
  for (const TElementRecord& record : file.records) {
    const TSatElements& e = record.elements;
    if (e.MeanMotion > 0 && e.Eccentricity >= 0 && e.Eccentricity < 1) return true;
  }
  return false;
}
