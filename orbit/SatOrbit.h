// Orbit model: element sets, the near-Earth (SGP4) and deep-space (SDP4) models, and the
// observer's geometry. Standard C++ only.
//
// Units inside the models: earth radii (EarthRadiusKm), minutes, radians. ScaleToKm turns a
// model's position and velocity into km and km/s, the units LookAngles works in.
//
// A state that cannot be propagated comes back with x, y and z of both position and velocity
// non-finite (NaN; ScaleToKm then gives NaN lengths too) and, from TSatModel::Propagate, with the
// reason as a TPropagationError; callers of the model's other forms treat a non-finite component as
// "cannot be propagated". A negative eccentricity above -1, which drag brings about in nearly
// circular orbits, still propagates. The models never throw, trap or loop without end.
//
// Everything a model derives from an element set lives in the TSatModel made from it
// (orbit/SatModel.h), which propagates it. Nothing here is shared between satellites, so each
// satellite's model may run on its own thread.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "mat/SatMat.h"

// The few digits of a number an element set states (its catalogue and element numbers), held
// in the record itself: a catalogue of a million records then holds no string beside each.
// Numbers in element sets have at most nine digits; longer text is cut to kCapacity.
class TDigitText {
 public:
  static constexpr std::size_t kCapacity = 11;

  TDigitText() = default;
  TDigitText(std::string_view text);
  TDigitText(const std::string& text) : TDigitText(std::string_view(text)) {}
  TDigitText(const char* text) : TDigitText(std::string_view(text)) {}

