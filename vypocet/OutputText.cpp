#include "vypocet/OutputText.h"

#include <QCoreApplication>

#include "settings/SatSettings.h"
#include "vypocet/PassLines.h"
#include "vypocet/SatVypocet.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The project has no web address of its own; the credit names the program.
const QString kCreditLine = QStringLiteral("Computed by Kolvex for Linux");
// Each title stands over its column in every language.
constexpr const char* kColumnTitles = QT_TRANSLATE_NOOP(
    "OutputText", "Satelit               datum   vychod azimut   zapad  azimut max.el. azimut");

// Right-aligned in width, "." as the decimal point whatever the locale; grows when needed.
QString Fixed(double value, int decimals, int width) {
  return QString::number(value, 'f', decimals).rightJustified(width, u' ');
}

// A named zone's offset changes within a run: the header says which was in force at its start.
QString ZoneLine(const TSatSettings& settings) {
  const TRunFrame frame = MakeRunFrame(settings);
  if (!frame.Zone.IsNamed()) {
    return QStringLiteral("time GMT+") + QString::number(settings.CasPasmo) +
           QStringLiteral(" hours");
  }
  return QStringLiteral("time ") + frame.Zone.Name() + QStringLiteral(", GMT") +
         TLocalZone::OffsetText(frame.Zone.OffsetSeconds(frame.start)) +
         QStringLiteral(" at start");
}

}  // namespace

QString OutputFileText(const TSatSettings& settings, const DataAges& ages,
                       const QStringList& tableLines) {
  QString text;
  text += QStringLiteral("Keplers based on latitude ") + Fixed(settings.Sirka, 3, 7) +
          QStringLiteral(" deg. ") + (settings.SirkaSJ == 1 ? u'S' : u'N') +
          QStringLiteral(", longitude ") + Fixed(settings.Delka, 3, 7) + QStringLiteral(" deg. ") +
          (settings.DelkaVZ == 1 ? u'W' : u'E') + kLineEnd;
  text += ZoneLine(settings) + kLineEnd;
  if (ages.min <= ages.max) {
    text += QStringLiteral("Age of TLE min ") + Fixed(ages.min, 1, 5) + QStringLiteral("  max ") +
            Fixed(ages.max, 1, 5) + QStringLiteral("  average ") + Fixed(ages.average, 1, 5) +
            QStringLiteral(" days") + kLineEnd;
  }
  text += kCreditLine + kLineEnd;
  text += QCoreApplication::translate("OutputText", kColumnTitles) + kLineEnd;
  for (const QString& line : tableLines) text += line.left(kVisibleLength) + kLineEnd;
  return text;
}
