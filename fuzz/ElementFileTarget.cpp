// A calculation run over an arbitrary element file. The selection is what a user would
// pick from such a file (its name lines, as the settings dialog lists them) and one
// name the file does not hold; the interval is empty, so that each run is quick but
// still searches a pass in progress and samples a satellite that never sets.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "elements/ElementFile.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/TextFile.h"
#include "settings/SatSettings.h"
#include "vypocet/PassLines.h"
#include "vypocet/SatVypocet.h"

namespace {

constexpr int kMaxSelected = 4;

QString Key(const QString& entry) {
  return entry.leftJustified(20, u' ', true);
}

QStringList NameLines(const QStringList& lines) {
  QStringList names;
  for (qsizetype k = 0; k < lines.size() && names.size() < kMaxSelected; k += 3) {
    QString name = lines[k];
    while (name.endsWith(u' ')) name.chop(1);
    if (!name.isEmpty()) names.append(name);
  }
  return names;
}

}  // namespace

int fuzz::ElementFileInput(const std::uint8_t* data, std::size_t size) {
  const QString path = WriteTempFile(QStringLiteral("elements.tle"), data, size);
  const auto fileLines = platform::ReadTextLines(path);
  Check(fileLines.has_value(), "a file just written reads");

  TSatSettings s;
  s.Soubor = path;
  s.PocDen_den = 31;
  s.PocDen_mesic = 5;
  s.PocDen_rok = 2026;
  s.Pochod_hodina = 12;
  s.Pochod_minuta = 0;
  s.DelkaDnu = 0;
  s.DelkaHodin = 0;
  s.Druzice = NameLines(*fileLines);
  s.Druzice.append(QStringLiteral("NOT IN THE FILE"));
  const QStringList selected = s.Druzice;

  QuietHost host;
  const TRunOutcome outcome = host.Compute(s);
  // A file that holds no element set at all is refused whole, with the reader's own reason.
  const bool refused =
      outcome == TRunOutcome::ElementFileUnreadable && !ReadElementSets(path).error.isEmpty();
  Check(outcome == TRunOutcome::Completed || outcome == TRunOutcome::SatellitesMissing || refused,
        "a readable file is read to the end of the selection or refused as holding no set");
  Check(s.Druzice.size() == selected.size(), "the run keeps one entry per selected satellite");
  for (qsizetype k = 0; k < selected.size(); ++k) {
    Check(s.Druzice[k] == selected[k] || s.Druzice[k].left(20) == Key(selected[k]),
          "a filled entry still begins with its name");
  }
  for (const QString& line : host.lines) {
    Check(line.size() == kLineLength, "a table line is 116 characters");
  }
  for (const QString& message : host.messages) {
    Check(message != QStringLiteral("Chyba tříděni"), "the run's lines sort without a message");
  }
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::ElementFileInput)
