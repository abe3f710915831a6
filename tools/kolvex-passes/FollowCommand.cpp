#include "tools/kolvex-passes/FollowCommand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <memory>

#include "mat/SatMat.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "station/HamlibLink.h"
#include "station/PassFollow.h"
#include "station/StationDriver.h"
#include "tools/kolvex-passes/ExitStatus.h"
#include "vypocet/PassTableCommand.h"

namespace {

using platform::kUnixEpochJulian;
constexpr double kMsPerDay = 86400000.0;
constexpr qint64 kLongestParkMs = 60000;  // how long after the set the rotator may take to park

qint64 MsOf(double julian) {
  return std::llround((julian - kUnixEpochJulian) * kMsPerDay);
}

double JulianOf(qint64 ms) {
  return kUnixEpochJulian + double(ms) / kMsPerDay;
}

QString TimeText(qint64 ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QString Number(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

// The pass of the table that sets first after now; a satellite that never sets has none.
std::optional<TPassRecord> NextPass(const QList<TPassRecord>& passes, double now) {
  std::optional<TPassRecord> next;
  for (const TPassRecord& pass : passes) {
    if (pass.neverSets || pass.set <= now) continue;
    if (!next || pass.rise < next->rise) next = pass;
  }
  return next;
}

QString Line(qint64 ms, const FollowPoint& point, const StationDriver& driver,
             const FollowRequest& request) {
  QStringList fields = {TimeText(ms), Number(point.azimuth, 3), Number(point.elevation, 3)};
  fields << (point.target ? Number(point.target->azimuth, 2) : QString())
         << (point.target ? Number(point.target->elevation, 2) : QString());
  const std::optional<RotatorTarget> reported = driver.ReportedPosition(point.julian);
  fields << (reported ? Number(reported->azimuth, 2) : QString())
         << (reported ? Number(reported->elevation, 2) : QString());
  fields << (request.downlinkHz > 0 ? QString::fromLatin1(DialText(point.downlinkHz)) : QString())
         << (request.uplinkHz > 0 ? QString::fromLatin1(DialText(point.uplinkHz)) : QString());
  return fields.join(QLatin1Char(','));
}

std::unique_ptr<HamlibLink> LinkTo(const std::optional<DaemonAddress>& address,
                                   const QString& device, const QString& daemon,
                                   TerminalHost& host) {
  if (!address) return nullptr;
  auto link = std::make_unique<HamlibLink>(device, daemon, address->host, address->port);
  QObject::connect(link.get(), &HamlibLink::Message,
                   [&host](const QString& text) { host.Print(text); });
  link->Start();
  return link;
}

// Whether the line after this one is due: until the set, and after it until the rotator
// reports the park (when it has reported anything at all), for at most kLongestParkMs.
bool GoesOn(const FollowPoint& point, qint64 ms, const PassFollow& follow,
            const StationDriver& driver, const HamlibLink* rotator, TerminalHost& host) {
  if (point.phase != FollowPhase::After) return true;
  if (!rotator || !rotator->EverAnswered() || !point.target || driver.AtTarget(point)) return false;
  if (ms - MsOf(follow.Pass().set) < kLongestParkMs) return true;
  host.Print(QCoreApplication::translate("FollowCommand",
                                         "Rotátor nehlásí parkovací polohu ani %1 s po západu.")
                 .arg(kLongestParkMs / 1000));
  return false;
}

// What the daemon did with the commands it was sent.
void PrintTally(const HamlibLink* link, const QString& device, TerminalHost& host) {
  if (!link) return;
  host.Print(QCoreApplication::translate("FollowCommand", "%1: příkazy provedené %2, odmítnuté %3.")
                 .arg(device, QString::number(link->AcceptedCount()),
                      QString::number(link->RefusedCount())));
}

// Waits on the event loop until the real time of the clock's instant ms.
void WaitUntil(qint64 ms, QEventLoop& loop) {
  const double clockMs = double(ms - MsOf(platform::UtcJulianNow()));
  const auto realMs = static_cast<int>(std::max(0.0, clockMs / platform::CurrentClock().Rate()));
  QTimer::singleShot(realMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Lets what was sent last (the park) reach the daemons that are up.
void Flush(const std::initializer_list<HamlibLink*> links, QEventLoop& loop) {
  const auto busy = [&links] {
    for (const HamlibLink* link : links) {
      if (link && link->IsConnected() && !link->IsIdle()) return true;
    }
    return false;
  };
  while (busy()) {
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

QString PassSummary(const TPassRecord& pass) {
  return QCoreApplication::translate("FollowCommand",
                                     "Přelet %1: východ %2, západ %3, nejvýše %4°.")
      .arg(pass.name, TimeText(MsOf(pass.rise)), TimeText(MsOf(pass.set)),
           QString::number(pass.elevationCulmination * kDegreesPerRadian, 'f', 1));
}

}  // namespace

std::optional<DaemonAddress> ReadDaemonAddress(const QString& text) {
  const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0) return std::nullopt;
  bool ok = false;
  const int port = text.mid(colon + 1).toInt(&ok);
  if (!ok || port < 1 || port > 65535) return std::nullopt;
  return DaemonAddress{text.left(colon), quint16(port)};
}

int RunFollow(const FollowRequest& request, const TSatSettings& settings, TerminalHost& host,
              std::FILE* out) {
  const TRunResult result = ComputePassTable(host, settings, 1, false);
  host.FinishProgress();
  if (result.outcome != TRunOutcome::Completed) return kExitRunFailed;
  const std::optional<TPassRecord> pass = NextPass(result.table.passes, platform::UtcJulianNow());
  if (!pass) {
    host.Print(
        QCoreApplication::translate("FollowCommand", "Družice %1 v intervalu výpočtu už nepřelétá.")
            .arg(request.name));
    return kExitRunFailed;
  }
  const PassFollow follow(*pass, TSatModel(result.elements.value(pass->name)),
                          result.frame.ObserverSite, settings.Stanice, request.downlinkHz,
                          request.uplinkHz);
  host.Print(PassSummary(*pass));
  host.Print(follow.Plan().text);

  const QString rotatorName = QCoreApplication::translate("FollowCommand", "Rotátor");
  const QString rigName = QCoreApplication::translate("FollowCommand", "Rádio");
  const std::unique_ptr<HamlibLink> rotator =
      LinkTo(request.rotctld, rotatorName, QStringLiteral("rotctld"), host);
  const std::unique_ptr<HamlibLink> rig =
      LinkTo(request.rigctld, rigName, QStringLiteral("rigctld"), host);
  StationDriver driver(settings.Stanice, rotator.get(), rig.get(), request.downlinkHz > 0,
                       request.uplinkHz > 0);
  QObject::connect(&driver, &StationDriver::Message,
                   [&host](const QString& text) { host.Print(text); });

  std::fprintf(out, "%s\n", kFollowHeader);
  std::fflush(out);
  QEventLoop loop;
  const qint64 firstMs = std::max(MsOf(platform::UtcJulianNow()), MsOf(follow.PrePositionStart()));
  // Whole seconds of the clock, from the pre-positioning (or now, in a pass) to the park.
  for (qint64 ms = (firstMs + 999) / 1000 * 1000;; ms += 1000) {
    WaitUntil(ms, loop);
    const FollowPoint point = follow.At(JulianOf(ms));
    driver.Drive(point);
    std::fprintf(out, "%s\n", Line(ms, point, driver, request).toUtf8().constData());
    std::fflush(out);
    if (!GoesOn(point, ms, follow, driver, rotator.get(), host)) break;
  }
  Flush({rotator.get(), rig.get()}, loop);
  PrintTally(rotator.get(), rotatorName, host);
  PrintTally(rig.get(), rigName, host);
  if (const std::optional<double> lag = driver.LargestLag()) {
    host.Print(
        QCoreApplication::translate("FollowCommand", "Rotátor: největší odchylka od cíle %1°.")
            .arg(QString::number(*lag, 'f', 1)));
  }
  const auto failed = [](const std::unique_ptr<HamlibLink>& link) {
    return link && (!link->EverAnswered() || link->RefusedEverything());
  };
  return failed(rotator) || failed(rig) ? kExitRunFailed : kExitDone;
}
