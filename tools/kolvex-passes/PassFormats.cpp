#include "tools/kolvex-passes/PassFormats.h"

#include "elements/ElementFile.h"
#include "mat/SatMat.h"
#include "orbit/SatModel.h"
#include "vypocet/PassExport.h"
#include "vypocet/PassTrack.h"
#include "vypocet/SatVypocet.h"

namespace {

// The element set of the name's last record in the file, as the run finds it.
std::optional<TSatElements> ElementsNamed(const QList<TElementRecord>& records,
                                          const QString& name) {
  std::optional<TSatElements> found;
  const QString key = SatelliteKey(VisibleText(name));
  for (const TElementRecord& record : records) {
    if (SatelliteKey(record.name) == key) found = record.elements;
  }
  return found;
}

}  // namespace

std::optional<TPassFormat> PassFormatNamed(const QString& name) {
  if (name == QLatin1String("text")) return TPassFormat::Text;
  if (name == QLatin1String("csv")) return TPassFormat::Csv;
  if (name == QLatin1String("json")) return TPassFormat::Json;
  if (name == QLatin1String("ics")) return TPassFormat::Ics;
  return std::nullopt;
}

QString FormattedPasses(TPassFormat format, const QList<TPassRecord>& passes,
                        const QDateTime& stamp) {
  switch (format) {
    case TPassFormat::Csv:
      return PassesCsv(passes);
    case TPassFormat::Json:
      return PassesJson(passes);
    case TPassFormat::Ics:
      return PassesICalendar(passes, stamp);
    case TPassFormat::Text:
      break;
  }
  return QString();
}

std::optional<QString> TrackText(const TSatSettings& settings, const QString& name,
                                 double stepSeconds, double frequencyHz, QString& error) {
  if (settings.PocDen_mesic < 1 || settings.PocDen_mesic > 12) {
    error = QStringLiteral("Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1).")
                .arg(settings.PocDen_mesic);
    return std::nullopt;
  }
  const TElementFile file = ReadElementFile(settings.Soubor);
  if (!file.error.isEmpty()) {
    error = QStringLiteral("Nebylo mozno precist soubor s udaji o druzicich\n") + file.error;
    return std::nullopt;
  }
  const std::optional<TSatElements> elements = ElementsNamed(file.records, name);
  if (!elements) {
    error = QStringLiteral("Data pro druzici ") + name + QStringLiteral(" v souboru nenalezena.");
    return std::nullopt;
  }
  const TSatModel model(*elements);
  const TRunFrame frame = MakeRunFrame(settings);
  return TrackCsv(
      SampleTrack(model, frame.ObserverSite, frame.start, frame.end, stepSeconds, frequencyHz));
}
