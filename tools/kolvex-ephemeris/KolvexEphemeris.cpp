// kolvex-ephemeris FILE MINUTES...: the model's position and velocity for every element set of
// FILE (any form the element reader knows) at each time since its epoch, to check the orbit model
// against published vectors.
//
// Arguments are read by hand rather than with QCommandLineParser: times before the epoch are
// negative numbers, which an option parser would take for options.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <vector>

#include "elements/ElementFile.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "platform/PrintableText.h"
#include "platform/QtTranslation.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitUnreadable = 1;

struct Time {
  QString text;    // as given, printed back
  double minutes;  // since the epoch
};

void PrintUsage(std::FILE* to) {
  std::fputs(
      "Použití: kolvex-ephemeris SOUBOR MINUTY...\n"
      "Pro každou sadu elementů ze SOUBORU a každý čas v minutách od epochy vypíše\n"
      "katalogové číslo, minuty, x y z (km) a xdot ydot zdot (km/s).\n",
      to);
}

// The times of one record go through one model in the order given, as a run samples them, at the
// minutes as given: a Julian date would carry 30 minutes as 29.99999..., and the deep-space
// periodics, recomputed 30 minutes or more after their last computation, would be reused.
void PrintRecord(const TSatModel& model, const std::vector<Time>& times) {
  // The catalogue number whole, six digits and more beyond 99999; "?" where the set has none.
  const std::string& number = model.Elements().CatalogNumber;
  const QByteArray catalog = number.empty() ? QByteArray("?") : QByteArray::fromStdString(number);
  for (const Time& time : times) {
    const QByteArray minutes = platform::PrintableText(time.text).toUtf8();
    auto [position, velocity, error] = model.Propagate(time.minutes);
    if (error != TPropagationError::None) {
      std::printf("%s %s invalid\n", catalog.constData(), minutes.constData());
      continue;
    }
    ScaleToKm(position, velocity);
    std::printf("%s %s %.8f %.8f %.8f %.8f %.8f %.8f\n", catalog.constData(), minutes.constData(),
                position.x, position.y, position.z, velocity.x, velocity.y, velocity.z);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  platform::InstallQtTranslation(app);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
    PrintUsage(stdout);
    return 0;
  }
  if (args.size() < 2) {
    PrintUsage(stderr);
    return kExitUsage;
  }
  std::vector<Time> times;
  for (const QString& arg : args.mid(1)) {
    bool ok = false;
    const double minutes = arg.toDouble(&ok);
    if (!ok || !std::isfinite(minutes)) {
      std::fprintf(stderr, "Neplatný čas v minutách: %s\n",
                   platform::PrintableText(arg).toUtf8().constData());
      return kExitUsage;
    }
    times.push_back({arg, minutes});
  }
  const TElementFile file = ReadElementFile(args.at(0));
  if (!file.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", platform::PrintableText(file.error).toUtf8().constData());
    return kExitUnreadable;
  }
  for (const TElementRecord& record : file.records) PrintRecord(TSatModel(record.elements), times);
  return 0;
}
