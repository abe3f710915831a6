/*
 * Builds the form for the alarm settings and carries a TAlarmy into its controls and back. The
 * constructor sets ranges, texts and layout; Show then fills the controls, and Value makes a fresh
 * TAlarmy from what they hold. No signal of the controls is connected, so an edit stays in its
 * widget until Value is called. The command travels as a list of strings, one to a line of the
 * text box.
 */
#include "nastaveni/AlarmPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

constexpr int kLeadMaxMinutes = 120;

// Names a widget and hands it back with its own type, so that the initialiser list can make and
// name it in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

// The members are initialised in the order the header declares them; the widgets are made in that
// order too, which gives the default Tab order.
AlarmPage::AlarmPage(QWidget* parent)
    : QWidget(parent),
      on_(Named(
          new QCheckBox(QCoreApplication::translate("AlarmPage", "Upozorňovat před přelety"), this),
          "ZapnutoChB")),
      lead_(Named(new QSpinBox(this), "UpozorneniPredstihSE")),
      elevation_(Named(new QDoubleSpinBox(this), "UpozorneniElevaceSE")),
      visibleOnly_(Named(
          new QCheckBox(QCoreApplication::translate("AlarmPage", "Jen viditelné přelety"), this),
          "JenViditelneChB")),
      markedOnly_(Named(
          new QCheckBox(QCoreApplication::translate("AlarmPage", "Jen přelety označené v tabulce"),
                        this),
          "JenOznaceneChB")),
      command_(Named(new QPlainTextEdit(this), "PrikazM")),
      commandAtAlarm_(Named(
          new QCheckBox(QCoreApplication::translate("AlarmPage", "Spustit příkaz i při upozornění"),
                        this),
          "PrikazPriAlarmuChB")),
      tray_(Named(new QComboBox(this), "ListaCB")) {
  setObjectName(QStringLiteral("UpozorneniTS"));
  lead_->setRange(0, kLeadMaxMinutes);
  lead_->setSuffix(QCoreApplication::translate("AlarmPage", " min"));
  // A spin box shows this text in place of its minimum, so a lead of 0 reads "vypnuto".
  lead_->setSpecialValueText(QCoreApplication::translate("AlarmPage", "vypnuto"));
  elevation_->setRange(0, 90);
  elevation_->setDecimals(1);
  elevation_->setSuffix(QStringLiteral("°"));
  command_->setLineWrapMode(QPlainTextEdit::NoWrap);
  command_->setPlaceholderText(QStringLiteral("program\n{name}\n{aos}"));
  // The position in this list is the number kept in Lista; reordering the items would change the
  // meaning of stored settings.
  tray_->addItems({QCoreApplication::translate("AlarmPage", "Zeptat se"),
                   QCoreApplication::translate("AlarmPage", "Běžet dál v oznamovací oblasti"),
                   QCoreApplication::translate("AlarmPage", "Skončit")});

  auto* form = new QFormLayout(this);
  form->addRow(on_);
  form->addRow(QCoreApplication::translate("AlarmPage", "Předstih"), lead_);
  form->addRow(QCoreApplication::translate("AlarmPage", "Nejnižší kulminace"), elevation_);
  form->addRow(visibleOnly_);
  form->addRow(markedOnly_);
  form->addRow(QCoreApplication::translate(
                   "AlarmPage", "Příkaz při AOS a LOS\n(program, pak každý\nargument na řádku)"),
               command_);
  form->addRow(commandAtAlarm_);
  form->addRow(QCoreApplication::translate("AlarmPage", "Zavření okna"), tray_);
}

// The spin boxes hold their values to their ranges: a lead of 200 is shown as 120, and Value then
// returns 120.
void AlarmPage::Show(const TAlarmy& a) {
  on_->setChecked(a.Zapnuto);
  lead_->setValue(a.Predstih);
  elevation_->setValue(a.ElevaceMin);
  visibleOnly_->setChecked(a.JenViditelne);
  markedOnly_->setChecked(a.JenOznacene);
  command_->setPlainText(a.Prikaz.join(QLatin1Char('\n')));
  commandAtAlarm_->setChecked(a.PrikazPriAlarmu);
  // A number with no item in the list selects the first one.
  tray_->setCurrentIndex(a.Lista >= 0 && a.Lista < tray_->count() ? a.Lista : 0);
}

TAlarmy AlarmPage::Value() const {
  TAlarmy a;
  a.Zapnuto = on_->isChecked();
  a.Predstih = lead_->value();
  a.ElevaceMin = elevation_->value();
  a.JenViditelne = visibleOnly_->isChecked();
  a.JenOznacene = markedOnly_->isChecked();
  // Blank lines between arguments are slips of the hand, not empty arguments.
  const QStringList lines = command_->toPlainText().split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    // Only the test trims; the argument keeps its leading and trailing spaces.
    if (!line.trimmed().isEmpty()) a.Prikaz.append(line);
  }
  a.PrikazPriAlarmu = commandAtAlarm_->isChecked();
  a.Lista = tray_->currentIndex();
  return a;
}
