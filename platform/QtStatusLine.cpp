#include "platform/QtStatusLine.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>

#include "platform/PrintableText.h"

namespace platform {

QString ElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                        ShownText(), foregroundRole());
}

QtStatusLine::QtStatusLine(QStatusBar& bar, const QList<int>& widths) {
  for (qsizetype i = 0; i < widths.size(); ++i) {
    auto* panel = new ElidedLabel(&bar);
    panel->setObjectName(QStringLiteral("StLinePanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    // The least width keeps the bar from shrinking to the text; the text widens it where it can.
    panel->setMinimumWidth(widths[i]);
    bar.addWidget(panel, i + 1 == widths.size() ? 1 : 0);
    panels_.append(panel);
  }
}

void QtStatusLine::SetPanelText(int panel, const QString& text) {
  ElidedLabel* label = Panel(panel);
  if (!label) return;
  label->setText(PrintableText(text));
  label->setToolTip(label->text());
}

QString QtStatusLine::PanelText(int panel) const {
  const QLabel* label = Panel(panel);
  return label ? label->text() : QString();
}

ElidedLabel* QtStatusLine::Panel(int panel) const {
  if (panel < 0 || panel >= panels_.size()) return nullptr;
  return panels_[panel];
}

}  // namespace platform
