// The public groups of element sets that the settings dialog offers as sources, each in
// the OMM CSV form that carries six-digit catalogue numbers.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

struct ElementSource {
  QString title;  // as the dialog lists it
  QUrl url;
};

// In the interface's language.
QList<ElementSource> PublicElementSources();
