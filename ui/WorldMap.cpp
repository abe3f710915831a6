#include "ui/WorldMap.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "map/Footprint.h"
#include "map/Terminator.h"
#include "mat/SatMat.h"

namespace {

constexpr int kDotPixels = 4;       // a satellite of a few
constexpr int kCrowdDotPixels = 3;  // a satellite of a catalogue
constexpr int kCrowdAlpha = 120;    // of a catalogue's dots, out of 255
// More satellites than this are a crowd, drawn small and translucent.
constexpr std::size_t kFewSatellites = 50;
constexpr QRgb kHaloRgba = qRgba(0, 0, 0, 170);  // round names and marks, to read on any ground
constexpr int kTerminatorPoints = 180;
constexpr int kNameCell = 8;  // pixels: the grid in which names are kept apart

void DrawLine(QPainter& painter, const MapProjection& map, const std::vector<GeoPoint>& line) {
  for (const TPolyline& piece : map.Polylines(line)) painter.drawPolyline(MapPolygon(piece));
}

// Text with a dark edge, legible over the land, the night and other satellites alike.
void DrawHaloText(QPainter& painter, const QPointF& at, const QString& text, const QColor& colour) {
  QPainterPath path;
  path.addText(at, painter.font(), text);
  painter.strokePath(
      path, QPen(QColor::fromRgba(kHaloRgba), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, colour);
}

QPointF Pixel(const MapProjection& map, const GeoPoint& point) {
  const MapPoint p = map.ToMap(point);
  return {p.x, p.y};
}

// Revolution period in days of a model, from its mean motion (radians per minute).
double PeriodDays(const TSatModel& model) {
  const double n = model.Elements().MeanMotion;
  return n > 0 ? kTwoPi / n / kMinutesPerDay : 0;
}

}  // namespace

WorldMap::WorldMap(MapLand land, QWidget* parent) : QWidget(parent), land_(std::move(land)) {
  setMinimumSize(360, 180);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WorldMap::SetObserver(const GeoPoint& place, double horizonAngle) {
  observer_ = place;
  horizonAngle_ = horizonAngle;
  UpdateHighlight();
  update();
}

void WorldMap::SetSatellites(std::vector<MapSatellite> satellites) {
  satellites_ = std::move(satellites);
  // No points until ShowAt gives the instant.
  points_.assign(satellites_.size(), SubSatellite());
  highlighted_ = -1;
  UpdateHighlight();
  update();
}

void WorldMap::SetCentreLongitude(double radians) {
  centre_ = radians;
  update();
}

void WorldMap::SetShowNames(bool show) {
  showNames_ = show;
  update();
}

void WorldMap::SetHighlighted(int index) {
  highlighted_ = index >= 0 && std::size_t(index) < satellites_.size() ? index : -1;
  UpdateHighlight();
  update();
}

void WorldMap::ShowAt(double julian) {
  julian_ = julian;
  subsolar_ = SubsolarPoint(julian);
  points_.resize(satellites_.size());
  for (std::size_t i = 0; i < satellites_.size(); ++i) {
    points_[i] = SubSatellitePoint(satellites_[i].model, julian);
  }
  UpdateHighlight();
  update();
}

void WorldMap::UpdateHighlight() {
  track_.clear();
  footprint_.clear();
  if (highlighted_ < 0 || std::size_t(highlighted_) >= points_.size()) return;
  const TSatModel& model = satellites_[std::size_t(highlighted_)].model;
  const double period = PeriodDays(model);
  if (period > 0) {
    track_ =
        GroundTrack(model, julian_ - period, julian_ + 2 * period, period / kTrackPointsPerRev);
  }
  const SubSatellite& now = points_[std::size_t(highlighted_)];
  if (now.valid) {
    footprint_ =
        FootprintCircle(now.point, FootprintRadius(now.radiusKm, horizonAngle_), kFootprintPoints);
  }
}

MapProjection WorldMap::Projection() const {
  return MapProjection(centre_, width(), height());
}

int WorldMap::SatelliteAt(const QPointF& pixel) const {
  const MapProjection map = Projection();
  int nearest = -1;
  double nearestSquare = double(kHitPixels) * kHitPixels;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!points_[i].valid) continue;
    const QPointF d = Pixel(map, points_[i].point) - pixel;
    const double square = QPointF::dotProduct(d, d);
    if (square <= nearestSquare) {
      nearestSquare = square;
      nearest = int(i);
    }
  }
  return nearest;
}

const QImage& WorldMap::Background(const MapProjection& map) {
  const QPointF sun = Pixel(map, subsolar_);
  const QString key = QStringLiteral("%1x%2 %3 %4,%5")
                          .arg(width())
                          .arg(height())
                          .arg(centre_)
                          .arg(std::lround(sun.x()))
                          .arg(std::lround(sun.y()));
  if (key != backgroundKey_) {
    background_ = land_.Render(map, subsolar_);
    backgroundKey_ = key;
  }
  return background_;
}

