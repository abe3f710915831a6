#include "ui/SkyPlot.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "mat/SatMat.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;
const QColor kSkyColour(236, 242, 252);
const QColor kGridColour(150, 160, 180);
const QColor kMinuteColour(40, 40, 40);
constexpr double kMinuteRadius = 2;  // pixels

bool Finite(const TTrackSample& sample) {
  return std::isfinite(sample.azimuth) && std::isfinite(sample.elevation);
}

QPen TrackPen(bool sunlit) {
  if (sunlit) return QPen(SkyPlot::kSunlitColour, 3, Qt::SolidLine, Qt::RoundCap);
  return QPen(SkyPlot::kShadowColour, 1.5, Qt::DashLine, Qt::RoundCap);
}

QString LocalTime(double julian, const TLocalZone& zone) {
  return QString::fromLatin1(JulianToTimeText(zone.Local(julian))).trimmed();
}

void DrawDot(QPainter& painter, const QPointF& at, double radius, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(at, radius, radius);
}

}  // namespace

SkyPlot::SkyPlot(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SkyPlot"));
}

QPointF SkyPlot::Project(double azimuth, double elevation, const QRectF& rect) {
  const double radius = std::min(rect.width(), rect.height()) / 2;
  const double distance = radius * (kHalfPi - elevation) / kHalfPi;
  const QPointF centre = rect.center();
  return {centre.x() + distance * std::sin(azimuth), centre.y() - distance * std::cos(azimuth)};
}

QRectF SkyPlot::SkyRect() const {
  const double margin = QFontMetricsF(font()).height() + 4;
  const double side = std::max(0.0, std::min(width(), height()) - 2 * margin);
  return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void SkyPlot::SetPass(const TPassRecord& record, double horizonAngle, const TLocalZone& zone,
                      std::vector<TTrackSample> track, std::vector<TTrackSample> minuteMarks) {
  record_ = record;
  horizonAngle_ = horizonAngle;
  zone_ = zone;
  track_ = std::move(track);
  minuteMarks_ = std::move(minuteMarks);
  update();
}

void SkyPlot::SetNow(const std::optional<TTrackSample>& now) {
  now_ = now;
  update();
}

void SkyPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().window());
  const QRectF sky = SkyRect();
  DrawSky(painter, sky);
  DrawTrack(painter, sky);
  DrawMarks(painter, sky);
}

void SkyPlot::DrawSky(QPainter& painter, const QRectF& sky) const {
  const QPointF centre = sky.center();
  const double radius = sky.width() / 2;
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
  painter.setBrush(kSkyColour);
  painter.drawEllipse(centre, radius, radius);

  painter.setPen(QPen(kGridColour, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(centre.x(), sky.top()), QPointF(centre.x(), sky.bottom()));
  painter.drawLine(QPointF(sky.left(), centre.y()), QPointF(sky.right(), centre.y()));
  painter.setPen(QPen(kGridColour, 1));
  for (const int ring : {30, 60}) {
    const double ringRadius = radius * (90 - ring) / 90.0;
    painter.drawEllipse(centre, ringRadius, ringRadius);
    painter.drawText(centre + QPointF(3, -ringRadius - 2), QStringLiteral("%1°").arg(ring));
  }

  // North, east, south and west as the reader's language names them.
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF metrics(font());
  const struct {
    QString letter;
    double azimuth;
  } directions[] = {{QCoreApplication::translate("SkyPlot", "S", "north"), 0},
                    {QCoreApplication::translate("SkyPlot", "V", "east"), kHalfPi},
                    {QCoreApplication::translate("SkyPlot", "J", "south"), std::numbers::pi},
                    {QCoreApplication::translate("SkyPlot", "Z", "west"), 3 * kHalfPi}};
  const double outside = metrics.height() / 2 + 2;
  for (const auto& direction : directions) {
    const QPointF at = Project(direction.azimuth, -outside / radius * kHalfPi, sky);
    const QRectF box(at.x() - metrics.height() / 2, at.y() - metrics.height() / 2, metrics.height(),
                     metrics.height());
    painter.drawText(box, Qt::AlignCenter, direction.letter);
  }
}

void SkyPlot::DrawTrack(QPainter& painter, const QRectF& sky) const {
  painter.setBrush(Qt::NoBrush);
  // Runs of samples in light or in shadow, each run starting where the last one ended.
  QPolygonF run;
  bool runSunlit = false;
  auto flush = [&] {
    if (run.size() > 1) {
      painter.setPen(TrackPen(runSunlit));
      painter.drawPolyline(run);
    }
  };
  for (const TTrackSample& sample : track_) {
    if (!Finite(sample)) continue;
    const QPointF at = Project(sample.azimuth, sample.elevation, sky);
    if (!run.isEmpty() && sample.sunlit != runSunlit) {
      flush();
      const QPointF last = run.last();
      run = {last};
    }
    runSunlit = sample.sunlit;
    run.append(at);
  }
  flush();

  for (const TTrackSample& mark : minuteMarks_) {
    if (Finite(mark))
      DrawDot(painter, Project(mark.azimuth, mark.elevation, sky), kMinuteRadius, kMinuteColour);
  }
}

void SkyPlot::DrawMarks(QPainter& painter, const QRectF& sky) const {
  if (!track_.empty()) {
    const QPointF rise = Project(record_.azimuthRise, horizonAngle_, sky);
    const QPointF culmination =
        Project(record_.azimuthCulmination, record_.elevationCulmination, sky);
    const QPointF set = Project(record_.azimuthSet, horizonAngle_, sky);
    DrawDot(painter, rise, kMarkRadius, kRiseColour);
    DrawDot(painter, culmination, kMarkRadius, kCulminationColour);
    DrawDot(painter, set, kMarkRadius, kSetColour);

    painter.setPen(palette().color(QPalette::WindowText));
    const QPointF label(kMarkRadius + 3, -kMarkRadius - 3);
    painter.drawText(rise + label, LocalTime(record_.rise, zone_));
    painter.drawText(set + label, LocalTime(record_.set, zone_));
  }
  if (now_ && Finite(*now_)) {
    const QPointF at = Project(now_->azimuth, now_->elevation, sky);
    DrawDot(painter, at, kNowRadius, kNowColour);
  }
}
