#include "network/ElementSources.h"

namespace {

ElementSource Group(const char* title, const char* group) {
  return {QString::fromUtf8(title),
          QUrl(QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=%1&FORMAT=csv")
                   .arg(QLatin1String(group)))};
}

}  // namespace

const QList<ElementSource>& PublicElementSources() {
  static const QList<ElementSource> sources = {
      Group("Meteorologické družice", "weather"),
      Group("Družice NOAA", "noaa"),
      Group("Radioamatérské družice", "amateur"),
      Group("Vesmírné stanice", "stations"),
      Group("Navigační družice (GNSS)", "gnss"),
      Group("Geostacionární družice", "geo"),
      Group("Starlink", "starlink"),
      Group("Nejjasnější družice", "visual"),
      Group("Starty posledních 30 dnů", "last-30-days"),
      Group("Všechny aktivní družice", "active"),
  };
  return sources;
}
