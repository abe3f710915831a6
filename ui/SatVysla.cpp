#include "ui/SatVysla.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "ui_SatVysla.h"

TSatVyslaf::TSatVyslaf(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TSatVyslaf>()) {
  ui_->setupUi(this);
  setFixedSize(229, 126);
  setModal(false);
  // The bold system font at 11 pixels.
  QFont font = QGuiApplication::font();
  font.setPixelSize(11);
  font.setBold(true);
  for (QLabel* label : {ui_->Radek1, ui_->Radek2, ui_->Radek3}) {
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
  }
  connect(ui_->Button1, &QPushButton::clicked, this, &TSatVyslaf::Button1Click);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

TSatVyslaf::~TSatVyslaf() = default;

QLabel* TSatVyslaf::Radek1() const {
  return ui_->Radek1;
}
QLabel* TSatVyslaf::Radek2() const {
  return ui_->Radek2;
}
QLabel* TSatVyslaf::Radek3() const {
  return ui_->Radek3;
}

void TSatVyslaf::Button1Click() {
  hide();
}
