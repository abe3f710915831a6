// Element sets: the column readers, the conversion of a combined text and the deep-space test.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double degrees) {
  return degrees * kPi / 180;
}

TEST(FieldReaders, BlanksBecomeZerosAndNothingElseChanges) {
  std::string text = " a b\t- ";
  BlanksToZeros(text);
  EXPECT_EQ(text, "0a0b\t-0");
}

TEST(FieldReaders, IntegerFieldsReadAsWholeSignedNumbers) {
  struct Case {
    const char* text;
    int first;
    int count;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"-3", 1, 2, -3},           // exponent of a mantissa: sign and one digit
      {"+4", 1, 2, 4},            //
      {" 7", 1, 2, 7},            // a blank reads as zero
      {"  ", 1, 2, 0},            // all blanks
      {"-0", 1, 2, 0},            //
      {" -3", 1, 3, 0},           // the blank becomes 0 in front of the sign: not a number
      {"+-5", 1, 3, 0},           // a second sign
      {"--5", 1, 3, 0},           //
      {"5a", 1, 2, 0},            // a letter
      {"x9999", 2, 4, 9999},      // from the second position
      {"x9999", 3, 3, 999},       // the last three digits of an element set number
      {"12", 1, 5, 12},           // count reaching past the end takes what is there
      {"12", 3, 2, 0},            // a field wholly past the end
      {"", 1, 3, 0},              //
      {"99999999999", 1, 11, 0},  // beyond 32 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldInt(c.text, c.first, c.count), c.expected)
        << "text \"" << c.text << "\" from " << c.first << " count " << c.count;
  }
}

TEST(FieldReaders, RealFieldsReadAsWholeDecimalNumbers) {
  struct Case {
    const char* text;
    int first;
    int count;
    double expected;
  };
  const Case cases[] = {
      {" 98.2020", 1, 8, 98.2020},         // a blank in front of the number
      {"-.00002182", 1, 10, -0.00002182},  // no digit before the point
      {" .00073094", 1, 10, 0.00073094},   // the blank becomes a zero before the point
      {"-11606", 1, 6, -11606},            // sign column of a mantissa read with it
      {" 10270", 1, 6, 10270},             //
      {"0012345", 1, 7, 12345},            //
      {"+1.5", 1, 4, 1.5},                 //
      {"2.5e3", 1, 5, 2500},               // an exponent
      {"1E-2", 1, 4, 0.01},                //
      {"1 5", 1, 3, 105},                  // a blank inside reads as zero
      {"98.2x20", 1, 7, 0},                // a stray letter
      {"1.5-", 1, 4, 0},                   // a trailing sign
      {"--1", 1, 3, 0},                    // a second sign
      {".", 1, 1, 0},                      // no digits at all
      {"1e", 1, 2, 0},                     // exponent without digits
      {"\t5", 1, 2, 0},                    // tabs are not blanks
      {"12.5", 10, 4, 0},                  // wholly past the end: empty, so 0
      {"xx12", 3, 8, 12},                  // partly past the end
      {"", 1, 5, 0},                       //
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FieldReal(c.text, c.first, c.count), c.expected)
        << "text \"" << c.text << "\" from " << c.first << " count " << c.count;
  }
}

// The constants are written as literals; they must be exactly what their definitions give.
TEST(OrbitConstants, HoldTheirDefinedValues) {
  EXPECT_EQ(GravityRate, std::sqrt(1434962880 / Cube(EarthRadiusKm)));
  const double qKm = 120 - 78;
  const double q = qKm / EarthRadiusKm;
  EXPECT_NEAR(DensityFactor, q * q * q * q, 1e-24);
  EXPECT_EQ(EarthRadiusKm, 6378.135);
}

// The published SGP4 test set, every field checked against its columns.
TEST(ConvertElements, FillsEveryFieldFromItsColumns) {
  const orbit_test::VectorCase vectors = orbit_test::ReadVectorCase("SGP4");
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText("TEST SAT", vectors.line1, vectors.line2));

  EXPECT_EQ(el.DeepSpace, 0);
  EXPECT_EQ(el.CatalogNumber, "88888");
  EXPECT_EQ(el.ElementNumber, "000");  // columns 65-68 blank; 69 is the check digit
  EXPECT_DOUBLE_EQ(el.Epoch, 80275.98708465);
  EXPECT_NEAR(el.EpochJulian, 2444514.48708465, 1e-8);  // 1979 Dec 31 0h UT is 2444238.5
  EXPECT_DOUBLE_EQ(el.MeanMotionDt, 0.00073094 * kTwoPi / (1440.0 * 1440.0));
  EXPECT_DOUBLE_EQ(el.MeanMotionDt2, 0.13844e-3 * kTwoPi / (1440.0 * 1440.0 * 1440.0));
  EXPECT_DOUBLE_EQ(el.BStar, 0.66816e-4);
  EXPECT_DOUBLE_EQ(el.Inclination, Rad(72.8435));
  EXPECT_DOUBLE_EQ(el.AscNode, Rad(115.9689));
  EXPECT_DOUBLE_EQ(el.Eccentricity, 0.0086731);
  EXPECT_DOUBLE_EQ(el.ArgPerigee, Rad(52.6988));
  EXPECT_DOUBLE_EQ(el.MeanAnomaly, Rad(110.5714));
  EXPECT_DOUBLE_EQ(el.MeanMotion, 16.05824518 * kTwoPi / 1440);
}

