/*
 * Maps longitude and latitude linearly to pixels, with the centre longitude halfway across. ToMap
 * and Polylines both measure longitude through EastOfEdge, so the cuts fall exactly where ToMap
 * wraps.
 */
#include "map/MapProjection.h"

#include <cmath>
#include <numbers>

#include "mat/SatMat.h"

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

MapProjection::MapProjection(double centreLongitude, double width, double height)
    : centre_(centreLongitude), width_(width), height_(height) {}

double MapProjection::EastOfEdge(double longitude) const {
  return Modulo(longitude - centre_ + kPi, kTwoPi);
}

MapPoint MapProjection::ToMap(const GeoPoint& point) const {
  return {EastOfEdge(point.longitude) / kTwoPi * width_,
          (kPi / 2 - point.latitude) / kPi * height_};
}

GeoPoint MapProjection::ToGeo(const MapPoint& point) const {
  // Undoes ToMap, except that the longitude comes back between -pi and pi whatever turn it was
  // given in.
  return {kPi / 2 - point.y / height_ * kPi,
          Modulo(point.x / width_ * kTwoPi + centre_, kTwoPi) - kPi};
}

std::vector<TPolyline> MapProjection::Polylines(const std::vector<GeoPoint>& line) const {
  std::vector<TPolyline> pieces;
  if (line.empty()) return pieces;
  pieces.emplace_back();
  pieces.back().push_back(ToMap(line.front()));
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double a = EastOfEdge(line[i - 1].longitude);
    const double b = EastOfEdge(line[i].longitude);
    // Joined the shorter way: a step of more than half a turn goes round the back of the map.
    double across = b - a;
    if (across > kPi) across -= kTwoPi;
    if (across < -kPi) across += kTwoPi;
    const double unwrapped = a + across;
    // Going from 350 to 10 degrees east of the edge, across becomes 20 and unwrapped 370, so the
    // line leaves on the right. The fraction (360 - 350) / 20 puts the crossing at half the
    // latitude step; the old piece ends there and a new one starts at the same height on the left.
    if (unwrapped >= kTwoPi || unwrapped < 0) {
      const double edge = unwrapped >= kTwoPi ? kTwoPi : 0;
      const double fraction = (edge - a) / across;
      const double latitude =
          line[i - 1].latitude + fraction * (line[i].latitude - line[i - 1].latitude);
      const double y = (kPi / 2 - latitude) / kPi * height_;
      pieces.back().push_back({edge == 0 ? 0 : width_, y});
      pieces.emplace_back();
      pieces.back().push_back({edge == 0 ? width_ : 0, y});
    }
    pieces.back().push_back(ToMap(line[i]));
  }
  return pieces;
}
