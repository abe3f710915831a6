// The land under the world map: Debian's xplanet day and night pictures of the Earth, blended
// along the terminator, when they are installed; otherwise the shipped coastlines (Natural
// Earth, public domain) drawn as lines over the sea, the night side shaded.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QString>
#include <vector>

#include "map/GeoPoint.h"
#include "map/MapProjection.h"

// A piece of a line on the map as Qt draws it.
QPolygonF MapPolygon(const TPolyline& piece);

class MapLand {
 public:
  // Where the xplanet-images package puts earth.jpg and night.jpg.
  static inline const QString kImageFolder = QStringLiteral("/usr/share/xplanet/images");

  // The pictures of folder when both load, else the coastlines.
  static MapLand Load(const QString& imageFolder);

  bool HasImages() const { return !day_.isNull(); }
  // Longitude and latitude of the coastlines' points, radians; empty with the pictures.
  const std::vector<std::vector<GeoPoint>>& Coastlines() const { return coastlines_; }

  // The map's background with day and night for the Sun at the zenith over subsolar; a null
  // image for a map less than a pixel wide or high.
  QImage Render(const MapProjection& map, const GeoPoint& subsolar) const;

 private:
  // The picture scaled to the map, its left edge moved to the map's.
  QImage Projected(const QImage& picture, const MapProjection& map) const;
  QImage RenderPictures(const MapProjection& map, const GeoPoint& subsolar) const;
  QImage RenderCoastlines(const MapProjection& map, const GeoPoint& subsolar) const;

  QImage day_;
  QImage night_;
  std::vector<std::vector<GeoPoint>> coastlines_;
};
