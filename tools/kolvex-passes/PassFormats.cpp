#include "tools/kolvex-passes/PassFormats.h"

#include "mat/SatMat.h"
#include "orbit/SatModel.h"
#include "platform/TextFile.h"
#include "vypocet/PassExport.h"
#include "vypocet/PassTrack.h"
#include "vypocet/SatVypocet.h"

namespace {

constexpr int kKeyLength = 20;    // a satellite is known by its name's first 20 characters
constexpr int kLine1Length = 70;  // line 1 padded or cut to this in the combined text

QString KeyOf(const QString& text) {
  return text.leftJustified(kKeyLength, u' ', true);
}

// The combined element text of the name's last record in the file, as the run builds it.
std::optional<QString> CombinedEntry(const QStringList& fileLines, const QString& name) {
  std::optional<QString> entry;
  const QString key = KeyOf(name);
  platform::TextLineReader reader(fileLines);
  while (!reader.AtEnd()) {
    const QString recordName = reader.ReadLine();
    const QString line1 = reader.ReadLine();
    const QString line2 = reader.ReadLine();
    if (!recordName.trimmed().isEmpty() && KeyOf(recordName) == key) {
      entry = key + (line1 + QString(kKeyLength, u' ')).left(kLine1Length) + line2;
    }
  }
  return entry;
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
  const std::optional<QStringList> lines = platform::ReadTextLines(settings.Soubor);
  if (!lines) {
    error = QStringLiteral("Nebylo mozno precist soubor s udaji o druzicich");
    return std::nullopt;
  }
  const std::optional<QString> entry = CombinedEntry(*lines, name);
  if (!entry) {
    error = QStringLiteral("Data pro druzici ") + name + QStringLiteral(" v souboru nenalezena.");
    return std::nullopt;
  }
  TSatElements elements;
  ConvertElements(elements, entry->toLatin1().toStdString());
  const TSatModel model(elements);
  const TRunFrame frame = MakeRunFrame(settings);
  return TrackCsv(
      SampleTrack(model, frame.ObserverSite, frame.start, frame.end, stepSeconds, frequencyHz));
}
