#include "ui/StaleTable.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "vypocet/PassTableCommand.h"

namespace {

QFrame* MakeBar(QWidget& parent, QLabel*& text, QAction& compute) {
  auto* bar = new QFrame(&parent);
  bar->setObjectName(QStringLiteral("StaraTabulkaF"));
  bar->setFrameShape(QFrame::StyledPanel);
  bar->setAutoFillBackground(true);
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, QColor(255, 243, 205));
  palette.setColor(QPalette::WindowText, Qt::black);
  bar->setPalette(palette);
  text = new QLabel(bar);
  text->setObjectName(QStringLiteral("StaraTabulkaL"));
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  auto* button = new QPushButton(QCoreApplication::translate("StaleTable", "Přepočítat"), bar);
  button->setObjectName(QStringLiteral("PrepocitatBT"));
  QObject::connect(button, &QPushButton::clicked, &compute, &QAction::trigger);
  QObject::connect(&compute, &QAction::enabledChanged, button, &QPushButton::setEnabled);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->addWidget(text, 1);
  layout->addWidget(button);
  bar->hide();
  return bar;
}

}  // namespace

StaleTable::StaleTable(QMainWindow& window, QAction& compute) : QObject(&window) {
  bar_ = MakeBar(*window.centralWidget(), barText_, compute);
  if (auto* layout = qobject_cast<QBoxLayout*>(window.centralWidget()->layout())) {
    layout->addWidget(bar_);
  }
}

void StaleTable::RunEnded(const TSatSettings& settings, bool tableReplaced) {
  if (tableReplaced) computedWith_ = settings;
  ShowMark(settings);
}

bool StaleTable::SettingsConfirmed(const TSatSettings& settings) {
  const bool changed = computedWith_ && !SameTableSettings(*computedWith_, settings);
  // A run started by the dialog would ask about the output file the user did not ask for.
  if (changed && !settings.Tisk) return true;
  ShowMark(settings);
  return false;
}

bool StaleTable::Marked() const {
  return !bar_->isHidden();
}

void StaleTable::ShowMark(const TSatSettings& settings) {
  const bool stale = computedWith_ && !SameTableSettings(*computedWith_, settings);
  if (stale) {
    barText_->setText(QCoreApplication::translate(
                          "StaleTable",
                          "Tabulka byla spočtena pro dřívější nastavení (místo %1). Pro nynější "
                          "nastavení zvolte Výpočet.")
                          .arg(computedWith_->Misto));
  }
  bar_->setVisible(stale);
}
