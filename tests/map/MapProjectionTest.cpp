// The projection of the world map and the splitting of lines where they cross its edge.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "map/MapProjection.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kWidth = 2048;
constexpr double kHeight = 1024;
constexpr double kPixel = 1e-9;  // rounding only: the projection is linear

GeoPoint Deg(double latitude, double longitude) {
  return {latitude * kDeg, longitude * kDeg};
}

struct PlaceCase {
  std::string name;
  double centreDeg;
  double latDeg, lonDeg;
  double x, y;  // pixels on a 2048 x 1024 map
};

class ProjectionPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(ProjectionPlaces, LandsOnItsPixelAndBack) {
  const PlaceCase& c = GetParam();
  const MapProjection map(c.centreDeg * kDeg, kWidth, kHeight);
  const MapPoint p = map.ToMap(Deg(c.latDeg, c.lonDeg));
  EXPECT_NEAR(p.x, c.x, kPixel);
  EXPECT_NEAR(p.y, c.y, kPixel);
  const GeoPoint back = map.ToGeo(p);
  EXPECT_NEAR(back.latitude, c.latDeg * kDeg, 1e-12);
  EXPECT_NEAR(std::remainder(back.longitude - c.lonDeg * kDeg, 2 * std::numbers::pi), 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Map, ProjectionPlaces,
    testing::Values(PlaceCase{"GreenwichEquatorAtCentre", 0, 0, 0, 1024, 512},
                    PlaceCase{"NorthPoleAtTop", 0, 90, 45, 1280, 0},
                    PlaceCase{"SouthPoleAtBottom", 0, -90, -90, 512, 1024},
                    PlaceCase{"AntimeridianIsLeftEdge", 0, 0, -180, 0, 512},
                    PlaceCase{"ObserverCentredMap", 18.678, 49.661, 18.678, 1024,
                              512 - 49.661 / 180 * 1024},
                    PlaceCase{"WestOfCentreAcrossTheDateLine", 150, 10, -170,
                              1024 + 40.0 / 360 * 2048, 512 - 10.0 / 180 * 1024},
                    PlaceCase{"EdgeOppositeANegativeCentre", -90, 0, 90, 0, 512}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// A line crossing the map's edge, in either direction and under any centre meridian.
struct CrossingCase {
  std::string name;
  double centreDeg;
  std::vector<GeoPoint> line;
  double crossingLatDeg;  // where the line meets the edge
  bool eastward;          // leaves on the right edge, comes back on the left
};

class EdgeCrossings : public testing::TestWithParam<CrossingCase> {};

TEST_P(EdgeCrossings, SplitIntoPiecesEndingOnBothEdges) {
  const CrossingCase& c = GetParam();
  const MapProjection map(c.centreDeg * kDeg, kWidth, kHeight);
  const std::vector<TPolyline> pieces = map.Polylines(c.line);
  ASSERT_EQ(pieces.size(), 2u);
  const double y = (90 - c.crossingLatDeg) / 180 * kHeight;
  const MapPoint leaves = pieces[0].back();
  const MapPoint enters = pieces[1].front();
  EXPECT_DOUBLE_EQ(leaves.x, c.eastward ? kWidth : 0);
  EXPECT_DOUBLE_EQ(enters.x, c.eastward ? 0 : kWidth);
  EXPECT_NEAR(leaves.y, y, 1e-6);
  EXPECT_NEAR(enters.y, y, 1e-6);
  // Every point of the line is kept, and no piece jumps across the map.
  EXPECT_EQ(pieces[0].size() + pieces[1].size(), c.line.size() + 2);
  for (const TPolyline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      EXPECT_LT(std::abs(piece[i].x - piece[i - 1].x), kWidth / 4) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Map, EdgeCrossings,
    testing::Values(
        // 178 E to 176 W crosses 180 a third of the way: latitude 11 + 1/3.
        CrossingCase{"EastwardOverTheDateLine",
                     0,
                     {Deg(10, 170), Deg(11, 178), Deg(12, -176), Deg(13, -170)},
                     11 + 1.0 / 3,
                     true},
        CrossingCase{"WestwardOverTheDateLine",
                     0,
                     {Deg(13, -170), Deg(12, -176), Deg(11, 178), Deg(10, 170)},
                     11 + 1.0 / 3,
                     false},
        // Centred on the observer at 18.678 E, the edge is the meridian 161.322 W.
        CrossingCase{"EdgeOppositeTheObserver",
                     18.678,
                     {Deg(-40, -163.322), Deg(-42, -159.322), Deg(-44, -155)},
                     -41,
                     true},
        // Over the top of the world the longitude turns fast; the line meets the edge there.
        CrossingCase{"OverThePoleAcrossTheEdge",
                     0,
                     {Deg(88, 100), Deg(89.8, 170), Deg(89.6, -170), Deg(88, -100)},
                     89.7,
                     true}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return info.param.name; });

TEST(MapTrack, PassingNearThePoleInsideTheMapStaysOnePiece) {
  // Half a turn of longitude in a few degrees of arc near the pole, away from the edge.
  const MapProjection map(0, kWidth, kHeight);
  const std::vector<GeoPoint> line{Deg(85, -80), Deg(89, -40), Deg(89.9, 0), Deg(89, 40),
                                   Deg(85, 80)};
  const std::vector<TPolyline> pieces = map.Polylines(line);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0].size(), line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    EXPECT_NEAR(pieces[0][i].x, map.ToMap(line[i]).x, kPixel);
    EXPECT_LT(pieces[0][i].y, 5.0 / 180 * kHeight + kPixel);
  }
}

TEST(MapTrack, EmptyLineHasNoPieces) {
  EXPECT_TRUE(MapProjection(0, kWidth, kHeight).Polylines({}).empty());
}

}  // namespace
