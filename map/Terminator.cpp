/*
 * Spherical trigonometry for the day and night of the map: the terminator is the sun height
 * formula solved for a height of 0.
 */
#include "map/Terminator.h"

#include <cmath>
#include <numbers>

namespace {

const double kTwilightSine = std::sin(6 * std::numbers::pi / 180);

}  // namespace

double SunHeightSine(const GeoPoint& place, const GeoPoint& subsolar) {
  return std::sin(place.latitude) * std::sin(subsolar.latitude) +
         std::cos(place.latitude) * std::cos(subsolar.latitude) *
             std::cos(place.longitude - subsolar.longitude);
}

double TerminatorLatitude(double longitude, const GeoPoint& subsolar) {
  // sin h = sin(lat) sin(dec) + cos(lat) cos(dec) cos(dlon) = 0.
  const double north = -std::cos(longitude - subsolar.longitude) * std::cos(subsolar.latitude);
  const double sinDeclination = std::sin(subsolar.latitude);
  if (sinDeclination == 0) return std::copysign(std::numbers::pi / 2, north);
  // Dividing the equation by cos(lat) leaves tan(lat), so atan gives a latitude between the poles.
  return std::atan(north / sinDeclination);
}

double NightShade(double sunHeightSine) {
  if (sunHeightSine >= 0) return 0;
  if (sunHeightSine <= -kTwilightSine) return 1;
  // Linear in the sine: 3 degrees below the horizon gives 0.0523 / 0.1045, about 0.5.
  return -sunHeightSine / kTwilightSine;
}
