// The equirectangular world map: longitude across, latitude down, the centre meridian settable.
// A line on the Earth that crosses the map's left or right edge is drawn as pieces that end and
// begin on the edges.
#pragma once

#include <vector>

#include "map/GeoPoint.h"

using TPolyline = std::vector<MapPoint>;

class MapProjection {
 public:
  // centreLongitude in radians; width and height in pixels.
  MapProjection(double centreLongitude, double width, double height);

  // x in [0, width): the longitude half a turn from the centre is the left edge; y from 0 at the
  // north pole to height at the south pole.
  MapPoint ToMap(const GeoPoint& point) const;
  GeoPoint ToGeo(const MapPoint& point) const;

  // The points of a line on the Earth, each joined to the next the shorter way round; where that
  // way crosses the map's edge, the piece ends on that edge and the next begins on the other, at
  // the latitude where the line meets it.
  std::vector<TPolyline> Polylines(const std::vector<GeoPoint>& line) const;

  double CentreLongitude() const { return centre_; }
  double Width() const { return width_; }
  double Height() const { return height_; }

 private:
  // The longitude east of the left edge, radians in [0, 2 pi).
  double EastOfEdge(double longitude) const;

  double centre_;
  double width_;
  double height_;
};
