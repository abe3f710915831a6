#include "platform/Choosers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace platform {
namespace {

// QFontDialog cannot keep the sizes within limits; this small chooser can, and it
// lists only fixed-pitch fonts of the Latin scripts that the system has.
std::optional<QFont> ExecFontChooser(QWidget* parent, const QFont& initial, int minPoints,
                                     int maxPoints) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("Choosers", "Písmo"));
  auto* family = new QFontComboBox(&dialog);
  family->setFontFilters(QFontComboBox::MonospacedFonts);
  family->setWritingSystem(QFontDatabase::Latin);
  family->setEditable(false);
  family->setCurrentFont(initial);
  auto* size = new QSpinBox(&dialog);
  size->setRange(minPoints, maxPoints);
  size->setValue(std::clamp(initial.pointSize(), minPoints, maxPoints));
  auto* bold = new QCheckBox(QCoreApplication::translate("Choosers", "Tučné"), &dialog);
  bold->setChecked(initial.bold());
  auto* italic = new QCheckBox(QCoreApplication::translate("Choosers", "Kurzíva"), &dialog);
  italic->setChecked(initial.italic());
  auto* sample = new QLabel(QStringLiteral("NOAA 19   12.10.99 18:55:07"), &dialog);
  sample->setMinimumHeight(40);

  auto chosen = [&] {
    QFont font = initial;
    font.setFamily(family->currentFont().family());
    font.setPointSize(size->value());
    font.setBold(bold->isChecked());
    font.setItalic(italic->isChecked());
    return font;
  };
  auto showSample = [&] { sample->setFont(chosen()); };
  QObject::connect(family, &QFontComboBox::currentFontChanged, &dialog, showSample);
  QObject::connect(size, &QSpinBox::valueChanged, &dialog, showSample);
  QObject::connect(bold, &QCheckBox::toggled, &dialog, showSample);
  QObject::connect(italic, &QCheckBox::toggled, &dialog, showSample);
  showSample();

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("Choosers", "Písmo"), family);
  form->addRow(QCoreApplication::translate("Choosers", "Velikost"), size);
  form->addRow(QString(), bold);
  form->addRow(QString(), italic);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QCoreApplication::translate("Choosers", "O. K."),
                     QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("Choosers", "Storno"),
                     QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(sample);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen();
}

class DesktopChoosers final : public Choosers {
 public:
  std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& title,
                                        const QStringList& filters, const QString& directory,
                                        const QString& fileName) override {
    const QString proposal = directory.isEmpty() ? fileName : QDir(directory).filePath(fileName);
    const QString path =
        QFileDialog::getOpenFileName(parent, title, proposal, filters.join(QStringLiteral(";;")));
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
  }

  std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QStringList& filters,
                                        const QString& fileName) override {
    const QString path =
        QFileDialog::getSaveFileName(parent, title, fileName, filters.join(QStringLiteral(";;")));
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path);
  }

  std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, int minPoints,
                                  int maxPoints) override {
    return ExecFontChooser(parent, initial, minPoints, maxPoints);
  }
};

// The choosers in use: the desktop's, or a test's while its guard lives.
Choosers*& InstalledChoosers() {
  static DesktopChoosers desktop;
  static Choosers* installed = &desktop;
  return installed;
}

}  // namespace

QStringList ElementFileFilters() {
  return {
      QCoreApplication::translate("Choosers", "Soubory TLE a OMM (*.tle *.txt *.csv *.json *.xml)"),
      QCoreApplication::translate("Choosers", "Všechny soubory (*)")};
}

Choosers& CurrentChoosers() {
  return *InstalledChoosers();
}

ScopedChoosers::ScopedChoosers(Choosers& choosers)
    : previous_(std::exchange(InstalledChoosers(), &choosers)) {}
ScopedChoosers::~ScopedChoosers() {
  InstalledChoosers() = previous_;
}

}  // namespace platform
