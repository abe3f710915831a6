/*
 * Reads the deep-space test files into element sets and builds such sets from plain numbers.
 * ReadLines feeds the three readers, which each walk the lines by their own record layout, and
 * Convert lays a set out as the single text that ConvertElements takes. Nothing is kept between
 * calls. A file that cannot be opened yields no lines and so an empty result, which callers have
 * to check for.
 */
#include "DeepSpaceFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace deepspace_test {

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  // Binary mode hands over the line ends unchanged on every platform; the CR is then removed
  // below.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Appended in place: GCC 12 wrongly warns of bounds when temporary strings are added together.
void AppendFitted(std::string& to, const std::string& text, std::size_t width) {
  // Cuts or pads to exactly width: "ISS" at 20 gets 17 spaces.
  to.append(text, 0, std::min(text.size(), width));
  if (text.size() < width) to.append(width - text.size(), ' ');
}

}  // namespace

std::string DataPath(const std::string& file) {
  std::string path = KOLVEX_TEST_DATA "/";
  path += file;
  return path;
}

std::vector<ElementSet> ReadElementFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<ElementSet> sets;
  // The loop only counts by three, so a blank or comment line between records would shift all that
  // follow. An incomplete record at the end is dropped.
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
    sets.push_back({lines[i], lines[i + 1], lines[i + 2]});
  }
  return sets;
}

std::vector<SpanSet> ReadVerificationFile(const std::string& path) {
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<SpanSet> sets;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("1 ", 0) != 0 || lines[i + 1].rfind("2 ", 0) != 0) continue;
    SpanSet s;
    s.set = {lines[i].substr(2, 5), lines[i], lines[i + 1].substr(0, 69)};
    std::istringstream span(lines[i + 1].substr(69));
    span >> s.startMin >> s.stopMin >> s.stepMin;
    sets.push_back(s);
    ++i;
  }
  return sets;
}

VectorCase ReadVectorCase(const std::string& path, const std::string& caseName) {
  const std::vector<std::string> lines = ReadLines(path);
  VectorCase c;
  bool inCase = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("case ", 0) == 0) {
      // "case SDP4" leaves "SDP4" to compare. Each further case line decides anew, so rows are
      // taken only from the wanted case.
      inCase = line.substr(5) == caseName;
      if (inCase && i + 2 < lines.size()) {
        c.set = {caseName, lines[i + 1], lines[i + 2]};
        i += 2;
      }
      continue;
    }
    if (!inCase || line.empty() || line[0] == '#') continue;
    VectorRow r;
    std::istringstream row(line);
    // A line that does not yield seven numbers is left out.
    if (row >> r.tsince >> r.x >> r.y >> r.z >> r.vx >> r.vy >> r.vz) c.rows.push_back(r);
  }
  return c;
}

TSatElements Convert(const ElementSet& set) {
  TSatElements el;
  std::string text;
  AppendFitted(text, set.name, 20);
  AppendFitted(text, set.line1, 70);
  text += set.line2;
  ConvertElements(el, text);
  return el;
}

ElementSet MakeSet(double inclinationDeg, double nodeDeg, double eccentricity, double argpDeg,
                   double meanAnomalyDeg, double revsPerDay, const std::string& bstarField) {
  std::string line1 = "1 99999U 26001A   26150.50000000  .00000000  00000-0 ";
  AppendFitted(line1, bstarField, 8);
  line1 += " 0  9990";
  char line2[96];
  // The eccentricity is written as seven digits without a decimal point: 0.0012 becomes 12000 and
  // prints as "0012000".
  std::snprintf(line2, sizeof line2, "2 99999 %8.4f %8.4f %07ld %8.4f %8.4f %11.8f    10",
                inclinationDeg, nodeDeg, std::lround(eccentricity * 1e7), argpDeg, meanAnomalyDeg,
                revsPerDay);
  return {"MADE UP", line1, line2};
}

double SemiMajorAxis(const TSatElements& el) {
  // Kepler's third law: a mean motion eight times as high gives a quarter of the axis, as 8 to the
  // power 2/3 is 4.
  return std::pow(GravityRate / el.MeanMotion, 2.0 / 3.0);
}

}  // namespace deepspace_test
