#include "tools/kolvex-passes/FollowCommand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <memory>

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
  const std::optional<RotatorTarget> reported = driver.ReportedPosition();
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
           QString::number(pass.elevationCulmination * 180 / M_PI, 'f', 1));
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

  const std::unique_ptr<HamlibLink> rotator =
      LinkTo(request.rotctld, QCoreApplication::translate("FollowCommand", "Rotátor"),
             QStringLiteral("rotctld"), host);
  const std::unique_ptr<HamlibLink> rig =
      LinkTo(request.rigctld, QCoreApplication::translate("FollowCommand", "Rádio"),
             QStringLiteral("rigctld"), host);
  StationDriver driver(settings.Stanice, rotator.get(), rig.get(), request.downlinkHz > 0,
                       request.uplinkHz > 0);

  std::fprintf(out, "%s\n", kFollowHeader);
  std::fflush(out);
  QEventLoop loop;
  const qint64 firstMs = std::max(MsOf(platform::UtcJulianNow()), MsOf(follow.PrePositionStart()));
  // Whole seconds of the clock, from the pre-positioning to the first second after the set.
  for (qint64 ms = (firstMs + 999) / 1000 * 1000;; ms += 1000) {
    WaitUntil(ms, loop);
    const FollowPoint point = follow.At(JulianOf(ms));
    driver.Drive(point);
    std::fprintf(out, "%s\n", Line(ms, point, driver, request).toUtf8().constData());
    std::fflush(out);
    if (point.phase == FollowPhase::After) break;
  }
  Flush({rotator.get(), rig.get()}, loop);
  const bool unreached = (rotator && !rotator->EverAnswered()) || (rig && !rig->EverAnswered());
  return unreached ? kExitRunFailed : kExitDone;
}
