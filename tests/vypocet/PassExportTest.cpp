// The passes as CSV, JSON and iCalendar read back by independent readers: a CSV reader after
// RFC 4180 written here, QJsonDocument, and Python's icalendar package.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <cmath>

#include "mat/SatMat.h"
#include "tests/vypocet/PythonICalendar.h"
#include "vypocet/PassExport.h"

namespace {

constexpr double kMillisecondDays = 0.001 / 86400;

// Instants chosen off whole milliseconds and seconds; names that need quoting and escaping.
QList<TPassRecord> SamplePasses() {
  TPassRecord iss;
  iss.name = QStringLiteral("ISS (ZARYA)");
  iss.catalogNumber = QStringLiteral("25544");
  iss.rise = 2461192.2954321987;
  iss.culmination = 2461192.2989012345;
  iss.set = 2461192.3023456789;
  iss.azimuthRise = DegToRad(221.123456789);
  iss.azimuthCulmination = DegToRad(143.5);
  iss.elevationCulmination = DegToRad(67.891234);
  iss.azimuthSet = DegToRad(61.25);
  iss.visibility = {true, 2461192.2960757, 2461192.2999626, DegToRad(66.2)};

  TPassRecord odd;
  odd.name = QStringLiteral("MÍR, \"2\"; a\\b");
  odd.catalogNumber = QStringLiteral(" A0001");
  odd.rise = 2461193.9999999;  // crosses midnight at set
  odd.culmination = 2461194.0021;
  odd.set = 2461194.0043;
  odd.azimuthRise = 0;
  odd.azimuthCulmination = DegToRad(90);
  odd.elevationCulmination = DegToRad(12.5);
  odd.azimuthSet = DegToRad(359.99999);

  TPassRecord geo;
  geo.name = QStringLiteral("METEOSAT-9 (MSG-2)");
  geo.catalogNumber = QStringLiteral("28912");
  geo.neverSets = true;
  geo.rangeStart = 2461190.5;
  geo.range = {DegToRad(31.2), DegToRad(30.9), DegToRad(181.4), DegToRad(180.7)};
  return {iss, odd, geo};
}

// RFC 4180: fields separated by commas, quoted fields may hold commas, quotes (doubled) and
// line ends; records end at LF or CR LF.
std::vector<QStringList> ReadCsv(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (quoted) {
      if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (ch == u'"') {
        quoted = false;
      } else {
        field += ch;
      }
    } else if (ch == u'"') {
      quoted = true;
    } else if (ch == u',') {
      row.append(field);
      field.clear();
    } else if (ch == u'\n') {
      row.append(field);
      field.clear();
      rows.push_back(row);
      row.clear();
    } else if (ch != u'\r') {
      field += ch;
    }
  }
  EXPECT_FALSE(quoted) << "unterminated quote";
  EXPECT_TRUE(field.isEmpty() && row.isEmpty()) << "last record without a line end";
  return rows;
}

double JulianOf(const QString& iso) {
  const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
  EXPECT_TRUE(t.isValid()) << iso.toStdString();
  EXPECT_TRUE(iso.endsWith(u'Z')) << iso.toStdString();
  return 2440587.5 + double(t.toMSecsSinceEpoch()) / 86400000.0;
}

TEST(IsoInstant, WritesUtcWithMilliseconds) {
  EXPECT_EQ(IsoInstant(2451545.0), QStringLiteral("2000-01-01T12:00:00.000Z"));
  EXPECT_EQ(IsoInstant(2461192.5 + 0.123 / 86400), QStringLiteral("2026-06-01T00:00:00.123Z"));
  EXPECT_EQ(IsoInstant(2461192.5 - 0.0004 / 86400), QStringLiteral("2026-06-01T00:00:00.000Z"));
}

