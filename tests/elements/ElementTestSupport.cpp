#include "ElementTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace elements_test {

QString DataPath(const QString& name) {
  return QStringLiteral(KOLVEX_TEST_DATA "/") + name;
}

const TElementRecord* FindRecord(const TElementFile& file, const QString& name) {
  for (const TElementRecord& record : file.records) {
    if (record.name == name) return &record;
  }
  ADD_FAILURE() << "no record named " << name.toStdString();
  return nullptr;
}

TSatElements ElementsAsTheRunConverts(const QString& name, const QString& line1,
                                      const QString& line2) {
  const QString combined =
      name.leftJustified(20, u' ', true) + (line1 + QString(20, u' ')).left(70) + line2;
  TSatElements elements;
  ConvertElements(elements, combined.toLatin1().toStdString());
  return elements;
}

namespace {
bool Same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

bool SameBits(const TSatElements& a, const TSatElements& b) {
  return a.DeepSpace == b.DeepSpace && Same(a.MeanAnomaly, b.MeanAnomaly) &&
         Same(a.AscNode, b.AscNode) && Same(a.ArgPerigee, b.ArgPerigee) &&
         Same(a.Eccentricity, b.Eccentricity) && Same(a.Inclination, b.Inclination) &&
         Same(a.MeanMotion, b.MeanMotion) && Same(a.MeanMotionDt, b.MeanMotionDt) &&
         Same(a.MeanMotionDt2, b.MeanMotionDt2) && Same(a.BStar, b.BStar) &&
         Same(a.EpochJulian, b.EpochJulian) && Same(a.Epoch, b.Epoch) &&
         a.CatalogNumber == b.CatalogNumber && a.ElementNumber == b.ElementNumber;
}

}  // namespace elements_test
