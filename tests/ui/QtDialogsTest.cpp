// The desktop's message boxes show their text as it is: a message that carries a file
// name or a field's text must not be read as markup, nor hide its control characters.
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include "platform/QtDialogs.h"

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void TextsWithMarkupShowAsPlainText_data();
  void TextsWithMarkupShowAsPlainText();
  void ControlCharactersShowAsQuestionMarks_data();
  void ControlCharactersShowAsQuestionMarks();

 private:
};

namespace {

struct ShownBox {
  bool found = false;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
};

}  // namespace

void QtDialogsTest::TextsWithMarkupShowAsPlainText_data() {
  QTest::addColumn<bool>("question");
  QTest::addColumn<QString>("text");
  // A write failure names the file as the user typed it; a field may hold pasted text.
  QTest::newRow("message naming a file") << false
                                         << QStringLiteral(
                                                "Chyba zápisu do výstupního souboru "
                                                "<b>sat</b>.txt: No space left on device");
  QTest::newRow("message with an entity")
      << false << QStringLiteral("'&lt;12' není platné celé číslo");
  QTest::newRow("question") << true << QStringLiteral("<i>Přerušit</i> výpočet?");
}

void QtDialogsTest::TextsWithMarkupShowAsPlainText() {
  QFETCH(bool, question);
  QFETCH(QString, text);
  // Each text would be taken for markup by a box that guesses.
  QVERIFY(Qt::mightBeRichText(text));
  platform::QtDialogs dialogs;

  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.found = true;
    shown.format = box->textFormat();
    shown.text = box->text();
    box->done(QMessageBox::No);
  });
  if (question) {
    dialogs.AskYesNo(text);
  } else {
    dialogs.ShowMessage(text);
  }

  QVERIFY(shown.found);
  QCOMPARE(shown.text, text);
  QCOMPARE(shown.format, Qt::PlainText);
}

void QtDialogsTest::ControlCharactersShowAsQuestionMarks_data() {
  QTest::addColumn<bool>("question");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shownText");
  // Names from a damaged file; a message of several lines keeps its line breaks.
  QTest::newRow("message naming a damaged file")
      << false << QStringLiteral("Nebylo možno přečíst soubor: /tmp/a\x1b[2J\x07.tle")
      << QStringLiteral("Nebylo možno přečíst soubor: /tmp/a?[2J?.tle");
  QTest::newRow("message of several lines")
      << false << QStringLiteral("Družice:\nNOAA\r19\x7f\nMETOP") + QChar(0x85)
      << QStringLiteral("Družice:\nNOAA?19?\nMETOP?");
  QTest::newRow("question") << true << QStringLiteral("\x1b]0;x\x07Přerušit výpočet?")
                            << QStringLiteral("?]0;x?Přerušit výpočet?");
}

void QtDialogsTest::ControlCharactersShowAsQuestionMarks() {
  QFETCH(bool, question);
  QFETCH(QString, text);
  QFETCH(QString, shownText);
  platform::QtDialogs dialogs;

  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.found = true;
    shown.text = box->text();
    box->done(QMessageBox::No);
  });
  if (question) {
    dialogs.AskYesNo(text);
  } else {
    dialogs.ShowMessage(text);
  }

  QVERIFY(shown.found);
  QCOMPARE(shown.text, shownText);
}

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