// Line 1 of a real set with a negative first derivative, then variations of single fields.
constexpr const char* kLine1 =
    "1 25544U 98067A   26150.50000000 -.00002182  00000-0 -11606-4 0  9993";
constexpr const char* kLine2 =
    "2 25544  51.6400 200.0000 0012345  90.0000 270.0000 15.50000000123456";

std::string WithField(std::string line, int column, std::string_view field) {
  line.replace(static_cast<std::size_t>(column) - 1, field.size(), field);
  return line;
}

TEST(ConvertElements, ReadsSignsBlanksAndImpliedPoints) {
  struct Case {
    const char* what;
    std::string line1;
    double bstar;
    double dt2Mantissa;
    const char* elementNumber;
  };
  const Case cases[] = {
      {"negative B*", kLine1, -1.1606e-5, 0, "999"},
      {"B* blank 10270 exponent -3", WithField(kLine1, 54, " 10270-3"), 1.027e-4, 0, "999"},
      {"second derivative -12345-6", WithField(kLine1, 45, "-12345-6"), -1.1606e-5, -0.12345e-6,
       "999"},
      {"element number 123", WithField(kLine1, 65, " 123"), -1.1606e-5, 0, "123"},
      {"element number 12", WithField(kLine1, 65, "  12"), -1.1606e-5, 0, "012"},
  };
  for (const Case& c : cases) {
    TSatElements el;
    ConvertElements(el, orbit_test::CombinedText("ISS", c.line1, kLine2));
    EXPECT_NEAR(el.BStar, c.bstar, 1e-18) << c.what;
    EXPECT_NEAR(el.MeanMotionDt2, c.dt2Mantissa * kTwoPi / (1440.0 * 1440.0 * 1440.0), 1e-30)
        << c.what;
    EXPECT_EQ(el.ElementNumber, c.elementNumber) << c.what;
    EXPECT_DOUBLE_EQ(el.MeanMotionDt, -0.00002182 * kTwoPi / (1440.0 * 1440.0)) << c.what;
    EXPECT_DOUBLE_EQ(el.Eccentricity, 0.0012345) << c.what;
  }
}

TEST(ConvertElements, StrayCharacterZeroesThatFieldAlone) {
  TSatElements clean;
  ConvertElements(clean, orbit_test::CombinedText("ISS", kLine1, kLine2));
  TSatElements stray;
  ConvertElements(stray, orbit_test::CombinedText("ISS", kLine1, WithField(kLine2, 9, " 51.6x00")));
  EXPECT_EQ(stray.Inclination, 0);
  EXPECT_EQ(stray.AscNode, clean.AscNode);
  EXPECT_EQ(stray.Eccentricity, clean.Eccentricity);
  EXPECT_EQ(stray.MeanMotion, clean.MeanMotion);
  EXPECT_EQ(stray.BStar, clean.BStar);
}

struct CatalogueCase {
  const char* name;
  const char* field;
  const char* digits;
};

class CatalogueNumber : public ::testing::TestWithParam<CatalogueCase> {};

