// Helpers shared by the orbit tests: element texts, the published vectors, SGP4-VER.TLE.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orbit/SatOrbit.h"

namespace orbit_test {

// The combined element text the calculation run builds: name in 20, line 1 in 70, then line 2.
std::string CombinedText(std::string_view name, std::string_view line1, std::string_view line2);

// One row of the published vectors: minutes since epoch, km and km/s.
struct VectorRow {
  double minutes = 0;
  double x = 0, y = 0, z = 0, xdot = 0, ydot = 0, zdot = 0;
};

struct VectorCase {
  std::string line1;
  std::string line2;
  std::vector<VectorRow> rows;
};

// The case named caseName ("SGP4", "SDP4") of tests/data/str3-vectors.txt.
VectorCase ReadVectorCase(const std::string& caseName);

// A record of SGP4-VER.TLE with the time range listed after line 2.
struct VerificationRecord {
  std::string line1;
  std::string line2;
  double start = 0;  // minutes since epoch
  double stop = 0;
  double step = 0;
};

std::vector<VerificationRecord> ReadVerificationRecords();

// The text of a file, with CR LF read as LF.
std::vector<std::string> ReadLines(const std::string& path);

}  // namespace orbit_test
