// Nothing the user reads is cut off, in Czech or in English: every label, check box, radio button
// and tab title of the main window and of each page of the settings dialog is as wide as its
// text, as the windows open; the status line cuts a long text with "…" and keeps it whole in its
// tooltip; a satellite's whole name is the tooltip of its 20-character name in the table.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "nastaveni/SatNastaveni.h"
#include "platform/QtStatusLine.h"
#include "platform/QtTranslation.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"

namespace {

// Drops an ampersand unless another follows it, so the text is measured as drawn: "&Ano" gives
// "Ano", and "A && B" gives "A & B".
QString WithoutMnemonic(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The widest line of text.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  // An empty text splits into one empty line and gives 0.
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

QString Named(const QWidget& widget, const QString& text) {
  return QStringLiteral("%1 \"%2\"").arg(widget.objectName(), text);
}

// The widgets of top showing a text narrower than the text; an eliding label counts by what it
// draws.
QStringList ClippedTexts(const QWidget& top) {
  // Collects instead of failing at the first find, so a failing test names each clipped widget.
  // isVisibleTo leaves out what a hidden parent hides, such as the pages of a tab widget that are
  // not current; a caller must bring each page to the front and ask again.
  QStringList clipped;
  for (const QLabel* label : top.findChildren<QLabel*>()) {
    // A word-wrapped label may break its text into lines, so the width of the unbroken text says
    // nothing about it.
    if (!label->isVisibleTo(&top) || label->wordWrap() || label->text().isEmpty()) continue;
    // Rich text would be measured with its markup, which is wider than what is drawn.
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
    const auto* elided = dynamic_cast<const platform::ElidedLabel*>(label);
    const QString text = elided ? elided->ShownText() : WithoutMnemonic(label->text());
    // contentsRect() leaves out the frame but not the label's margin, which takes room on both
    // sides: 100 pixels with a margin of 4 leave 92 for the text.
    const int room = label->contentsRect().width() - 2 * std::max(0, label->margin());
    if (TextWidth(label->fontMetrics(), text) > room) clipped.append(Named(*label, text));
  }
  for (const QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
    // Buttons of other kinds, push buttons among them, are not checked.
    if (!qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button)) {
      continue;
    }
    if (!button->isVisibleTo(&top)) continue;
    // The indicator and its spacing come with the text.
    if (button->sizeHint().width() > button->width()) {
      clipped.append(Named(*button, button->text()));
    }
  }
  for (const QGroupBox* box : top.findChildren<QGroupBox*>()) {
    if (!box->isVisibleTo(&top) || box->title().isEmpty()) continue;
    if (box->fontMetrics().horizontalAdvance(WithoutMnemonic(box->title())) > box->width()) {
      clipped.append(Named(*box, box->title()));
    }
  }
  for (const QTabBar* bar : top.findChildren<QTabBar*>()) {
    if (!bar->isVisibleTo(&top)) continue;
    for (int i = 0; i < bar->count(); ++i) {
      const QRect tab = bar->tabRect(i);
      const int text = bar->fontMetrics().horizontalAdvance(WithoutMnemonic(bar->tabText(i)));
      // A tab reaching outside the bar counts as clipped even when its text fits the tab, since
      // part of it cannot be seen.
      if (!bar->rect().contains(tab) || text > tab.width()) {
        clipped.append(Named(*bar, bar->tabText(i)));
      }
    }
  }
  return clipped;
}

}  // namespace

class LayoutFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void NothingIsClipped_data();
  void NothingIsClipped();
  void StatusLineCutsALongTextAndKeepsItInTheTooltip();
  void TableNameTooltipIsTheWholeName();

 private:
  void OpenWindow(const TSatSettings& settings);
  // Every page of the settings dialog, as shown: the texts cut off on each.
  QStringList ClippedInSettingsDialog();

  // Declared in the order of need: without cleanup() the members would still go in reverse, the
  // window first and its folder last.
  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<platform::Translations> translations_;
  std::unique_ptr<TSatMainf> window_;
};

// Opens no window: a test first chooses its settings and, where it matters, the language, then
// calls OpenWindow().
void LayoutFitTest::init() {
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
}

