/*
 * Exercises the numeric entry fields TLongEdit and TFloatEdit and the text conversions behind
 * them: TextToInteger, TextToReal, TypedTextToReal and FormatReal. A field keeps a held number
 * apart from its text; Value() reads the text, stores the result as held and returns it limited,
 * while HeldValue() gives the stored number without reading. Tests either set the text directly or
 * send keys, which also pass through the key filters. init and cleanup surround the tests with the
 * Czech region and a recorder that counts beeps and gathers messages, so no real message box
 * blocks a run.
 */
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "RecordingDialogs.h"
#include "nastaveni/EnhEdits.h"

// QtTest stores table cells as QVariant, so the optional must be known to the meta-type system
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<long double>)

namespace {

// A window with two numeric fields, so that Tab has somewhere to go.
struct TwoFields {
  // Declared first because both fields take its address as their parent. It also owns them, so
  // they need no deletion of their own.
  QWidget window;
  TLongEdit* first = new TLongEdit(&window);
  TLongEdit* second = new TLongEdit(&window);

  TwoFields() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // Keyboard focus goes to the active window only, so tests that look at hasFocus also wait
    // until the window has become active.
    window.activateWindow();
  }
};

}  // namespace

class EnhEditsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and before each row of a data-driven one. Assigning a fresh recorder
  // replaces the contents of the same object, so the guard made a line earlier still points at it
  // while beeps and messages of the previous test are gone.
  void init() {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    guard_ = std::make_unique<platform::ScopedDialogs>(dialogs_);
    dialogs_ = RecordingDialogs();
  }
  void cleanup() {
    // Released here and not left to the next init: make_unique would build the new guard before
    // the assignment destroyed the old one, so the two would overlap.
    guard_.reset();
    QLocale::setDefault(QLocale::c());
  }

  // Two equal limits, here 0 and 0, mean that nothing is limited. That is why the lowest 32-bit
  // number comes back unchanged and not as 0.
  void LongEditStartsAtZeroWithoutLimits() {
    TLongEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("0"));
    QCOMPARE(edit.MinValue(), 0);
    QCOMPARE(edit.MaxValue(), 0);
    edit.setText(QStringLiteral("-2147483648"));
    QCOMPARE(edit.Value(), std::numeric_limits<std::int32_t>::min());
  }

  void ReadingLimitsTheAnswerButHoldsTheTypedNumber() {
    TLongEdit edit;
    edit.SetMaxValue(100);
    edit.setText(QStringLiteral("120"));
    // Value() has to come first. It reads "120", stores 120 as held and answers with the maximum
    // of 100; setText alone leaves the held number as it was.
    QCOMPARE(edit.Value(), 100);
    QCOMPARE(edit.HeldValue(), 120);
    QCOMPARE(edit.text(), QStringLiteral("120"));
  }

  void WritingValueDoesNotLimit() {
    TLongEdit edit;
    edit.SetMaxValue(100);
    edit.SetValue(120);
    QCOMPARE(edit.text(), QStringLiteral("120"));
    QCOMPARE(edit.HeldValue(), 120);
  }

  // With a range of 0 to 30, a minimum of 50 is cut to the maximum and becomes 30. The held 0 lies
  // below that and is raised to 30. Since both limits are now equal they no longer apply, so 1000
  // and -5 are both read as typed.
  void MinValueAboveMaxValueMeetsItAndLiftsTheLimits() {
    TLongEdit edit;
    edit.SetMaxValue(30);
    edit.SetMinValue(50);
    QCOMPARE(edit.MinValue(), 30);
    QCOMPARE(edit.MaxValue(), 30);
    QCOMPARE(edit.text(), QStringLiteral("30"));
    edit.setText(QStringLiteral("1000"));
    QCOMPARE(edit.Value(), 1000);
    edit.setText(QStringLiteral("-5"));
    QCOMPARE(edit.Value(), -5);
  }

  void MaxValueBelowTheHeldNumberTakesItAndTheText() {
    TLongEdit edit;
    edit.SetMaxValue(100);
    edit.SetValue(25);
    // The held 25 exceeds the new maximum of 10, so it is lowered and shown at once, unlike
    // SetValue, which may put a number above the limits.
    edit.SetMaxValue(10);
    QCOMPARE(edit.HeldValue(), 10);
    QCOMPARE(edit.text(), QStringLiteral("10"));
    // A limit write shows the held number again, dropping unread typing.
    edit.setText(QStringLiteral("7"));
    edit.SetMinValue(-3);
    QCOMPARE(edit.text(), QStringLiteral("10"));
    // Writing a limit equal to the present one changes nothing, not even the text.
    edit.setText(QStringLiteral("7"));
    edit.SetMinValue(-3);
    QCOMPARE(edit.text(), QStringLiteral("7"));
  }

  void TextThatIsNoWholeNumberRaisesAndKeepsTheHeldNumber() {
    TLongEdit edit;
    edit.SetValue(42);
    // Some of these can be typed key by key, since the filter of the whole-number field accepts
    // digits and minus in any position, as in "1-2". Whether the text is a number is therefore
    // decided on reading. The last one has the right form but does not fit 32 bits.
    for (const char* text : {"", "-", "1-2", "12a", "1.5", "99999999999"}) {
      edit.setText(QString::fromLatin1(text));
      QVERIFY_THROWS_EXCEPTION(ConversionError, edit.Value());
      QCOMPARE(edit.HeldValue(), 42);
    }
  }

  // A leading blank is skipped but a trailing one makes the text invalid. A dollar sign starts a
  // hexadecimal number in either letter case, and a minus may stand before it: "-$10" is -16.
  // Hexadecimal digits fill the 32-bit pattern, so "$FFFFFFFF" is -1, while the ninth digit of
  // "$100000000" overflows. Decimal texts must lie between -2147483648 and 2147483647.
  void WholeNumberTexts() {
    struct Case {
      const char* text;
      std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"-17", -17},
        {"+8", 8},
        {" 5", 5},
        {"5 ", std::nullopt},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"$", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1-2", std::nullopt},
    };
    for (const Case& c : cases) {
      // Comparing the optionals covers both outcomes: two empty ones are equal, and an empty one
      // never equals a number. The text is the failure message, as it names the row.
      QVERIFY2(TextToInteger(QString::fromLatin1(c.text)) == c.expected, c.text);
    }
  }

  // TextToReal accepts just the separator it is given, so "49.661" fails with a comma. Digits may
  // be absent on one side of the separator, as in ",5" and "3,", but not on both. Too large an
  // exponent is a failure, whereas "1e-99999" underflows to 0.
  void RealTexts() {
    struct Case {
      const char* text;
      const char* separator;
      // The expected values carry the L suffix because the comparison is exact. A plain 49.661
      // would first be rounded to double and differ wherever long double is wider.
      std::optional<long double> expected;
    };
    const Case cases[] = {
        {"49,661", ",", 49.661L}, {"49.661", ",", std::nullopt},
        {"49.661", ".", 49.661L}, {" -1,5e2 ", ",", -150.0L},
        {"+2E-3", ",", 0.002L},   {",5", ",", 0.5L},
        {"3,", ",", 3.0L},        {"1e", ",", std::nullopt},
        {",", ",", std::nullopt}, {"1,2,3", ",", std::nullopt},
        {"", ",", std::nullopt},  {"1e99999", ",", std::nullopt},
        {"1e-99999", ",", 0.0L},
    };
    for (const Case& c : cases) {
      const auto got = TextToReal(QString::fromLatin1(c.text), QString::fromLatin1(c.separator));
      QVERIFY2(got.has_value() == c.expected.has_value(), c.text);
      // The parse is exact to the last bit of the extended real.
      if (got) QVERIFY2(*got == *c.expected, c.text);
    }
  }

  // Rounding comes before the choice of form: 999999999999.5 at 12 significant digits becomes
  // 1E12. The general form turns to an exponent when the whole part needs more digits than the
  // precision, or for small numbers such as 0.00001, while 0.0001 stays plain. Fixed rounds halves
  // away from zero (0.125 gives "0,13"), drops the sign of a result that is all zeros, and gives
  // way to the general form when the whole part exceeds the precision, as 1234567 does at 4
  // digits.
  void FormatsOfTheRealField() {
    struct Case {
      long double value;
      TNumericType type;
      int precision;
      // Its meaning depends on the type: the least number of exponent digits for ntGeneral and
      // ntExponent, so 3 gives "1E-005", but the number of decimals for ntFixed.
      int digits;
      const char* expected;
    };
    const Case cases[] = {
        {49.661L, ntGeneral, 12, 4, "49,661"},
        {49.661L, ntGeneral, 12, 1, "49,661"},
        {0, ntGeneral, 12, 1, "0"},
        {-18.5L, ntGeneral, 12, 1, "-18,5"},
        {2.0L / 3, ntGeneral, 12, 1, "0,666666666667"},
        {0.0001L, ntGeneral, 12, 1, "0,0001"},
        {0.00001L, ntGeneral, 12, 1, "1E-5"},
        {0.00001L, ntGeneral, 12, 3, "1E-005"},
        {123456789012.0L, ntGeneral, 12, 1, "123456789012"},
        {1234567890123.0L, ntGeneral, 12, 1, "1,23456789012E12"},
        {999999999999.5L, ntGeneral, 12, 0, "1E12"},
        {49.661L, ntExponent, 5, 2, "4,9661E+01"},
        {-0.00123L, ntExponent, 3, 0, "-1,23E-3"},
        {0, ntExponent, 3, 2, "0,00E+00"},
        {49.661L, ntFixed, 12, 2, "49,66"},
        {49.661L, ntFixed, 12, 0, "50"},
        {0.125L, ntFixed, 12, 2, "0,13"},
        {-0.004L, ntFixed, 12, 2, "0,00"},
        {7, ntFixed, 12, 3, "7,000"},
        {1234567.0L, ntFixed, 4, 1, "1,235E6"},
    };
    for (const Case& c : cases) {
      const QString got = FormatReal(c.value, c.type, c.precision, c.digits, QStringLiteral(","));
      QVERIFY2(got == QLatin1String(c.expected),
               qPrintable(QStringLiteral("%1 gave %2").arg(c.expected, got)));
    }
  }

  void FloatEditShowsTheRegionalSeparator() {
    TFloatEdit edit;
    // FormatReal writes 0 as "0" in the general form, so this starting text is not its output; it
    // stands until a property or value is written.
    QCOMPARE(edit.text(), QStringLiteral("0,0"));
    QCOMPARE(edit.Decimals(), 1);
    QCOMPARE(edit.Digits(), 12);
    QCOMPARE(edit.NumericType(), ntGeneral);
    edit.SetDecimals(4);
    edit.SetValue(49.661L);
    QCOMPARE(edit.text(), QStringLiteral("49,661"));
    // Writing a format property shows the held number again. The four decimals set earlier had no
    // effect on "49,661" in the general form and now pad it to "49,6610".
    edit.SetNumericType(ntFixed);
    QCOMPARE(edit.text(), QStringLiteral("49,6610"));
    // Three significant digits round 49.661 to 49.7, and the four decimals are then filled with
    // zeros. Precision is applied before the decimals.
    edit.SetDigits(3);
    QCOMPARE(edit.text(), QStringLiteral("49,7000"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TFloatEdit point;
    QCOMPARE(point.text(), QStringLiteral("0.0"));
    point.setText(QStringLiteral("18.678"));
    // The cast drops the extra bits of the extended real; without it the double literal would not
    // match where long double is wider.
    QCOMPARE(double(point.Value()), 18.678);
  }

  void EitherDecimalSignInAnyRegion_data() {
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<long double>>("expected");
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const QLocale& region : {czech, english}) {
      // The same texts run under both regions, so the region's name goes into the row name to keep
      // the rows apart in the report.
      const QString name = region.name();
      QTest::addRow("%s comma", qPrintable(name)) << region << "9,5" << std::optional(9.5L);
      QTest::addRow("%s point", qPrintable(name)) << region << "9.5" << std::optional(9.5L);
      QTest::addRow("%s long comma", qPrintable(name))
          << region << "50,0755" << std::optional(50.0755L);
      QTest::addRow("%s exponent with point", qPrintable(name))
          << region << "-1.5e2" << std::optional(-150.0L);
      // The empty result is spelled with its full type because a cell must have exactly the type
      // of its column; std::nullopt has a type of its own.
      QTest::addRow("%s comma then point", qPrintable(name))
          << region << "1,5.2" << std::optional<long double>();
      QTest::addRow("%s point then comma", qPrintable(name))
          << region << "1.5,2" << std::optional<long double>();
      QTest::addRow("%s two commas", qPrintable(name))
          << region << "1,2,3" << std::optional<long double>();
      QTest::addRow("%s sign alone", qPrintable(name))
          << region << "." << std::optional<long double>();
    }
  }

  void EitherDecimalSignInAnyRegion() {
    QFETCH(QLocale, region);
    QFETCH(QString, text);
    QFETCH(std::optional<long double>, expected);
    // Replaces the Czech region that init sets before each row. TypedTextToReal gets no separator
    // argument, and its answer must be the same whichever region is the default.
    QLocale::setDefault(region);
    const std::optional<long double> got = TypedTextToReal(text);
    QCOMPARE(got.has_value(), expected.has_value());
    // Exact to the last bit, as TextToReal reads.
    if (got) QVERIFY(*got == *expected);
  }

  void TypedDecimalSignShowsTheRegionsAndIsRead_data() {
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("comma in a comma region") << czech << "9,5"
                                             << "9,5" << 9.5;
    QTest::newRow("point in a comma region") << czech << "50.0755"
                                             << "50,0755" << 50.0755;
    QTest::newRow("comma in a point region") << english << "50,0755"
                                             << "50.0755" << 50.0755;
    QTest::newRow("point in a point region") << english << "9.5"
                                             << "9.5" << 9.5;
  }

  void TypedDecimalSignShowsTheRegionsAndIsRead() {
    QFETCH(QLocale, region);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QLocale::setDefault(region);
    TFloatEdit edit;
    // A new field holds "0,0", and typed characters would be added to that text.
    edit.clear();
    // Real key events are needed here: the exchange of "." for "," happens while typing, so
    // "50.0755" already shows as "50,0755" before anything is read.
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(double(edit.Value()), value);
    QCOMPARE(dialogs_.beeps, 0);
  }

  void FloatEditReadsAndLimitsLikeTheWholeNumberField() {
    TFloatEdit edit;
    edit.SetMaxValue(90);
    edit.setText(QStringLiteral("91,5"));
    QCOMPARE(double(edit.Value()), 90.0);
    QCOMPARE(double(edit.HeldValue()), 91.5);
    edit.setText(QStringLiteral("1,5.2"));
    QVERIFY_THROWS_EXCEPTION(ConversionError, edit.Value());
    QCOMPARE(double(edit.HeldValue()), 91.5);
    // The minimum of 100 is cut to the maximum of 90. The held 91.5 is already above it and stays,
    // and the limit write shows it again in place of the unreadable "1,5.2".
    edit.SetMinValue(100);
    QCOMPARE(double(edit.MinValue()), 90.0);
    QCOMPARE(edit.text(), QStringLiteral("91,5"));
  }

  // Backspace and the arrow pass although they are not among the accepted characters, while Ctrl+A
  // is refused with a beep. The real field also takes signs and both exponent letters, and shows a
  // typed point as the region's comma.
  void KeyFiltersRefuseWithABeep() {
    struct Case {
      const char* name;
      bool floatField;
      Qt::Key key;  // a key without text, or Qt::Key_unknown to type `character`
      char character;
      Qt::KeyboardModifiers modifiers;
      const char* expectedText;
      int expectedBeeps;
    };
    // Each field starts as "12" with the caret at the end.
    const Case cases[] = {
        {"digit into whole", false, Qt::Key_unknown, '7', Qt::NoModifier, "127", 0},
        {"minus into whole", false, Qt::Key_unknown, '-', Qt::NoModifier, "12-", 0},
        {"backspace in whole", false, Qt::Key_Backspace, 0, Qt::NoModifier, "1", 0},
        {"letter into whole", false, Qt::Key_unknown, 'a', Qt::NoModifier, "12", 1},
        {"E into whole", false, Qt::Key_unknown, 'E', Qt::NoModifier, "12", 1},
        {"plus into whole", false, Qt::Key_unknown, '+', Qt::NoModifier, "12", 1},
        {"blank into whole", false, Qt::Key_unknown, ' ', Qt::NoModifier, "12", 1},
        {"control chord in whole", false, Qt::Key_A, 0, Qt::ControlModifier, "12", 1},
        {"arrow in whole", false, Qt::Key_Left, 0, Qt::NoModifier, "12", 0},
        {"E into real", true, Qt::Key_unknown, 'E', Qt::NoModifier, "12E", 0},
        {"e into real", true, Qt::Key_unknown, 'e', Qt::NoModifier, "12e", 0},
        {"plus into real", true, Qt::Key_unknown, '+', Qt::NoModifier, "12+", 0},
        {"comma into real", true, Qt::Key_unknown, ',', Qt::NoModifier, "12,", 0},
        {"point into real shows the comma", true, Qt::Key_unknown, '.', Qt::NoModifier, "12,", 0},
        {"letter into real", true, Qt::Key_unknown, 'x', Qt::NoModifier, "12", 1},
    };
    for (const Case& c : cases) {
      // init runs once for the whole table, so the count has to be cleared for each row.
      dialogs_.beeps = 0;
      // The common base lets both kinds of field share the steps below.
      std::unique_ptr<TRightEdit> edit;
      if (c.floatField) {
        edit = std::make_unique<TFloatEdit>();
      } else {
        edit = std::make_unique<TLongEdit>();
      }
      edit->setText(QStringLiteral("12"));
      if (c.key == Qt::Key_unknown) {
        QTest::keyClick(edit.get(), c.character, c.modifiers);
      } else {
        QTest::keyClick(edit.get(), c.key, c.modifiers);
      }
      QVERIFY2(edit->text() == QLatin1String(c.expectedText), c.name);
      QVERIFY2(dialogs_.beeps == c.expectedBeeps, c.name);
    }
  }

  // Tab checks the text against the limits before the focus moves. 120 exceeds 100, so the field
  // keeps the focus, selects its text so that the next key replaces it, and leaves the held number
  // at 0. No message appears, and 99 then passes and is stored.
  void TabOutOfALimitedFieldKeepsTheFocusWhenOutOfRange() {
    TwoFields form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.first->SetMaxValue(100);
    form.first->setFocus();
    form.first->setText(QStringLiteral("120"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    QVERIFY(form.first->hasFocus());
    QCOMPARE(form.first->selectedText(), QStringLiteral("120"));
    QCOMPARE(form.first->HeldValue(), 0);

    form.first->setText(QStringLiteral("99"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    QVERIFY(form.second->hasFocus());
    QCOMPARE(form.first->HeldValue(), 99);
    QVERIFY(dialogs_.messages.isEmpty());
  }

  void LeavingAFieldThatIsNoNumberReportsIt() {
    TwoFields form;
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.first->SetMaxValue(100);
    form.first->SetValue(5);
    form.first->setFocus();
    form.first->setText(QStringLiteral("-"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    // The count is checked before front(), which must not be called on an empty list.
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY(dialogs_.messages.front().contains(u'-'));
    QCOMPARE(form.first->HeldValue(), 5);
  }

  // A focused field has to let Return through to the dialog, which then clicks its default button.
  // A filter that treated Return as a foreign character would beep and leave the dialog open.
  void EnterReachesTheDefaultButton() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new TLongEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("O. K."), &dialog);
    layout->addWidget(edit);
    layout->addWidget(ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QCOMPARE(dialogs_.beeps, 0);
  }

  void HeightIsAtMostTwiceTheFontHeight() {
    QWidget parent;
    QFont font = parent.font();
    // Pixels are used because a size in points would depend on the screen's resolution, and the
    // expected heights are twice this number: 22 for 11 pixels.
    font.setPixelSize(11);
    parent.setFont(font);
    TFloatEdit edit(&parent);
    QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.setGeometry(144, 88, 65, 40);
    QCOMPARE(edit.geometry(), QRect(144, 88, 65, 22));
    edit.setGeometry(144, 88, 65, 20);
    QCOMPARE(edit.geometry(), QRect(144, 88, 65, 20));
    font.setPixelSize(8);
    // Changing the font alone applies the cap again: the height of 20 exceeds twice 8 and shrinks
    // to 16 without a new setGeometry.
    edit.setFont(font);
    QCOMPARE(edit.height(), 16);
  }

 private:
  // Declared before the guard that refers to it, so that it is destroyed after the guard.
  RecordingDialogs dialogs_;
  std::unique_ptr<platform::ScopedDialogs> guard_;
};

QTEST_MAIN(EnhEditsTest)
#include "EnhEditsTest.moc"