TEST(PassesCsv, ReadsBackWithEveryColumn) {
  const QList<TPassRecord> passes = SamplePasses();
  const std::vector<QStringList> rows = ReadCsv(PassesCsv(passes));
  ASSERT_EQ(rows.size(), 4u);
  const QStringList header = rows[0];
  EXPECT_EQ(header.join(u','),
            QStringLiteral("name,catalog,never_sets,rise,culmination,set,rise_azimuth,"
                           "culmination_azimuth,culmination_elevation,set_azimuth,visible,"
                           "visible_start,visible_end,visible_max_elevation,elevation_min,"
                           "elevation_max,azimuth_min,azimuth_max"));
  auto cell = [&](std::size_t row, const char* column) {
    EXPECT_EQ(rows[row].size(), header.size());
    return rows[row].value(header.indexOf(QString::fromLatin1(column)));
  };
  for (std::size_t k = 0; k < 2; ++k) {
    const TPassRecord& p = passes[qsizetype(k)];
    EXPECT_EQ(cell(k + 1, "name"), p.name);
    EXPECT_EQ(cell(k + 1, "catalog"), p.catalogNumber.trimmed());
    EXPECT_EQ(cell(k + 1, "never_sets"), QStringLiteral("false"));
    EXPECT_NEAR(JulianOf(cell(k + 1, "rise")), p.rise, kMillisecondDays);
    EXPECT_NEAR(JulianOf(cell(k + 1, "culmination")), p.culmination, kMillisecondDays);
    EXPECT_NEAR(JulianOf(cell(k + 1, "set")), p.set, kMillisecondDays);
    EXPECT_TRUE(cell(k + 1, "elevation_min").isEmpty());
  }
  // Degrees to 0.001°, without trailing zeros; an azimuth rounded up to 360° is 0°.
  EXPECT_EQ(cell(1, "rise_azimuth"), QStringLiteral("221.123"));
  EXPECT_EQ(cell(1, "culmination_elevation"), QStringLiteral("67.891"));
  EXPECT_EQ(cell(1, "set_azimuth"), QStringLiteral("61.25"));
  EXPECT_EQ(cell(2, "rise_azimuth"), QStringLiteral("0"));
  EXPECT_EQ(cell(2, "culmination_elevation"), QStringLiteral("12.5"));
  EXPECT_EQ(cell(2, "set_azimuth"), QStringLiteral("0"));
  EXPECT_EQ(cell(1, "visible"), QStringLiteral("true"));
  EXPECT_NEAR(JulianOf(cell(1, "visible_start")), passes[0].visibility.start, kMillisecondDays);
  EXPECT_NEAR(cell(1, "visible_max_elevation").toDouble(), 66.2, 1e-12);
  EXPECT_EQ(cell(2, "visible"), QStringLiteral("false"));
  EXPECT_TRUE(cell(2, "visible_start").isEmpty());
  EXPECT_EQ(cell(3, "never_sets"), QStringLiteral("true"));
  EXPECT_TRUE(cell(3, "rise").isEmpty());
  EXPECT_EQ(cell(3, "elevation_max"), QStringLiteral("31.2"));
  EXPECT_EQ(cell(3, "azimuth_min"), QStringLiteral("180.7"));
}

TEST(PassesCsv, NoPassesGiveTheHeaderAlone) {
  EXPECT_EQ(ReadCsv(PassesCsv({})).size(), 1u);
}