  const char* data() const { return chars_.data(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  std::size_t find_first_not_of(const char* set) const { return view().find_first_not_of(set); }

  friend bool operator==(const TDigitText& a, const TDigitText& b) { return a.view() == b.view(); }
  friend auto operator<=>(const TDigitText& a, const TDigitText& b) {
    return a.view() <=> b.view();
  }
  friend std::ostream& operator<<(std::ostream& out, const TDigitText& text);

 private:
  std::array<char, kCapacity> chars_{};
  std::uint8_t size_ = 0;
};

// One satellite's converted element set. ConvertElements writes every field.
struct TSatElements {
  std::int32_t DeepSpace = 0;  // 1: period of 225 minutes or more, propagated with SDP4
  double MeanAnomaly = 0;      // radians, at epoch
  double AscNode = 0;          // right ascension of the ascending node, radians
  double ArgPerigee = 0;       // radians
  double Eccentricity = 0;
  double Inclination = 0;    // radians
  double MeanMotion = 0;     // radians per minute, as stated (Kozai)
  double MeanMotionDt = 0;   // radians per minute^2, first derivative / 2
  double MeanMotionDt2 = 0;  // radians per minute^3, second derivative / 6
  double BStar = 0;          // per earth radius
  double EpochJulian = 0;    // Julian date of the epoch
  double Epoch = 0;          // yyddd.dddddddd as written
  // Catalogue number in decimal digits, whole: five as a two-line set writes them (leading zeros
  // kept, "00005"), six to nine beyond 99999 ("100000" for the Alpha-5 "A0000"); empty when the
  // element set holds no number there.
  TDigitText CatalogNumber;
  TDigitText ElementNumber;  // last three digits of the element set number, "012"
};

// One element set as its publishers state it, whatever the form (two-line text, OMM): the
// units of the two-line fields. MakeElements turns it into the record the models propagate.
struct TElementFields {
  std::string catalogNumber;  // as TSatElements::CatalogNumber
  double epoch = 0;          // yyddd.dddddddd: two-digit year × 1000 + day of year (1 = 1 Jan 0 h)
  double meanMotionDot = 0;  // revolutions per day², first derivative / 2
  double meanMotionDdot = 0;  // revolutions per day³, second derivative / 6
  double bstar = 0;           // per earth radius
  std::int64_t elementNumber = 0;
  double inclinationDeg = 0;
  double ascNodeDeg = 0;  // right ascension of the ascending node
  double eccentricity = 0;
  double argPerigeeDeg = 0;
  double meanAnomalyDeg = 0;
  double meanMotionRevPerDay = 0;  // as stated (Kozai)
};

// Kilometres per earth radius: the one earth radius of the whole orbit model.
inline constexpr double EarthRadiusKm = 6378.135;
// Gravitational rate sqrt(1434962880 / EarthRadiusKm^3), earth radii^1.5 per minute.
inline constexpr double GravityRate = 0.07436691613317341;
// Atmospheric density parameter (q0 - s)^4 for q0 = 120 km, s = 78 km, earth radii^4.
inline constexpr double DensityFactor = 1.880279159015271e-9;

// Every blank of the text becomes the digit 0; other characters stay.
void BlanksToZeros(std::string& text);
// count characters from position first (1-based; fewer where the text is shorter), blanks read as
// zeros, as a whole signed decimal number; 0 when they are not one.
std::int32_t FieldInt(std::string_view text, int first, int count);
// As FieldInt, read as a decimal real (sign, digits, optional point and digits, optional
// exponent); an empty field is 0, and so is one that is not such a number as a whole.
double FieldReal(std::string_view text, int first, int count);

// The whole of the text as a decimal real: sign, digits, optional point and digits, optional
// exponent; nothing when it is not one or does not fit a double.
std::optional<double> DecimalReal(std::string_view text);

// A two-line set's 5-character catalogue field as decimal digits: five digits as written (blanks
// read as zeros), an Alpha-5 field (a letter A-Z without I and O, then four digits) as its whole
// number, A0000 = 100000 ... Z9999 = 339999; empty for anything else.
std::string CatalogNumberOfField(std::string_view field);
// The catalogue number as TSatElements keeps it: at least five digits, leading zeros added.
std::string CatalogNumberDigits(std::uint32_t number);

// The fields of the combined element text: the name in positions 1-20, line 1 in 21-90, line 2
// from 91 on. Validates nothing.
TElementFields ReadElementFields(std::string_view text);
// Every field of the record from the stated values.
void MakeElements(TSatElements& elements, const TElementFields& fields);
// ReadElementFields and MakeElements: fills every field from the combined element text. Validates
// and reports nothing.
void ConvertElements(TSatElements& elements, std::string_view text);

// Why a propagation gave no state. From MeanMotionNotPositive to PerigeeInsideEarth the element
// set is at fault and every time fails alike (but for a resonant mean motion that falls to 0);
// the others belong to one time since the epoch.
enum class TPropagationError {
  None,
  MeanMotionNotPositive,   // the set's mean motion, or deep space's resonant one, is not above 0
  EccentricityOutOfRange,  // the set's eccentricity lies outside [0, 1)
  SetUpNotFinite,          // the set-up has no finite value (eta = 1, an angle not finite, ...)
  PerigeeInsideEarth,      // deep space: the perigee lies inside the Earth at epoch
  TimeNotFinite,           // the time since the epoch is not a finite number
  BeyondResonanceReach,    // deep space, resonant: more than 1e8 minutes from the epoch
  Decayed,                 // the drag factor 1 - C1 t (with its higher terms) reached 0
  EccentricityReachedOne,  // drag or the Moon and Sun brought the eccentricity to 1 in magnitude
  SemiLatusRectumNotPositive,  // the long-period terms left a (1 - e^2) at 0 or below
  TooFarFromEpoch,  // the mean longitude is past reduction (some 1e8 revolutions from the epoch)
  StateNotFinite,   // the position or velocity came out not finite
};

// One propagation: position in earth radii and velocity in earth radii per minute (x y z; w not
// set), or NaN in both and why.
struct TPropagation {
  TSatVector position;
  TSatVector velocity;
  TPropagationError error = TPropagationError::None;
};

// Earth radii to km, earth radii per minute to km/s; sets w of both to their lengths.
void ScaleToKm(TSatVector& position, TSatVector& velocity);
// The position alone into km, its length not set.
void ScalePositionToKm(TSatVector& position);

// The observer's place on the ellipsoid (equatorial radius EarthRadiusKm, flattening 1/298.26).
struct TObserverSite {
  double Latitude = 0;   // geodetic, radians, north positive
  double Longitude = 0;  // radians, east positive
  double Height = 0;     // km above the ellipsoid
  double SiderealAngle =
      0;  // local sidereal angle, radians in [0, 2*pi); ObserverPosition writes it
};

struct TLookAngles {
  double Azimuth = 0;    // radians in [0, 2*pi), from north through east
  double Elevation = 0;  // radians, -pi/2 .. pi/2, above the horizon plane
  double Range = 0;      // km
  double RangeRate = 0;  // km/s, positive while the satellite recedes
};

// What of the observer's place stays the same at every instant.
struct TSiteConstants {
  double Longitude = 0;  // radians, east positive
  double SinLatitude = 0;
  double CosLatitude = 0;
  double AxisDistance = 0;  // km from the Earth's axis
  double AxisHeight = 0;    // km from the equator's plane, north positive
};

// The local sidereal angle at one instant, with its sine and cosine.
struct TLocalSidereal {
  double Angle = 0;  // radians in [0, 2*pi)
  double Sine = 0;
  double Cosine = 0;
};

// A place given by the ellipsoid of the observer's site: the point under a satellite.
struct TGeodeticPoint {
  double Latitude = 0;   // geodetic, radians, north positive
  double Longitude = 0;  // radians in [-pi, pi), east positive
  double HeightKm = 0;   // above the ellipsoid
};

// The observer at one instant, as the look angles use it. The same instant gives the same state
// to every satellite, so a caller looking at many may compute it once.
struct TObserverState {
  double SinLatitude = 0;
  double CosLatitude = 0;
  double SinSidereal = 0;
  double CosSidereal = 0;
  TSatVector Position;  // km, w not set
  TSatVector Velocity;  // km/s, w not set
};

TSiteConstants SiteConstantsOf(const TObserverSite& site);
TLocalSidereal LocalSiderealAt(const TSiteConstants& site, double julian);
TObserverState ObserverStateOf(const TSiteConstants& site, const TLocalSidereal& sidereal);
TObserverState ObserverStateAt(const TObserverSite& site, double julian);

// The point under a position in km at a Julian date (UT): the inverse of the observer's place,
// so that an observer there sees the position at the zenith.
TGeodeticPoint GeodeticPointOf(const TSatVector& positionKm, double julian);

// Writes the local sidereal angle into the site and gives the observer's inertial position (km)
// and velocity (km/s), each with its length in w.
void ObserverPosition(TObserverSite& site, double julian, TSatVector& position,
                      TSatVector& velocity);
// What the observer sees of a satellite whose position and velocity are in km and km/s. The site
// is not changed. A satellite at the zenith has elevation pi/2 and azimuth 0.
void LookAngles(const TSatVector& position, const TSatVector& velocity, const TObserverSite& site,
                double julian, TLookAngles& angles);
// The same, seen from the observer's state at the satellite's instant.
void LookAngles(const TSatVector& position, const TSatVector& velocity,
                const TObserverState& observer, TLookAngles& angles);
// The elevation alone of a satellite whose position is in km: what LookAngles gives, bit for
// bit, for a search that looks at nothing else.
double ElevationAngle(const TSatVector& position, const TObserverState& observer);
