// A place on the Earth as the map shows it, and a point on the map.
#pragma once

struct GeoPoint {
  double latitude = 0;   // geodetic, radians, north positive
  double longitude = 0;  // radians, east positive
};

// Pixels from the map's top left corner.
struct MapPoint {
  double x = 0;
  double y = 0;
};
