// OMM records in CSV, JSON and XML: the same element sets as the two-line sets they were made
// from, six-digit catalogue numbers, and clear messages for what cannot be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "ElementTestSupport.h"
#include "orbit/SatModel.h"

namespace elements_test {
namespace {

// The OMM epochs are the two-line epochs to the microsecond (some cut rather than rounded): a
// microsecond, plus the spacing of doubles near yyddd = 26150 (3.6e-12 day) in each form.
constexpr double kEpochToleranceDays = 1e-6 / 86400 + 2 * 3.7e-12;
// The same decimal value read from "0006829" with an implied point and from "0.0006829"
// (or as mantissa and exponent) may differ in the last bit.
constexpr double kRelativeTolerance = 1e-14;
constexpr double kOneMetreKm = 0.001;

bool Near(double a, double b) {
  return std::fabs(a - b) <= kRelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

void ExpectSameElements(const TSatElements& omm, const TSatElements& tle) {
  EXPECT_EQ(omm.DeepSpace, tle.DeepSpace);
  EXPECT_PRED2(Near, omm.MeanAnomaly, tle.MeanAnomaly);
  EXPECT_PRED2(Near, omm.AscNode, tle.AscNode);
  EXPECT_PRED2(Near, omm.ArgPerigee, tle.ArgPerigee);
  EXPECT_PRED2(Near, omm.Eccentricity, tle.Eccentricity);
  EXPECT_PRED2(Near, omm.Inclination, tle.Inclination);
  EXPECT_PRED2(Near, omm.MeanMotion, tle.MeanMotion);
  EXPECT_PRED2(Near, omm.MeanMotionDt, tle.MeanMotionDt);
  EXPECT_PRED2(Near, omm.MeanMotionDt2, tle.MeanMotionDt2);
  EXPECT_PRED2(Near, omm.BStar, tle.BStar);
  EXPECT_NEAR(omm.Epoch, tle.Epoch, kEpochToleranceDays);
  EXPECT_NEAR(omm.EpochJulian, tle.EpochJulian, kEpochToleranceDays + 1e-9);
  EXPECT_EQ(omm.CatalogNumber, tle.CatalogNumber);
  EXPECT_EQ(omm.ElementNumber, tle.ElementNumber);
}

// Positions every two hours over three days either side of the epoch agree within a metre.
void ExpectSamePositions(const TSatElements& ommSet, const TSatElements& tle) {
  const TSatModel omm(ommSet);
  const TSatModel model(tle);
  for (int hours = -72; hours <= 72; hours += 2) {
    const double julian = tle.EpochJulian + hours / 24.0;
    TSatVector p1, v1, p2, v2;
    omm.PropagateKm(julian, p1, v1);
    model.PropagateKm(julian, p2, v2);
    if (!std::isfinite(p2.x)) {
      EXPECT_FALSE(std::isfinite(p1.x)) << "hour " << hours;
      continue;
    }
    EXPECT_LE(std::hypot(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z), kOneMetreKm) << "hour " << hours;
  }
}

struct SameSetsCase {
  const char* tle;
  const char* omm;
};

class OmmCopy : public ::testing::TestWithParam<SameSetsCase> {};

TEST_P(OmmCopy, GivesTheElementSetsOfTheTwoLineFile) {
  const TElementFile tle = ReadElementFile(DataPath(QString::fromLatin1(GetParam().tle)));
  const TElementFile omm = ReadElementFile(DataPath(QString::fromLatin1(GetParam().omm)));
  ASSERT_TRUE(omm.error.isEmpty()) << omm.error.toStdString();
  ASSERT_EQ(omm.records.size(), tle.records.size());
  for (qsizetype k = 0; k < tle.records.size(); ++k) {
    SCOPED_TRACE(tle.records[k].name.toStdString());
    EXPECT_EQ(omm.records[k].name, tle.records[k].name);
    ExpectSameElements(omm.records[k].elements, tle.records[k].elements);
    ExpectSamePositions(omm.records[k].elements, tle.records[k].elements);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, OmmCopy,
                         ::testing::Values(SameSetsCase{"weather.tle", "omm/weather.csv"},
                                           SameSetsCase{"weather.tle", "omm/weather.json"},
                                           SameSetsCase{"weather.tle", "omm/weather.xml"},
                                           SameSetsCase{"stations.tle", "omm/stations.csv"},
                                           SameSetsCase{"stations.tle", "omm/stations.json"},
                                           SameSetsCase{"stations.tle", "omm/stations.xml"},
                                           SameSetsCase{"geo.tle", "omm/geo.csv"},
                                           SameSetsCase{"geo.tle", "omm/geo.json"},
                                           SameSetsCase{"geo.tle", "omm/geo.xml"}),
                         [](const ::testing::TestParamInfo<SameSetsCase>& info) {
                           QString name = QString::fromLatin1(info.param.omm).mid(4);
                           name.replace(u'.', u'_').replace(u'-', u'_');
                           return name.toStdString();
                         });

class SixDigitFile : public ::testing::TestWithParam<const char*> {};

// Catalogue numbers past 99999 stay whole, and the sets compute like any other.
TEST_P(SixDigitFile, KeepsCatalogueNumbersWholeAndComputes) {
  const TElementFile file = ReadElementFile(DataPath(QString::fromLatin1(GetParam())));
  ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
  ASSERT_GE(file.records.size(), 39);
  EXPECT_EQ(file.records.first().elements.CatalogNumber, "100000");
  for (TElementRecord record : file.records) {
    const std::string& number = record.elements.CatalogNumber;
    EXPECT_GE(number.size(), 6u);
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
    TSatVector position, velocity;
    TSatModel(record.elements).PropagateKm(record.elements.EpochJulian + 0.5, position, velocity);
    EXPECT_GT(position.w, EarthRadiusKm) << number;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SixDigitFile,
                         ::testing::Values("omm/six-digit.csv", "omm/six-digit.json",
                                           "omm/six-digit.xml", "omm/alpha5.tle"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           QString name = QString::fromLatin1(info.param).mid(4);
                           name.replace(u'.', u'_').replace(u'-', u'_');
                           return name.toStdString();
                         });

// The Alpha-5 sets are the six-digit sets as far as Alpha-5 reaches (339999).
TEST(SixDigitFile, AlphaFiveSetsAreTheSixDigitSets) {
  const TElementFile alpha5 = ReadElementFile(DataPath(QStringLiteral("omm/alpha5.tle")));
  const TElementFile csv = ReadElementFile(DataPath(QStringLiteral("omm/six-digit.csv")));
  ASSERT_EQ(alpha5.format, TElementFormat::Tle);
  EXPECT_EQ(alpha5.records.last().elements.CatalogNumber, "339999");
  qsizetype compared = 0;
  for (const TElementRecord& a : alpha5.records) {
    for (const TElementRecord& c : csv.records) {
      if (c.elements.CatalogNumber != a.elements.CatalogNumber) continue;
      SCOPED_TRACE(a.elements.CatalogNumber);
      EXPECT_EQ(c.name, a.name);
      ExpectSameElements(c.elements, a.elements);
      ExpectSamePositions(c.elements, a.elements);
      ++compared;
    }
  }
  EXPECT_EQ(compared, alpha5.records.size());
  EXPECT_GT(csv.records.size(), alpha5.records.size());  // numbers beyond 339999 are there too
}

const QByteArray kHeader =
    "OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,NORAD_CAT_ID,ELEMENT_SET_NO,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT";
const QByteArray kValues =
    "2026-05-30T12:00:00.5,15.5,0.0012345,51.64,200,90,270,25544,900,0.0001027,0.00016717,0";

TSatElements OnlyRecord(const QByteArray& bytes) {
  const TElementFile file = ParseElementData(bytes);
  EXPECT_TRUE(file.error.isEmpty()) << file.error.toStdString();
  EXPECT_EQ(file.records.size(), 1);
  return file.records.isEmpty() ? TSatElements{} : file.records.first().elements;
}

TEST(OmmCsv, ReadsQuotedFieldsColumnsInAnyOrderAndCrLf) {
  const TElementFile file = ParseElementData(
      "MEAN_MOTION_DDOT,OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
      "ARG_OF_PERICENTER,MEAN_ANOMALY,NORAD_CAT_ID,BSTAR,MEAN_MOTION_DOT,COMMENT\r\n"
      "0,\"ISS, \"\"ZARYA\"\"\",2026-05-30T12:00:00.5,15.5,0.0012345,51.64,200,90,270,25544,"
      "0.0001027,0.00016717,\"two\r\nlines\"\r\n"
      "\r\n"
      "0,\"A\nB  \",2026-05-30T12:00:00.5,15.5,0.0012345,51.64,200,90,270,5,0.0001027,"
      "0.00016717,\r\n");
  ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
  ASSERT_EQ(file.records.size(), 2);
  EXPECT_EQ(file.records[0].name, QStringLiteral("ISS, \"ZARYA\""));
  EXPECT_EQ(file.records[1].name, QStringLiteral("A?B"));
  EXPECT_EQ(file.records[1].elements.CatalogNumber, "00005");
  EXPECT_EQ(file.records[0].elements.ElementNumber, "000");  // no ELEMENT_SET_NO column
  const TSatElements lf = OnlyRecord(kHeader + "\nISS ZARYA," + kValues);
  EXPECT_TRUE(SameBits(lf, OnlyRecord(kHeader + "\r\n\"ISS ZARYA\"," + kValues + "\r\n")));
  EXPECT_EQ(lf.ElementNumber, "900");
}

// 12:00:00.5 on 30 May 2026 is day 150.5000057870...; yyddd.dddddddd as a two-line set has it.
TEST(OmmEpoch, BecomesTheTwoLineEpoch) {
  const TSatElements calendar = OnlyRecord(kHeader + "\nX," + kValues);
  EXPECT_NEAR(calendar.Epoch, 26150.5 + 0.5 / 86400, 1e-11);
  const TSatElements ordinal =
      OnlyRecord(kHeader + "\nX," + QByteArray(kValues).replace("2026-05-30", "2026-150"));
  EXPECT_EQ(calendar.Epoch, ordinal.Epoch);
  const TSatElements zulu =
      OnlyRecord(kHeader + "\nX," + QByteArray(kValues).replace(":00.5,", ":00.5Z,"));
  EXPECT_EQ(calendar.Epoch, zulu.Epoch);
  const TSatElements last =
      OnlyRecord(kHeader + "\nX," + QByteArray(kValues).replace("2026-05-30", "1999-12-31"));
  EXPECT_NEAR(last.Epoch, 99365.5 + 0.5 / 86400, 1e-10);
}

TEST(OmmJson, ReadsNumbersGivenAsStrings) {
  const QByteArray numbers =
      R"([{"OBJECT_NAME":"ISS","EPOCH":"2026-05-30T12:00:00.5","MEAN_MOTION":15.5,)"
      R"("ECCENTRICITY":0.0012345,"INCLINATION":51.64,"RA_OF_ASC_NODE":200,)"
      R"("ARG_OF_PERICENTER":90,"MEAN_ANOMALY":270,"NORAD_CAT_ID":25544,"ELEMENT_SET_NO":900,)"
      R"("BSTAR":1.027e-4,"MEAN_MOTION_DOT":0.00016717,"MEAN_MOTION_DDOT":0}])";
  const QByteArray strings =
      R"([{"OBJECT_NAME":"ISS","EPOCH":"2026-05-30T12:00:00.5","MEAN_MOTION":"15.5",)"
      R"("ECCENTRICITY":"0.0012345","INCLINATION":"51.64","RA_OF_ASC_NODE":"200",)"
      R"("ARG_OF_PERICENTER":"90","MEAN_ANOMALY":"270","NORAD_CAT_ID":"25544",)"
      R"("ELEMENT_SET_NO":"900","BSTAR":"1.027e-4","MEAN_MOTION_DOT":".00016717",)"
      R"("MEAN_MOTION_DDOT":"0"}])";
  const TSatElements fromNumbers = OnlyRecord(numbers);
  EXPECT_TRUE(SameBits(fromNumbers, OnlyRecord(strings)));
  EXPECT_TRUE(SameBits(fromNumbers, OnlyRecord(kHeader + "\nISS," + kValues)));
}

struct BadDataCase {
  const char* name;
  QByteArray bytes;
  TElementFormat format;
  QString message;
};

class BadOmmData : public ::testing::TestWithParam<BadDataCase> {};

TEST_P(BadOmmData, IsRefusedWithAMessageSayingWhy) {
  const BadDataCase& c = GetParam();
  const TElementFile file = ParseElementData(c.bytes);
  EXPECT_EQ(file.format, c.format);
  EXPECT_TRUE(file.records.isEmpty());
  EXPECT_TRUE(file.error.startsWith(c.message)) << file.error.toStdString();
}

QByteArray WithValues(const QByteArray& values) {
  return kHeader + "\nISS," + values + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOmmData,
    ::testing::Values(
        BadDataCase{"CsvMissingColumns",
                    "OBJECT_NAME,EPOCH,MEAN_MOTION\nISS,2026-05-30T12:00:00,15\n",
                    TElementFormat::OmmCsv,
                    "v záhlaví CSV chybí sloupce ECCENTRICITY, INCLINATION, RA_OF_ASC_NODE, "
                    "ARG_OF_PERICENTER, MEAN_ANOMALY, NORAD_CAT_ID, BSTAR, MEAN_MOTION_DOT, "
                    "MEAN_MOTION_DDOT"},
        BadDataCase{"CsvNotANumber", WithValues(QByteArray(kValues).replace("15.5", "15,5")),
                    TElementFormat::OmmCsv, "řádek 2 má 14 polí, záhlaví 13"},
        BadDataCase{"CsvLetters", WithValues(QByteArray(kValues).replace("15.5", "fast")),
                    TElementFormat::OmmCsv,
                    "v řádku 2 má MEAN_MOTION hodnotu „fast“, která není číslo"},
        BadDataCase{"CsvEmptyValue", WithValues(QByteArray(kValues).replace(",0.0012345,", ",,")),
                    TElementFormat::OmmCsv, "v řádku 2 chybí ECCENTRICITY"},
        BadDataCase{"CsvUnclosedQuote", kHeader + "\n\"ISS," + kValues + "\n",
                    TElementFormat::OmmCsv, "v řádku 2 nejsou uzavřeny uvozovky"},
        BadDataCase{"CsvTextAfterQuote", kHeader + "\n\"ISS\"x," + kValues + "\n",
                    TElementFormat::OmmCsv,
                    "v řádku 2 následuje za uzavíracími uvozovkami další text"},
        BadDataCase{"CatalogueNumberNotWhole",
                    WithValues(QByteArray(kValues).replace("25544", "25544.5")),
                    TElementFormat::OmmCsv,
                    "v řádku 2 má NORAD_CAT_ID hodnotu „25544.5“, která není celé číslo"},
        BadDataCase{"CatalogueNumberTooLong",
                    WithValues(QByteArray(kValues).replace("25544", "1234567890")),
                    TElementFormat::OmmCsv,
                    "v řádku 2 má NORAD_CAT_ID hodnotu „1234567890“, která není celé číslo"},
        BadDataCase{"EpochNoDate",
                    WithValues(QByteArray(kValues).replace("2026-05-30", "2026-02-30")),
                    TElementFormat::OmmCsv, "v řádku 2 má EPOCH hodnotu „2026-02-30T12:00:00.5“"},
        BadDataCase{"EpochBeyondTwoDigitYears",
                    WithValues(QByteArray(kValues).replace("2026-05-30", "2057-01-01")),
                    TElementFormat::OmmCsv,
                    "v řádku 2 leží EPOCH „2057-01-01T12:00:00.5“ mimo roky 1957 až 2056"},
        BadDataCase{"JsonSyntax", "[{\"OBJECT_NAME\": }]", TElementFormat::OmmJson,
                    "data JSON nelze přečíst (znak "},
        BadDataCase{"JsonNotAnObject", "[1]", TElementFormat::OmmJson, "záznam 1 není objekt JSON"},
        BadDataCase{"JsonMissingField", "{\"OBJECT_NAME\":\"ISS\"}", TElementFormat::OmmJson,
                    "v záznamu 1 chybí EPOCH, MEAN_MOTION, ECCENTRICITY"},
        BadDataCase{"JsonBoolean", "[{\"OBJECT_NAME\":\"ISS\",\"BSTAR\":true}]",
                    TElementFormat::OmmJson,
                    "v záznamu 1 má BSTAR hodnotu, která není číslo ani text"},
        BadDataCase{"XmlWithoutOmm", "<html><body>Not found</body></html>", TElementFormat::OmmXml,
                    "data XML neobsahují žádný prvek <omm>"},
        BadDataCase{"XmlBroken", "<ndm><omm><OBJECT_NAME>ISS</omm>", TElementFormat::OmmXml,
                    "data XML nelze přečíst (řádek 1)"},
        BadDataCase{"XmlMissingField", "<omm><OBJECT_NAME>ISS</OBJECT_NAME></omm>",
                    TElementFormat::OmmXml, "v prvku <omm> č. 1 chybí EPOCH"}),
    [](const ::testing::TestParamInfo<BadDataCase>& info) { return std::string(info.param.name); });

TEST(BadOmmFile, MessageNamesTheFile) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("broken.json"));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("[1]");
  out.close();
  EXPECT_EQ(ReadElementFile(path).error,
            QStringLiteral("Soubor „%1“ nelze načíst: záznam 1 není objekt JSON.").arg(path));
}

}  // namespace
}  // namespace elements_test