void WorldMap::paintEvent(QPaintEvent*) {
  const MapProjection map = Projection();
  QPainter painter(this);
  painter.drawImage(0, 0, Background(map));

  // The terminator, a thin line where the Sun is on the horizon.
  // The right edge's meridian is the left edge's: the last point stays a hair inside it.
  std::vector<GeoPoint> terminator;
  for (int i = 0; i <= kTerminatorPoints; ++i) {
    const double longitude = map.ToGeo({map.Width() * i / kTerminatorPoints, 0}).longitude +
                             (i == kTerminatorPoints ? -1e-9 : 0);
    terminator.push_back({TerminatorLatitude(longitude, subsolar_), longitude});
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
  DrawLine(painter, map, terminator);

  // Underneath, the satellites not highlighted, then their names.
  DrawCrowd(painter, map);
  if (showNames_) DrawNames(painter, map);

  // On top of them, the highlighted satellite's footprint and track on a dark edge.
  const QColor highlight = QColor::fromRgb(kHighlightColour);
  const QColor halo = QColor::fromRgba(kHaloRgba);
  for (const auto& [line, style] :
       {std::pair(&footprint_, Qt::SolidLine), std::pair(&track_, Qt::DashLine)}) {
    if (line->empty()) continue;
    painter.setPen(QPen(halo, 3.5));
    DrawLine(painter, map, *line);
    painter.setPen(QPen(highlight, 1.5, style));
    DrawLine(painter, map, *line);
  }

  // The Sun, the highlighted satellite and, topmost, the observer.
  const QPointF sun = Pixel(map, subsolar_);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor::fromRgb(kSunColour));
  painter.drawEllipse(sun, 7, 7);
  if (highlighted_ >= 0 && points_[std::size_t(highlighted_)].valid) {
    const QPointF p = Pixel(map, points_[std::size_t(highlighted_)].point);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(p.x() - 5, p.y() - 5, 10, 10), halo);
    painter.fillRect(QRectF(p.x() - 4, p.y() - 4, 8, 8), highlight);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHaloText(painter, p + QPointF(7, -7), satellites_[std::size_t(highlighted_)].name,
                 highlight);
  }
  const QPointF observer = Pixel(map, observer_);
  painter.setBrush(Qt::NoBrush);
  for (const QPen& pen : {QPen(halo, 4), QPen(QColor::fromRgb(kObserverColour), 2)}) {
    painter.setPen(pen);
    painter.drawLine(observer - QPointF(7, 0), observer + QPointF(7, 0));
    painter.drawLine(observer - QPointF(0, 7), observer + QPointF(0, 7));
    painter.drawEllipse(observer, 4, 4);
  }
}

void WorldMap::DrawCrowd(QPainter& painter, const MapProjection& map) const {
  // A few satellites are squares of their colour; a catalogue's are small and translucent, so
  // that the land shows through and what is drawn over them stands out. Without smoothing, fast
  // for a whole catalogue.
  const bool crowd = points_.size() > kFewSatellites;
  const double size = crowd ? kCrowdDotPixels : kDotPixels;
  QColor colour = QColor::fromRgb(kSatelliteColour);
  if (crowd) colour.setAlpha(kCrowdAlpha);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (!points_[i].valid || int(i) == highlighted_) continue;
    const QPointF p = Pixel(map, points_[i].point);
    painter.fillRect(QRectF(p.x() - size / 2, p.y() - size / 2, size, size), colour);
  }
  painter.setRenderHint(QPainter::Antialiasing);
}

void WorldMap::DrawNames(QPainter& painter, const MapProjection& map) const {
  // A name goes where no name is yet: a whole catalogue then labels what can be read, and the
  // drawing stays bounded by the map's area rather than the number of satellites.
  const QFontMetrics metrics = painter.fontMetrics();
  const int columns = width() / kNameCell + 1;
  const int rows = height() / kNameCell + 1;
  std::vector<bool> taken(std::size_t(columns) * std::size_t(rows));
  const auto cells = [&](const QRect& r, bool take) {
    for (int row = std::max(r.top() / kNameCell, 0);
         row <= std::min(r.bottom() / kNameCell, rows - 1); ++row) {
      for (int column = std::max(r.left() / kNameCell, 0);
           column <= std::min(r.right() / kNameCell, columns - 1); ++column) {
        const std::size_t cell = std::size_t(row) * std::size_t(columns) + std::size_t(column);
        if (!take && taken[cell]) return false;
        if (take) taken[cell] = true;
      }
    }
    return true;
  };
  const QColor colour(230, 230, 230);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The highlighted satellite's name is drawn with it.
    if (!points_[i].valid || int(i) == highlighted_) continue;
    const QPointF at = Pixel(map, points_[i].point) + QPointF(4, -4);
    const QPoint corner = at.toPoint() - QPoint(0, metrics.ascent());
    // Most names of a crowded map fall where one is; those are not measured.
    if (!cells(QRect(corner, QSize(1, 1)), false)) continue;
    const QRect box(corner,
                    QSize(metrics.horizontalAdvance(satellites_[i].name), metrics.height()));
    if (!cells(box, false)) continue;
    cells(box, true);
    DrawHaloText(painter, at, satellites_[i].name, colour);
  }
}

void WorldMap::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = SatelliteAt(event->position());
  if (index < 0) return;
  SetHighlighted(index);
  emit SatelliteClicked(index);
}

void WorldMap::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = SatelliteAt(event->position());
  if (index >= 0) emit SatelliteActivated(index);
}
