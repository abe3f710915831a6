#include "network/ElementSources.h"

#include <QCoreApplication>

namespace {

ElementSource Group(const char* title, const char* group) {
  return {QCoreApplication::translate("ElementSources", title),
          QUrl(QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=%1&FORMAT=csv")
                   .arg(QLatin1String(group)))};
}

}  // namespace

QList<ElementSource> PublicElementSources() {
  return {
      Group(QT_TRANSLATE_NOOP("ElementSources", "Meteorologické družice"), "weather"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Družice NOAA"), "noaa"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Radioamatérské družice"), "amateur"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Vesmírné stanice"), "stations"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Navigační družice (GNSS)"), "gnss"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Geostacionární družice"), "geo"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Starlink"), "starlink"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Nejjasnější družice"), "visual"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Starty posledních 30 dnů"), "last-30-days"),
      Group(QT_TRANSLATE_NOOP("ElementSources", "Všechny aktivní družice"), "active"),
  };
}
