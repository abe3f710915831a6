// ConvertElements and the column readers on arbitrary combined element texts (name in
// 1-20, line 1 in 21-90, line 2 from 91), then a few propagations of what came out, as
// the pass search would make them: element sets that convert to nonsense must still
// come back either as a state or as "cannot be propagated", never as a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equal as stored, so that two NaNs of one conversion count as the same value.
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameRecord(const TSatElements& a, const TSatElements& b) {
  return a.DeepSpace == b.DeepSpace && SameBits(a.MeanAnomaly, b.MeanAnomaly) &&
         SameBits(a.AscNode, b.AscNode) && SameBits(a.ArgPerigee, b.ArgPerigee) &&
         SameBits(a.Eccentricity, b.Eccentricity) && SameBits(a.Inclination, b.Inclination) &&
         SameBits(a.MeanMotion, b.MeanMotion) && SameBits(a.MeanMotionDt, b.MeanMotionDt) &&
         SameBits(a.MeanMotionDt2, b.MeanMotionDt2) && SameBits(a.BStar, b.BStar) &&
         SameBits(a.EpochJulian, b.EpochJulian) && SameBits(a.Epoch, b.Epoch) &&
         a.CatalogNumber == b.CatalogNumber && a.ElementNumber == b.ElementNumber;
}

// The columns of both element lines that the conversion reads, as (first, count).
constexpr int kFields[][2] = {{39, 14}, {54, 10}, {65, 6},  {71, 2},  {74, 6},  {80, 2},  {86, 3},
                              {99, 8},  {108, 8}, {117, 7}, {125, 8}, {134, 8}, {143, 11}};

void CheckFieldReaders(std::string_view text) {
  for (const auto& field : kFields) {
    fuzz::Check(std::isfinite(FieldReal(text, field[0], field[1])), "a real field reads finite");
    (void)FieldInt(text, field[0], field[1]);
  }
  // The whole text as one field, and positions around and past its ends.
  const int size = int(text.size());
  const int firsts[] = {-1, 0, 1, size, size + 1};
  for (const int first : firsts) {
    fuzz::Check(std::isfinite(FieldReal(text, first, size + 2)), "any field reads finite");
    (void)FieldInt(text, first, size + 2);
  }
}

bool AllFinite(const TSatVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool NoneFinite(const TSatVector& v) {
  return !std::isfinite(v.x) && !std::isfinite(v.y) && !std::isfinite(v.z);
}

bool SameState(const TSatVector& a, const TSatVector& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// One model through the offsets in turn, as the pass search samples a satellite.
void CheckPropagation(const TSatElements& elements) {
  const TSatModel model(elements);
  TObserverSite site;
  site.Latitude = 49.661 * kPi / 180;
  site.Longitude = 18.678 * kPi / 180;
  site.Height = 0.35;
  // At the epoch, the scan's kind of distances on both sides, and far out.
  const double offsetsDays[] = {0, 0.3, -1, 7, 400};
  for (const double offset : offsetsDays) {
    const double julian = elements.EpochJulian + offset;
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(julian, position, velocity);
    TSatVector positionAgain;
    TSatVector velocityAgain;
    model.PropagateKm(julian, positionAgain, velocityAgain);
    fuzz::Check(SameState(position, positionAgain) && SameState(velocity, velocityAgain),
                "a model gives one state for one instant");
    const bool state = AllFinite(position) && AllFinite(velocity);
    fuzz::Check(state || (NoneFinite(position) && NoneFinite(velocity)),
                "a state is either whole or marked as not propagable");
    if (!state || !std::isfinite(julian)) continue;
    TLookAngles look;
    LookAngles(position, velocity, site, julian, look);
    if (!std::isfinite(look.Elevation)) continue;
    fuzz::Check(look.Elevation >= -kPi / 2 && look.Elevation <= kPi / 2,
                "an elevation lies between the nadir and the zenith");
    fuzz::Check(look.Azimuth >= 0 && look.Azimuth < 2 * kPi, "an azimuth lies in [0, 2 pi)");
  }
}

}  // namespace

int fuzz::ElementsInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckFieldReaders(text);

  TSatElements first;
  ConvertElements(first, text);
  TSatElements second;
  second.MeanMotion = 1;  // whatever a record held before, the conversion overwrites it
  second.CatalogNumber = "stale";
  ConvertElements(second, text);
  fuzz::Check(SameRecord(first, second), "a conversion depends on the text alone");
  fuzz::Check(first.DeepSpace == 0 || first.DeepSpace == 1, "DeepSpace is a flag");
  fuzz::Check(first.CatalogNumber.find_first_not_of("0123456789") == std::string::npos,
              "the catalogue number is digits");
  fuzz::Check(first.CatalogNumber.size() <= 5 ||
                  (first.CatalogNumber.size() == 6 && first.CatalogNumber >= "100000" &&
                   first.CatalogNumber <= "339999"),
              "the catalogue number is five digits as written or an Alpha-5 number whole");
  fuzz::Check(first.ElementNumber.size() == 3 &&
                  first.ElementNumber.find_first_not_of("0123456789") == std::string::npos,
              "the element number is three digits");

  CheckPropagation(first);
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::ElementsInput)