TEST(PassesJson, ReadsBackAsAnArrayOfRecords) {
  const QList<TPassRecord> passes = SamplePasses();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(PassesJson(passes).toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  ASSERT_TRUE(doc.isArray());
  const QJsonArray array = doc.array();
  ASSERT_EQ(array.size(), 3);
  for (int k = 0; k < 2; ++k) {
    const QJsonObject o = array[k].toObject();
    const TPassRecord& p = passes[k];
    EXPECT_EQ(o[QStringLiteral("name")].toString(), p.name);
    EXPECT_EQ(o[QStringLiteral("catalog")].toString(), p.catalogNumber.trimmed());
    EXPECT_FALSE(o[QStringLiteral("never_sets")].toBool(true));
    EXPECT_NEAR(JulianOf(o[QStringLiteral("rise")].toString()), p.rise, kMillisecondDays);
    EXPECT_NEAR(JulianOf(o[QStringLiteral("set")].toString()), p.set, kMillisecondDays);
    EXPECT_FALSE(o.contains(QStringLiteral("elevation_min")));
  }
  // The same rounding as the CSV cells.
  EXPECT_EQ(array[0].toObject()[QStringLiteral("rise_azimuth")].toDouble(), 221.123);
  EXPECT_EQ(array[0].toObject()[QStringLiteral("culmination_azimuth")].toDouble(), 143.5);
  EXPECT_EQ(array[1].toObject()[QStringLiteral("set_azimuth")].toDouble(), 0.0);
  const QJsonObject visible = array[0].toObject();
  EXPECT_TRUE(visible[QStringLiteral("visible")].toBool());
  EXPECT_NEAR(JulianOf(visible[QStringLiteral("visible_end")].toString()), passes[0].visibility.end,
              kMillisecondDays);
  EXPECT_TRUE(array[1].toObject()[QStringLiteral("visible_start")].isNull());
  const QJsonObject geo = array[2].toObject();
  EXPECT_TRUE(geo[QStringLiteral("never_sets")].toBool());
  EXPECT_FALSE(geo.contains(QStringLiteral("rise")));
  EXPECT_EQ(geo[QStringLiteral("elevation_min")].toDouble(), 30.9);
  EXPECT_EQ(geo[QStringLiteral("azimuth_max")].toDouble(), 181.4);
}

// Seventeen digits of a double say more than the model knows: the text has at most the digits
// that the quantity means.
TEST(PassesJson, NumbersHaveNoMoreDigitsThanTheyMean) {
  const QString json = PassesJson(SamplePasses());
  EXPECT_TRUE(json.contains(QStringLiteral("\"rise_azimuth\": 221.123,"))) << json.toStdString();
  EXPECT_FALSE(json.contains(QStringLiteral("221.1234"))) << json.toStdString();
  EXPECT_FALSE(json.contains(QStringLiteral("0000000"))) << json.toStdString();
}

const QDateTime kStamp(QDate(2026, 5, 30), QTime(10, 0, 40), Qt::UTC);

TEST(PassesICalendar, LinesEndInCrLfAndFoldWithinSeventyFiveOctets) {
  const QByteArray bytes = PassesICalendar(SamplePasses(), kStamp).toUtf8();
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  const QList<QByteArray> lines = bytes.chopped(1).split('\n');
  bool folded = false;
  for (const QByteArray& line : lines) {
    ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
    EXPECT_LE(line.size() - 1, 75) << line.toStdString();
    folded = folded || line.startsWith(' ');
  }
  EXPECT_TRUE(folded);
  // Unfolded, the odd name is escaped as TEXT.
  const QString unfolded = QString::fromUtf8(bytes).replace(QStringLiteral("\r\n "), QString());
  EXPECT_TRUE(
      unfolded.contains(QStringLiteral("SUMMARY:MÍR\\, \"2\"\\; a\\\\b\\, max. výška 13°")));
  EXPECT_EQ(unfolded.count(QStringLiteral("BEGIN:VEVENT")), 2);
}

TEST(PassesICalendar, UidStaysForTheSamePassAndDiffersForAnother) {
  auto uids = [](const QList<TPassRecord>& passes) {
    QStringList found;
    const QString text =
        PassesICalendar(passes, kStamp).replace(QStringLiteral("\r\n "), QString());
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
      if (line.startsWith(QStringLiteral("UID:"))) found.append(line);
    }
    return found;
  };
  QList<TPassRecord> passes = SamplePasses();
  const QStringList first = uids(passes);
  ASSERT_EQ(first.size(), 2);
  EXPECT_NE(first[0], first[1]);
  passes[0].set += 0.001;  // a recomputed set does not make it another event
  passes[0].visibility.visible = false;
  EXPECT_EQ(uids(passes), first);
  passes[0].rise += 1.0 / 86400;
  EXPECT_NE(uids(passes)[0], first[0]);
}

struct AlarmCase {
  const char* name;
  int minutes;
  const char* trigger;  // nullptr: no alarm
};

class ICalendarAlarm : public ::testing::TestWithParam<AlarmCase> {};

