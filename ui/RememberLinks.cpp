#include "ui/RememberLinks.h"

#include "settings/SettingsFile.h"
#include "ui/PassWindow.h"

void RememberLinks(PassWindow& window, TSatSettings& settings, const QString& settingsPath) {
  // The last downlink given stays the default of satellites that have none of their own yet.
  QObject::connect(&window, &PassWindow::DownlinkChanged, &window,
                   [&settings, &settingsPath](double megahertz) {
                     settings.DownlinkMHz = megahertz;
                     SaveDownlink(settingsPath, megahertz);
                   });
  QObject::connect(&window, &PassWindow::LinksChanged, &window,
                   [&window, &settings, &settingsPath] {
                     const QString& name = window.Record().name;
                     settings.Kmitocty.insert(name, window.Links());
                     SaveLinkFrequencies(settingsPath, name, window.Links());
                   });
}
