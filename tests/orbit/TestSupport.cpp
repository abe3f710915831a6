/*
 * Builds fixed-column element texts and turns the test data files into records the tests can loop
 * over. Both parsers take their lines from ReadLines and tell the two element lines apart by their
 * first two characters. A file that cannot be opened, a case without rows or an unreadable time
 * range throws std::runtime_error, so the caller gets no partial result.
 */
#include "TestSupport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orbit_test {

std::string CombinedText(std::string_view name, std::string_view line1, std::string_view line2) {
  std::string text(name.substr(0, 20));
  text.resize(20, ' ');
  std::string first(line1.substr(0, 70));
  first.resize(70, ' ');
  return text + first + std::string(line2);
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

VectorCase ReadVectorCase(const std::string& caseName) {
  const std::vector<std::string> lines = ReadLines(KOLVEX_TEST_DATA "/str3-vectors.txt");
  VectorCase result;
  bool inCase = false;
  for (const std::string& line : lines) {
    if (line.rfind("case ", 0) == 0) {
      inCase = line.substr(5) == caseName;
      continue;
    }
    if (!inCase || line.empty() || line[0] == '#') continue;
    if (line.rfind("1 ", 0) == 0) {
      result.line1 = line;
    } else if (line.rfind("2 ", 0) == 0) {
      result.line2 = line;
    } else {
      std::istringstream fields(line);
      VectorRow row;
      fields >> row.minutes >> row.x >> row.y >> row.z >> row.xdot >> row.ydot >> row.zdot;
      // A row with fewer than seven readable numbers leaves the stream failed and is not added.
      if (fields) result.rows.push_back(row);
    }
  }
  if (result.rows.empty()) throw std::runtime_error("no vectors for case " + caseName);
  return result;
}

std::vector<VerificationRecord> ReadVerificationRecords() {
  const std::vector<std::string> lines = ReadLines(KOLVEX_TEST_DATA "/SGP4-VER.TLE");
  std::vector<VerificationRecord> records;
  // Writing i + 1 < size keeps the bound right for an empty file, where size - 1 would wrap
  // around.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("1 ", 0) != 0 || lines[i + 1].rfind("2 ", 0) != 0) continue;
    VerificationRecord record;
    record.line1 = lines[i];
    record.line2 = lines[i + 1];
    // Start, stop and step follow the element columns of line 2.
    std::istringstream range(record.line2.size() > 69 ? record.line2.substr(69) : std::string());
    range >> record.start >> record.stop >> record.step;
    if (!range) throw std::runtime_error("no time range after " + record.line2.substr(0, 7));
    records.push_back(record);
    ++i;
  }
  return records;
}

}  // namespace orbit_test