// Each event that has an alarm has one, inside it, with the lead time and a Czech text that
// names the satellite as TEXT.
TEST_P(ICalendarAlarm, RemindsEveryEventOnceWithTheLeadTime) {
  const QString text = PassesICalendar(SamplePasses(), kStamp, GetParam().minutes)
                           .replace(QStringLiteral("\r\n "), QString());
  const QStringList events = text.split(QStringLiteral("BEGIN:VEVENT")).mid(1);
  const QStringList escapedNames{QStringLiteral("ISS (ZARYA)"),
                                 QStringLiteral("MÍR\\, \"2\"\\; a\\\\b")};
  ASSERT_EQ(events.size(), escapedNames.size());
  for (qsizetype k = 0; k < events.size(); ++k) {
    const QString& event = events[k];
    if (!GetParam().trigger) {
      EXPECT_FALSE(event.contains(QStringLiteral("VALARM"))) << event.toStdString();
      continue;
    }
    EXPECT_EQ(event.count(QStringLiteral("BEGIN:VALARM")), 1) << event.toStdString();
    const qsizetype begin = event.indexOf(QStringLiteral("BEGIN:VALARM\r\n"));
    const qsizetype end = event.indexOf(QStringLiteral("END:VALARM\r\n"));
    ASSERT_GE(begin, 0) << event.toStdString();
    ASSERT_LT(begin, end) << event.toStdString();
    EXPECT_LT(end, event.indexOf(QStringLiteral("END:VEVENT"))) << event.toStdString();
    const QStringList alarm = event.mid(begin, end - begin).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(alarm.contains(QStringLiteral("ACTION:DISPLAY"))) << event.toStdString();
    EXPECT_TRUE(alarm.contains(QStringLiteral("TRIGGER:") + QLatin1String(GetParam().trigger)))
        << event.toStdString();
    EXPECT_TRUE(alarm.contains(
        QStringLiteral("DESCRIPTION:%1 za %2 min").arg(escapedNames[k]).arg(GetParam().minutes)))
        << event.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(LeadTimes, ICalendarAlarm,
                         ::testing::Values(AlarmCase{"None", 0, nullptr},
                                           AlarmCase{"FiveMinutes", 5, "-PT5M"},
                                           AlarmCase{"NinetyMinutes", 90, "-PT90M"}),
                         [](const ::testing::TestParamInfo<AlarmCase>& info) {
                           return std::string(info.param.name);
                         });

// Parses standard input, refuses any parse error or missing property, and prints each event's
// UID, DTSTART and DTEND (epoch seconds) and SUMMARY.
constexpr char kIcsCheck[] = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
assert cal.name == 'VCALENDAR', cal.name
assert str(cal['VERSION']) == '2.0' and 'PRODID' in cal
for component in cal.walk():
    assert not component.errors, component.errors
for event in cal.walk('VEVENT'):
    for prop in ('UID', 'DTSTAMP', 'DTSTART', 'DTEND', 'SUMMARY', 'DESCRIPTION'):
        assert prop in event, prop
    start, end = event.decoded('DTSTART'), event.decoded('DTEND')
    assert start.utcoffset().total_seconds() == 0 and end >= start
    print(event['UID'], int(start.timestamp()), int(end.timestamp()), event['SUMMARY'], sep='|')
)";

TEST(PassesICalendar, ParsesStrictlyAndKeepsEveryPassInstant) {
  const QString python = PythonWithICalendar();
  if (python.isEmpty()) {
    GTEST_SKIP() << "Python's icalendar package is missing (Debian package python3-icalendar)";
  }
  const QList<TPassRecord> passes = SamplePasses();
  QProcess process;
  process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kIcsCheck)});
  process.write(PassesICalendar(passes, kStamp).toUtf8());
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QStringList events =
      QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(events.size(), 2);  // the satellite that never sets has no event
  for (int k = 0; k < 2; ++k) {
    const QStringList f = events[k].split(u'|');
    ASSERT_EQ(f.size(), 4);
    const double rise = 2440587.5 + f[1].toDouble() / 86400;
    const double set = 2440587.5 + f[2].toDouble() / 86400;
    // Whole seconds: each instant rounded to the nearest one.
    EXPECT_NEAR(rise, passes[k].rise, 0.5 / 86400 + kMillisecondDays);
    EXPECT_NEAR(set, passes[k].set, 0.5 / 86400 + kMillisecondDays);
    EXPECT_TRUE(f[3].startsWith(passes[k].name)) << f[3].toStdString();
  }
}

