// A zone's name as a user types it, among a list of names given here: the system's list has no
// last part shared by two zones, so the one that is ambiguous is made up.
#include <gtest/gtest.h>

#include "settings/ZoneNames.h"

namespace {

const QByteArrayList kKnown{"Europe/Prague", "America/Indiana/Knox", "America/North_Dakota/Knox",
                            "Asia/Kolkata", "UTC"};

struct NameCase {
  const char* name;
  const char* typed;
  const char* id;  // empty: no zone
  // Compared element by element, so the order counts: knox expects Indiana before North_Dakota, as
  // in kKnown.
  QStringList close;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of NameCase;
// without it a failure dumps the struct's raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.name;
}

class ZoneName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ZoneName, MeansOneZoneOrNone) {
  const NameCase& c = GetParam();
  const QString typed = QString::fromUtf8(c.typed);
  EXPECT_EQ(ZoneIdFor(typed, kKnown), QString::fromUtf8(c.id));
  // Checked apart from the id, as neither follows from the other: UTC+01 and Asia/Calcutta are not
  // in kKnown yet give an id with nothing close, while Kolkatta gives no id but still offers
  // Asia/Kolkata.
  EXPECT_EQ(CloseZoneNames(typed, kKnown), c.close);
}

// The lambda makes name the test's suffix, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Typed, ZoneName,
    ::testing::Values(NameCase{"Whole", "Europe/Prague", "Europe/Prague", {"Europe/Prague"}},
                      NameCase{"AnyCase", "eUROPE/pRAGUE", "Europe/Prague", {"Europe/Prague"}},
                      NameCase{"LastPart", " prague ", "Europe/Prague", {"Europe/Prague"}},
                      NameCase{"LastPartOfTwo",
                               "knox",
                               "",
                               {"America/Indiana/Knox", "America/North_Dakota/Knox"}},
                      NameCase{"NoSuchZone", "Foo", "", {}},
                      NameCase{"FixedOffsetAsQtNamesIt", "UTC+01", "UTC+01", {}},
                      NameCase{"LinkOfTheZoneFiles", "Asia/Calcutta", "Asia/Calcutta", {}},
                      NameCase{"BareWordQtReadsAsARule", "Kolkatta", "", {"Asia/Kolkata"}},
                      NameCase{"Empty", "", "", {}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(ZoneNameText, NamesUpToThreeCloseNames) {
  const QByteArrayList known{"Europe/Paris", "Europe/Prague", "Europe/Riga", "Europe/Rome"};
  // All four names begin with Europe/, but Europe/Rome, the fourth in the list, is left out.
  EXPECT_EQ(UnknownZoneText(QStringLiteral("Europe/"), known),
            QStringLiteral("Neznámé časové pásmo „Europe/“. Podobná: Europe/Paris, "
                           "Europe/Prague, Europe/Riga."));
  // With nothing close, the second sentence is dropped, label and all.
  EXPECT_EQ(UnknownZoneText(QStringLiteral("Foo"), known),
            QStringLiteral("Neznámé časové pásmo „Foo“."));
}

}  // namespace
