// Element sets for the deep-space tests: element files, the verification sets with their time
// spans, the published vectors, and element sets made up from a few numbers.
#pragma once

#include <string>
#include <vector>

#include "orbit/SatOrbit.h"

namespace deepspace_test {

struct ElementSet {
  std::string name;
  std::string line1;
  std::string line2;
};

// A verification set with the span (minutes since epoch) over which it is checked.
struct SpanSet {
  ElementSet set;
  double startMin = 0;
  double stopMin = 0;
  double stepMin = 0;
};

struct VectorRow {
  double tsince = 0;              // minutes
  double x = 0, y = 0, z = 0;     // km
  double vx = 0, vy = 0, vz = 0;  // km/s
};

struct VectorCase {
  ElementSet set;
  std::vector<VectorRow> rows;
};

std::string DataPath(const std::string& file);

// Three-line records (name, line 1, line 2); CR LF or LF line ends.
std::vector<ElementSet> ReadElementFile(const std::string& path);
// Two-line records with comments; line 2 ends with start, stop and step in minutes.
std::vector<SpanSet> ReadVerificationFile(const std::string& path);
// One case ("SGP4" or "SDP4") of the published vectors.
VectorCase ReadVectorCase(const std::string& path, const std::string& caseName);

// The record ConvertElements makes of the set's combined element text.
TSatElements Convert(const ElementSet& set);

// An element set built from its numbers (degrees, revolutions per day), epoch 26150.5.
ElementSet MakeSet(double inclinationDeg, double nodeDeg, double eccentricity, double argpDeg,
                   double meanAnomalyDeg, double revsPerDay,
                   const std::string& bstarField = " 00000+0");

// Semi-major axis (earth radii) that the stated mean motion implies.
double SemiMajorAxis(const TSatElements& el);

}  // namespace deepspace_test