TEST(TrackCsv, WritesOneRowPerSampleWithEmptyCellsForNaN) {
  TTrackSample up{2461192.3, DegToRad(120.5), DegToRad(45.25), 612.5, -6.5, 3161.2,
                  true,      DegToRad(-12.5)};
  TTrackSample lost = up;
  lost.elevation = NAN;
  lost.sunlit = false;
  const std::vector<QStringList> rows = ReadCsv(TrackCsv({up, lost}));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].join(u','),
            QStringLiteral("time,azimuth,elevation,range_km,range_rate_km_s,doppler_hz,sunlit,"
                           "sun_elevation"));
  EXPECT_NEAR(JulianOf(rows[1][0]), up.julian, kMillisecondDays);
  EXPECT_DOUBLE_EQ(rows[1][1].toDouble(), 120.5);
  EXPECT_DOUBLE_EQ(rows[1][2].toDouble(), 45.25);
  EXPECT_EQ(rows[1][3], QStringLiteral("612.5"));
  EXPECT_EQ(rows[1][4], QStringLiteral("-6.5"));
  EXPECT_EQ(rows[1][5], QStringLiteral("3161"));  // whole hertz
  EXPECT_EQ(rows[1][6], QStringLiteral("true"));
  EXPECT_DOUBLE_EQ(rows[1][7].toDouble(), -12.5);
  EXPECT_TRUE(rows[2][2].isEmpty());
  EXPECT_EQ(rows[2][6], QStringLiteral("false"));
}

// Each column of the track to the digits its quantity means.
struct TrackCellCase {
  const char* name;
  TTrackSample sample;
  int column;
  QString cell;
};

void PrintTo(const TrackCellCase& c, std::ostream* os) {
  *os << c.name;
}

class TrackCsvCell : public ::testing::TestWithParam<TrackCellCase> {};

TEST_P(TrackCsvCell, IsRoundedToWhatItMeans) {
  const std::vector<QStringList> rows = ReadCsv(TrackCsv({GetParam().sample}));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].value(GetParam().column), GetParam().cell);
}

TTrackSample Sample(double azimuthDegrees, double elevationDegrees, double rangeKm,
                    double rangeRateKmS, double dopplerHz) {
  return {2461192.3 + 0.0001234 / 86400,
          DegToRad(azimuthDegrees),
          DegToRad(elevationDegrees),
          rangeKm,
          rangeRateKmS,
          dopplerHz,
          true,
          DegToRad(-12.3456789)};
}

INSTANTIATE_TEST_SUITE_P(
    Columns, TrackCsvCell,
    ::testing::Values(TrackCellCase{"TimeToTheMillisecond", Sample(1, 1, 1, 1, 1), 0,
                                    QStringLiteral("2026-05-31T19:12:00.000Z")},
                      TrackCellCase{"AzimuthToAThousandthOfADegree", Sample(123.45678, 1, 1, 1, 1),
                                    1, QStringLiteral("123.457")},
                      TrackCellCase{"AzimuthRoundedUpToAFullCircleIsZero",
                                    Sample(359.9996, 1, 1, 1, 1), 1, QStringLiteral("0")},
                      TrackCellCase{"ElevationToAThousandthOfADegree",
                                    Sample(1, 45.0004999, 1, 1, 1), 2, QStringLiteral("45")},
                      TrackCellCase{"ElevationJustBelowZeroIsZeroWithoutSign",
                                    Sample(1, -0.0004, 1, 1, 1), 2, QStringLiteral("0")},
                      TrackCellCase{"RangeToTheMetre", Sample(1, 1, 1234.56789, 1, 1), 3,
                                    QStringLiteral("1234.568")},
                      TrackCellCase{"RangeRateToACentimetrePerSecond",
                                    Sample(1, 1, 1, -6.123456789, 1), 4,
                                    QStringLiteral("-6.12346")},
                      TrackCellCase{"DopplerToTheHertz", Sample(1, 1, 1, 1, -9876.5432), 5,
                                    QStringLiteral("-9877")},
                      TrackCellCase{"SunElevationToAThousandthOfADegree", Sample(1, 1, 1, 1, 1), 7,
                                    QStringLiteral("-12.346")}),
    [](const ::testing::TestParamInfo<TrackCellCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
