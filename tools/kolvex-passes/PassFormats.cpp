#include "tools/kolvex-passes/PassFormats.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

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

// The samples at or above the horizon angle (radians), where the satellite can be worked; a
// sample the model could not compute is not known to be there.
std::vector<TTrackSample> AboveHorizon(const std::vector<TTrackSample>& samples, double horizon) {
  std::vector<TTrackSample> above;
  std::copy_if(samples.begin(), samples.end(), std::back_inserter(above),
               [horizon](const TTrackSample& s) { return s.elevation >= horizon; });
  return above;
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
                        const QDateTime& stamp, int alarmMinutes, const TLocalZone& zone) {
  switch (format) {
    case TPassFormat::Csv:
      return PassesCsv(passes, zone);
    case TPassFormat::Json:
      return PassesJson(passes, zone);
    case TPassFormat::Ics:
      return PassesICalendar(passes, stamp, alarmMinutes);
    case TPassFormat::Text:
      break;
  }
  return QString();
}

std::optional<QString> TrackText(const TSatSettings& settings, const TrackRequest& request,
                                 QString& error) {
  if (settings.PocDen_mesic < 1 || settings.PocDen_mesic > 12) {
    error = QCoreApplication::translate(
                "PassFormats", "Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1).")
                .arg(settings.PocDen_mesic);
    return std::nullopt;
  }
  const TElementFile file = ReadElementSets(settings.Soubor);
  if (!file.error.isEmpty()) {
    error = QCoreApplication::translate("PassFormats",
                                        "Nebylo možno přečíst soubor s údaji o družicích\n") +
            file.error;
    return std::nullopt;
  }
  const std::optional<TSatElements> elements = ElementsNamed(file.records, request.name);
  if (!elements) {
    error = QCoreApplication::translate("PassFormats", "Data pro družici %1 v souboru nenalezena.")
                .arg(request.name);
    return std::nullopt;
  }
  const TSatModel model(*elements);
  const TRunFrame frame = MakeRunFrame(settings);
  const std::vector<TTrackSample> samples = SampleTrack(
      model, frame.ObserverSite, frame.start, frame.end, request.stepSeconds, request.frequencyHz);
  return TrackCsv(request.allSamples ? samples : AboveHorizon(samples, frame.HorizonAngle),
                  frame.Zone);
}