// The window goes first, while the translations, dialogs and folder it was opened with still
// exist; the installed scope goes before the dialogs it refers to. Resetting a translations_ that
// a test never set does nothing.
void LayoutFitTest::cleanup() {
  window_.reset();
  translations_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void LayoutFitTest::OpenWindow(const TSatSettings& settings) {
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// The settings dialog is modal and holds trigger() until it closes, so the inspection is queued
// beforehand and runs inside the dialog's own event loop. The lambda fills this method's locals by
// reference, which works because the dialog is closed before the method returns.
QStringList LayoutFitTest::ClippedInSettingsDialog() {
  QStringList clipped;
  bool inspected = false;
  QTimer::singleShot(0, this, [&] {
    auto* dialog = qobject_cast<TSatNastaveniF*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("NastaveniPC"));
    for (int i = 0; pages && i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      // Lets the newly shown page be laid out; its widgets have their final widths only after
      // that.
      QApplication::processEvents();
      for (const QString& text : ClippedTexts(*dialog)) {
        clipped.append(pages->tabText(i) + QStringLiteral(": ") + text);
      }
    }
    inspected = pages != nullptr;
    // Closes the dialog also when the pages were not found; otherwise trigger() would not return.
    dialog->reject();
  });
  window_->MenuItem(QStringLiteral("NastaveniMI"))->trigger();
  // An empty list means success, so a dialog that was never inspected must add an entry of its own
  // to make the test fail.
  if (!inspected) clipped.append(QStringLiteral("(the settings dialog was not seen)"));
  return clipped;
}

void LayoutFitTest::NothingIsClipped_data() {
  QTest::addColumn<platform::Language>("language");
  QTest::newRow("cs") << platform::Language::Czech;
  QTest::newRow("en") << platform::Language::English;
}

void LayoutFitTest::NothingIsClipped() {
  QFETCH(platform::Language, language);
  // As main() does, before any window is made.
  translations_ = std::make_unique<platform::Translations>(language);
  QVERIFY(translations_->ProgramTranslated());
  TSatSettings settings;
  settings.Cas = false;
  settings.Vypocet = false;
  settings.Tisk = false;
  UseSampleRun(settings);
  OpenWindow(settings);
  // Runs the calculation first, so that the window is measured with a run's results in it.
  window_->VypocetMIClick();
  QApplication::processEvents();

  const QStringList inWindow = ClippedTexts(*window_);
  QVERIFY2(inWindow.isEmpty(), qPrintable(inWindow.join(u'\n')));
  const QStringList inDialog = ClippedInSettingsDialog();
  QVERIFY2(inDialog.isEmpty(), qPrintable(inDialog.join(u'\n')));
}

void LayoutFitTest::StatusLineCutsALongTextAndKeepsItInTheTooltip() {
  OpenWindow(TSatSettings{});
  const QString message = QStringLiteral(
      "Data těchto družic v souboru nenalezena, jejich výpočet byl vynechán: NOAA 15, NOAA 18, "
      "NOAA 19, METOP-B, METOP-C, FENGYUN 3D, FENGYUN 3E, METEOR-M 2-3, METEOR-M 2-4");
  window_->StLine().SetPanelText(0, message);
  window_->resize(500, window_->height());
  const platform::ElidedLabel* field = window_->StLine().Panel(0);
  // The new size reaches the field through the event loop, hence the waiting. Only a field
  // narrower than the message makes the checks below meaningful.
  QTRY_VERIFY(field->width() < field->fontMetrics().horizontalAdvance(message));
  const QString shown = field->ShownText();
  QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
  // Without its last character, the "…", the shown text must be a beginning of the message: the
  // cut is at the end, not in the middle.
  QVERIFY2(message.startsWith(shown.chopped(1)), qPrintable(shown));
  QVERIFY(field->fontMetrics().horizontalAdvance(shown) <= field->contentsRect().width());
  QCOMPARE(field->text(), message);
  QCOMPARE(field->toolTip(), message);
}

void LayoutFitTest::TableNameTooltipIsTheWholeName() {
  // A name line longer than the table's 20 characters.
  const QString whole = QStringLiteral("NOAA 20 (JPSS-1) POLAR 1");
  QFile file(folder_->Path(QStringLiteral("Noaa.tle")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QString text = QString::fromLatin1(file.readAll());
  file.close();
  const qsizetype at = text.indexOf(QStringLiteral("NOAA 20 (JPSS-1)"));
  QVERIFY(at >= 0);
  // Replaces everything from the name up to the line feed, including any padding and carriage
  // return, so a carriage return is put back and the line feed stays. The element lines below are
  // untouched.
  text.replace(at, text.indexOf(u'\n', at) - at, whole + u'\r');
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toLatin1());
  file.close();

  TSatSettings settings;
  settings.Cas = false;
  settings.Vypocet = false;
  settings.Tisk = false;
  UseSampleRun(settings);
  // Set after UseSampleRun(), which fills Druzice itself. The satellite is chosen by its
  // 20-character name, as the table has it, not by the whole name line.
  settings.Druzice = QStringList{whole.left(20)};
  OpenWindow(settings);
  window_->VypocetMIClick();
  const QAbstractItemModel* model = window_->VystTabLB()->model();
  // Without a row the loop below would check nothing and the test would pass.
  QVERIFY(model->rowCount() > 0);
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    QCOMPARE(index.data().toString().left(20), whole.left(20));
    // The tooltip is read through a text document, so that markup and escaped characters in it do
    // not count and the comparison is with what the user reads.
    QTextDocument tooltip;
    tooltip.setHtml(index.data(Qt::ToolTipRole).toString());
    QCOMPARE(tooltip.toPlainText(), whole);
  }
}

QTEST_MAIN(LayoutFitTest)
#include "LayoutFitTest.moc"