// Five digits stay as written; Alpha-5 fields become the whole number; anything else is none.
TEST_P(CatalogueNumber, IsKeptWholeAsDigits) {
  EXPECT_EQ(CatalogNumberOfField(GetParam().field), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Fields, CatalogueNumber,
                         ::testing::Values(CatalogueCase{"FiveDigits", "25544", "25544"},
                                           CatalogueCase{"LeadingZeros", "00005", "00005"},
                                           CatalogueCase{"LeadingBlanks", "  123", "00123"},
                                           CatalogueCase{"AlphaFiveFirst", "A0000", "100000"},
                                           CatalogueCase{"AlphaFiveAfterH", "J1234", "181234"},
                                           CatalogueCase{"AlphaFiveAfterN", "P0001", "230001"},
                                           CatalogueCase{"AlphaFiveLast", "Z9999", "339999"},
                                           CatalogueCase{"LetterI", "I0000", ""},
                                           CatalogueCase{"LetterO", "O1234", ""},
                                           CatalogueCase{"LowerCase", "a0000", ""},
                                           CatalogueCase{"LetterNotFirst", "1A000", ""},
                                           CatalogueCase{"Sign", "-1234", ""},
                                           CatalogueCase{"Empty", "", ""}),
                         [](const ::testing::TestParamInfo<CatalogueCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CatalogueNumber, FromAWholeNumberHasAtLeastFiveDigits) {
  EXPECT_EQ(CatalogNumberDigits(5), "00005");
  EXPECT_EQ(CatalogNumberDigits(25544), "25544");
  EXPECT_EQ(CatalogNumberDigits(412345), "412345");
  EXPECT_EQ(CatalogNumberDigits(999999999), "999999999");
}

TEST(ConvertElements, ReadsAlphaFiveCatalogueNumbersWhole) {
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText(
                          "NEW STARLINK-1143",
                          "1 Z9999U 20012B   26150.66668981  .00263250  00000+0  10010-2 0  9996",
                          "2 Z9999  53.0354 282.2586 0006200 328.6079 324.1522 15.86329930  5903"));
  EXPECT_EQ(el.CatalogNumber, "339999");
  EXPECT_NEAR(el.MeanMotion, 15.8632993 * kTwoPi / 1440, 1e-15);
}

TEST(ConvertElements, SameTextTwiceGivesSameRecord) {
  const std::string text = orbit_test::CombinedText("ISS", kLine1, kLine2);
  TSatElements first;
  ConvertElements(first, text);
  TSatElements second = first;
  ConvertElements(second, text);
  EXPECT_EQ(second.MeanAnomaly, first.MeanAnomaly);
  EXPECT_EQ(second.MeanMotion, first.MeanMotion);
  EXPECT_EQ(second.EpochJulian, first.EpochJulian);
  EXPECT_EQ(second.BStar, first.BStar);
  EXPECT_EQ(second.CatalogNumber, first.CatalogNumber);
  const TSatVector p1 = TSatModel(first).Propagate(10).position;
  const TSatVector p2 = TSatModel(second).Propagate(10).position;
  ASSERT_TRUE(std::isfinite(p1.x));
  EXPECT_EQ(p2.x, p1.x);
  EXPECT_EQ(p2.y, p1.y);
  EXPECT_EQ(p2.z, p1.z);
}

// Stated (Kozai) 6.4 revolutions a day is exactly 225 minutes; the Brouwer mean motion decides.
TEST(ConvertElements, DeepSpaceTestUsesTheBrouwerMeanMotion) {
  struct Case {
    const char* inclination;
    const char* eccentricity;
    const char* meanMotion;
    std::int32_t deepSpace;
  };
  const Case cases[] = {
      {" 10.0000", "0000000", " 6.40000000", 1},  // 3 cos^2 i - 1 > 0: slower, longer period
      {" 90.0000", "0000000", " 6.40000000", 0},  // 3 cos^2 i - 1 < 0: faster, shorter period
      {" 90.0000", "7000000", " 6.40000000", 0},  //
      {" 10.0000", "7000000", " 6.40000000", 1},  //
      {" 90.0000", "0000000", " 6.39000000", 1},  // well beyond the correction either way
      {" 10.0000", "0000000", " 6.41000000", 0},  //
      {" 51.6400", "0012345", "15.50000000", 0},  //
      {"  0.0500", "0002000", " 1.00270000", 1},  //
  };
  for (const Case& c : cases) {
    std::string line2 = WithField(kLine2, 9, c.inclination);
    line2 = WithField(line2, 27, c.eccentricity);
    line2 = WithField(line2, 53, c.meanMotion);
    TSatElements el;
    ConvertElements(el, orbit_test::CombinedText("X", kLine1, line2));
    EXPECT_EQ(el.DeepSpace, c.deepSpace)
        << "i " << c.inclination << " e " << c.eccentricity << " n " << c.meanMotion;
  }
}

// A file that ends after line 1, or an eccentricity of 1 or more, leaves the deep-space test
// undefined: the conversion must neither fail nor print, and the set cannot be propagated.
TEST(ConvertElements, UnusableSetsConvertQuietlyAndCannotBePropagated) {
  const std::string line2Eccentric = WithField(kLine2, 27, "2e+0007");
  const std::string texts[] = {
      orbit_test::CombinedText("NO LINE 2", kLine1, ""),
      orbit_test::CombinedText("ZERO MOTION", kLine1, WithField(kLine2, 53, " 0.00000000")),
      orbit_test::CombinedText("NEGATIVE MOTION", kLine1, WithField(kLine2, 53, "-1.00000000")),
      orbit_test::CombinedText("ECCENTRIC", kLine1, line2Eccentric),
      std::string(),
  };
  for (const std::string& text : texts) {
    testing::internal::CaptureStdout();
    TSatElements el;
    ConvertElements(el, text);
    auto [position, velocity, error] = TSatModel(el).Propagate(0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "") << text;
    EXPECT_EQ(el.DeepSpace, 0) << text;
    EXPECT_TRUE(std::isnan(position.x) && std::isnan(velocity.z)) << text;
  }
}

}  // namespace
