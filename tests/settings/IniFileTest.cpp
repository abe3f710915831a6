#include <gtest/gtest.h>

#include "settings/IniFile.h"

namespace {

IniFile Parse(const QString& text) {
  return IniFile(text.split(QLatin1Char('\n')));
}

TEST(IniFile, FindsValuesWhateverTheBlanksAndLetterCase) {
  const IniFile ini = Parse(
      "; a comment\n"
      "  [ Pozorovatel ]  \n"
      "  Misto  =  Třinec  \n"
      "SIRKA= 49.6610\n"
      "[cas]\n"
      "Obzor=5\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Pozorovatel", "Misto", "Třinec"},  {"pozorovatel", "misto", "Třinec"},
      {"POZOROVATEL", "Sirka", "49.6610"}, {"Cas", "OBZOR", "5"},
      {"Cas", "Misto", "<default>"},       {"Ruzne", "Obzor", "<default>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                             QStringLiteral("<default>")),
              QString::fromUtf8(c.expected))
        << c.section << "/" << c.key;
  }
}

TEST(IniFile, EmptyValueIsNotTheDefault) {
  const IniFile ini = Parse("[S]\nEmpty=\nBlank=   \n");
  EXPECT_EQ(ini.ReadString("S", "Empty", "x"), "");
  EXPECT_EQ(ini.ReadString("S", "Blank", "x"), "");
  EXPECT_EQ(ini.ReadString("S", "Missing", "x"), "x");
}

TEST(IniFile, CommentsAndLinesBeforeTheFirstSectionAreNoKeys) {
  const IniFile ini = Parse("Stray=1\n[S]\n;Key=commented\n  ; Other=also\nKey=real\n");
  EXPECT_EQ(ini.ReadString("S", "Key", "x"), "real");
  EXPECT_FALSE(ini.HasKey("S", ";Key"));
  EXPECT_FALSE(ini.HasKey("S", "Other"));
  EXPECT_FALSE(ini.HasKey("S", "Stray"));
}

TEST(IniFile, ValueKeepsEverythingAfterTheFirstEqualsSign) {
  const IniFile ini = Parse("[S]\nKey=a=b; not a comment\n");
  EXPECT_EQ(ini.ReadString("S", "Key", "x"), "a=b; not a comment");
}

TEST(IniFile, FirstKeyOfFirstSectionWins) {
  const IniFile ini = Parse("[S]\nKey=first\nkey=second\n[s]\nKey=third\nOnly=later\n");
  EXPECT_EQ(ini.ReadString("S", "Key", "x"), "first");
  EXPECT_EQ(ini.ReadString("S", "Only", "x"), "x");
}

TEST(IniFile, WritingReplacesInPlaceAppendsKeysAndSections) {
  IniFile ini = Parse("; keep me\n[A]\nOne=1\nTwo=2\n\n[B]\nThree=3\n");
  ini.WriteString("a", "two", "22");
  ini.WriteString("A", "Four", "4");
  ini.WriteString("C", "Five", "5");
  const QStringList expected = {"; keep me", "[A]",     "One=1", "Two=22", "Four=4", "",
                                "[B]",       "Three=3", "",      "[C]",    "Five=5"};
  EXPECT_EQ(ini.Lines(), expected);
}

TEST(IniFile, EraseSectionRemovesEveryLineOfEverySectionOfThatName) {
  IniFile ini = Parse("[A]\nx=1\n[Druzice]\nd1=a\n; note\n[B]\ny=2\n[druzice]\nd2=b\n");
  ini.EraseSection("DRUZICE");
  EXPECT_FALSE(ini.HasKey("Druzice", "d1"));
  EXPECT_FALSE(ini.HasKey("Druzice", "d2"));
  ini.WriteString("Druzice", "Pocet", "0");
  const QStringList expected = {"[A]", "x=1", "[B]", "y=2", "", "[Druzice]", "Pocet=0"};
  EXPECT_EQ(ini.Lines(), expected);
}

TEST(IniFile, WrittenLinesReadBackTheSame) {
  IniFile ini;
  ini.WriteString("Pozorovatel", "Misto", "Ostrava-Poruba");
  ini.WriteString("Pozorovatel", "Sirka", "  0.5000");
  ini.WriteString("Druzice", "d1", "NOAA 19 [+]");
  const IniFile again(ini.Lines());
  EXPECT_EQ(again.ReadString("Pozorovatel", "Misto", "x"), "Ostrava-Poruba");
  EXPECT_EQ(again.ReadString("Pozorovatel", "Sirka", "x"), "0.5000");
  EXPECT_EQ(again.ReadString("Druzice", "d1", "x"), "NOAA 19 [+]");
  EXPECT_EQ(again.Lines(), ini.Lines());
}

TEST(IniFile, LinesNotWrittenAgainStayAsTheyWereRead) {
  const QStringList file = {
      "; Nastavení", "  [ Pozorovatel ]  ", "  Misto  =  Třinec  ", "Sirka= 49.6610", "", "[Cas]",
      "Obzor = 5"};
  IniFile ini(file);
  EXPECT_EQ(ini.Lines(), file);
  ini.WriteString("Cas", "obzor", "7");
  QStringList expected = file;
  expected.last() = "Obzor=7";
  EXPECT_EQ(ini.Lines(), expected);
}

TEST(IniFile, KeysListsTheFirstSectionInFileOrder) {
  const IniFile ini = Parse("[Druzice]\nd3=c\n;d9=x\nd1=a\n[Other]\nd2=b\n");
  EXPECT_EQ(ini.Keys("druzice"), QStringList({"d3", "d1"}));
  EXPECT_TRUE(ini.Keys("Missing").isEmpty());
}

TEST(IniFile, KeyValuesListTheFirstSectionWithTheValuesAReadWouldGive) {
  const IniFile ini = Parse("[Druzice]\nd3 = c \n;d9=x\nd1=\nD1=z\n[druzice]\nd2=b\n");
  using Pairs = QList<std::pair<QString, QString>>;
  EXPECT_EQ(ini.KeyValues("DRUZICE"), Pairs({{"d3", "c"}, {"d1", ""}, {"D1", "z"}}));
  // The first d1 is the one a read by name finds.
  EXPECT_EQ(ini.ReadString("Druzice", "d1", "<default>"), "");
  EXPECT_TRUE(ini.KeyValues("Missing").isEmpty());
}

TEST(IniFile, AppendKeyAddsAfterTheLastKeyOrAddsTheSection) {
  IniFile ini = Parse("[Druzice]\nPocet=2\n\n[Tisk]\nSoubor=sat.txt");
  ini.AppendKey("druzice", "d1", "ISS");
  ini.AppendKey("Druzice", "d2", "NOAA 15");
  ini.AppendKey("Ruzne", "Cas", "1");
  EXPECT_EQ(ini.Lines(), QStringList({"[Druzice]", "Pocet=2", "d1=ISS", "d2=NOAA 15", "", "[Tisk]",
                                      "Soubor=sat.txt", "", "[Ruzne]", "Cas=1"}));
}

}  // namespace
