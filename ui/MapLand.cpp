#include "ui/MapLand.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "map/Terminator.h"
#include "mat/SatMat.h"

namespace {

const QString kCoastlineResource = QStringLiteral(":/map/coastlines.bin");
constexpr QRgb kSea = qRgb(22, 46, 84);
constexpr QRgb kCoast = qRgb(200, 214, 170);
constexpr QRgb kGrid = qRgba(255, 255, 255, 40);
constexpr double kNightOverSea = 0.55;  // how much of the sea's light the night takes

std::vector<std::vector<GeoPoint>> ReadCoastlines() {
  std::vector<std::vector<GeoPoint>> lines;
  QFile file(kCoastlineResource);
  if (!file.open(QIODevice::ReadOnly)) return lines;
  QDataStream in(&file);
  char magic[4] = {};
  quint32 count = 0;
  if (in.readRawData(magic, 4) != 4 || QByteArray(magic, 4) != "KCL1") return lines;
  in >> count;
  lines.reserve(count);
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    quint32 points = 0;
    in >> points;
    std::vector<GeoPoint> line;
    line.reserve(points);
    for (quint32 k = 0; k < points && in.status() == QDataStream::Ok; ++k) {
      qint16 longitude = 0, latitude = 0;
      in >> longitude >> latitude;
      line.push_back({latitude * 0.01 * kRadiansPerDegree, longitude * 0.01 * kRadiansPerDegree});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The Sun's height sine over every pixel as sin(lat) sin(dec) + cos(lat) cos(dec) cos(dlon):
// one factor per row and one per column.
struct SunOverMap {
  std::vector<double> rowSine, rowCosine, columnCosine;

  SunOverMap(const MapProjection& map, const GeoPoint& subsolar, int width, int height) {
    for (int y = 0; y < height; ++y) {
      const double latitude = map.ToGeo({0, y + 0.5}).latitude;
      rowSine.push_back(std::sin(latitude) * std::sin(subsolar.latitude));
      rowCosine.push_back(std::cos(latitude) * std::cos(subsolar.latitude));
    }
    for (int x = 0; x < width; ++x) {
      columnCosine.push_back(std::cos(map.ToGeo({x + 0.5, 0}).longitude - subsolar.longitude));
    }
  }
  double Shade(int x, int y) const {
    return NightShade(rowSine[std::size_t(y)] +
                      rowCosine[std::size_t(y)] * columnCosine[std::size_t(x)]);
  }
};

QRgb Blend(QRgb day, QRgb night, double shade) {
  const auto mix = [shade](int a, int b) { return int(a + (b - a) * shade + 0.5); };
  return qRgb(mix(qRed(day), qRed(night)), mix(qGreen(day), qGreen(night)),
              mix(qBlue(day), qBlue(night)));
}

void DrawGrid(QPainter& painter, const MapProjection& map) {
  painter.setPen(QPen(QColor::fromRgba(kGrid), 1));
  for (int latDeg = -60; latDeg <= 60; latDeg += 30) {
    const double y = map.ToMap({latDeg * kRadiansPerDegree, 0}).y;
    painter.drawLine(QPointF(0, y), QPointF(map.Width(), y));
  }
  for (int lonDeg = -180; lonDeg < 180; lonDeg += 30) {
    const double x = map.ToMap({0, lonDeg * kRadiansPerDegree}).x;
    painter.drawLine(QPointF(x, 0), QPointF(x, map.Height()));
  }
}

}  // namespace

QPolygonF MapPolygon(const TPolyline& piece) {
  QPolygonF polygon;
  polygon.reserve(qsizetype(piece.size()));
  for (const MapPoint& p : piece) polygon.append(QPointF(p.x, p.y));
  return polygon;
}

MapLand MapLand::Load(const QString& imageFolder) {
  MapLand land;
  QImage day(imageFolder + QStringLiteral("/earth.jpg"));
  QImage night(imageFolder + QStringLiteral("/night.jpg"));
  if (!day.isNull() && !night.isNull()) {
    land.day_ = day.convertToFormat(QImage::Format_RGB32);
    land.night_ = night.convertToFormat(QImage::Format_RGB32);
  } else {
    land.coastlines_ = ReadCoastlines();
  }
  return land;
}

QImage MapLand::Render(const MapProjection& map, const GeoPoint& subsolar) const {
  if (map.Width() < 1 || map.Height() < 1) return QImage();
  QImage image = HasImages() ? RenderPictures(map, subsolar) : RenderCoastlines(map, subsolar);
  QPainter painter(&image);
  DrawGrid(painter, map);
  return image;
}

QImage MapLand::Projected(const QImage& picture, const MapProjection& map) const {
  const int width = int(map.Width()), height = int(map.Height());
  const QImage scaled =
      picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The pictures start at 180 degrees west; the map at half a turn from its centre.
  const int shift = int(std::lround(map.ToMap({0, -std::numbers::pi}).x)) % width;
  QImage moved(width, height, QImage::Format_RGB32);
  QPainter painter(&moved);
  painter.drawImage(shift, 0, scaled);
  painter.drawImage(shift - width, 0, scaled);
  return moved;
}

QImage MapLand::RenderPictures(const MapProjection& map, const GeoPoint& subsolar) const {
  QImage image = Projected(day_, map);
  const QImage night = Projected(night_, map);
  const SunOverMap sun(map, subsolar, image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* dark = reinterpret_cast<const QRgb*>(night.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double shade = sun.Shade(x, y);
      if (shade > 0) out[x] = Blend(out[x], dark[x], shade);
    }
  }
  return image;
}

QImage MapLand::RenderCoastlines(const MapProjection& map, const GeoPoint& subsolar) const {
  QImage image(int(map.Width()), int(map.Height()), QImage::Format_RGB32);
  const SunOverMap sun(map, subsolar, image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      out[x] = Blend(kSea, qRgb(0, 0, 0), kNightOverSea * sun.Shade(x, y));
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgb(kCoast), 1));
  for (const std::vector<GeoPoint>& line : coastlines_) {
    for (const TPolyline& piece : map.Polylines(line)) painter.drawPolyline(MapPolygon(piece));
  }
  return image;
}
