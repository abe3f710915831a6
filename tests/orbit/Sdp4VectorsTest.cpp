// The deep-space model against the published test vectors of the 1980 report, directly and
// through the pass search's form at a Julian date.
#include <gtest/gtest.h>

#include <cmath>

#include "DeepSpaceFixtures.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace deepspace_test {
namespace {

// The published figures come from a single-precision run; a faithful double-precision model
// lands within some metres of them (see str3-vectors.txt).
constexpr double kPositionToleranceKm = 0.025;
constexpr double kVelocityToleranceKmS = 0.025e-3;

void ExpectNear(const VectorRow& row, const TSatVector& p, const TSatVector& v,
                const std::string& what) {
  SCOPED_TRACE(what + " at " + std::to_string(row.tsince) + " min");
  EXPECT_NEAR(p.x, row.x, kPositionToleranceKm);
  EXPECT_NEAR(p.y, row.y, kPositionToleranceKm);
  EXPECT_NEAR(p.z, row.z, kPositionToleranceKm);
  EXPECT_NEAR(v.x, row.vx, kVelocityToleranceKmS);
  EXPECT_NEAR(v.y, row.vy, kVelocityToleranceKmS);
  EXPECT_NEAR(v.z, row.vz, kVelocityToleranceKmS);
}

TEST(Sdp4Vectors, PublishedDeepSpaceCaseWithinMetres) {
  const VectorCase c = ReadVectorCase(DataPath("str3-vectors.txt"), "SDP4");
  ASSERT_EQ(c.rows.size(), 5u);
  const TSatElements el = Convert(c.set);
  ASSERT_EQ(el.DeepSpace, 1);
  const TSatModel model(el);
  for (const VectorRow& row : c.rows) {
    auto [p, v, error] = model.Propagate(row.tsince);
    ScaleToKm(p, v);
    ExpectNear(row, p, v, "Propagate");
  }
}

// The Julian date carries the time to a few microseconds of a day; the satellite moves less
// than a metre in that time, well inside the published figures' own spread.
TEST(Sdp4Vectors, PropagateKmChoosesTheModelByDeepSpace) {
  for (const char* name : {"SGP4", "SDP4"}) {
    const VectorCase c = ReadVectorCase(DataPath("str3-vectors.txt"), name);
    ASSERT_FALSE(c.rows.empty()) << name;
    const TSatElements el = Convert(c.set);
    EXPECT_EQ(el.DeepSpace, std::string(name) == "SDP4" ? 1 : 0) << name;
    const TSatModel model(el);
    for (const VectorRow& row : c.rows) {
      TSatVector p, v;
      model.PropagateKm(el.EpochJulian + row.tsince / 1440, p, v);
      ExpectNear(row, p, v, std::string("PropagateKm, ") + name);
    }
  }
}

}  // namespace
}  // namespace deepspace_test
