#include "network/ElementDataCheck.h"

#include "elements/ElementFile.h"

// Read as the run reads an element file, by content.
bool HoldsElementSets(const QByteArray& body) {
  const TElementFile file = ParseElementData(body);
  return file.error.isEmpty() && HoldsElementSet(file);
}
