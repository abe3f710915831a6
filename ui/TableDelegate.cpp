#include "ui/TableDelegate.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/TableModel.h"
#include "vypocet/PassLines.h"

QString TableDelegate::VisiblePart(const QString& line) {
  return line.left(kVisibleLength);
}

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  painter->save();
  const bool marked = index.data(TableModel::kAlarmRole).toBool();
  QBrush background = option.palette.brush(group, QPalette::Base);
  if (selected) {
    background = option.palette.brush(group, QPalette::Highlight);
  } else if (marked) {
    background = kAlarmBackground;
  }
  painter->fillRect(option.rect, background);
  // In the two pixels left of the text.
  if (marked)
    painter->fillRect(QRect(option.rect.topLeft(), QSize(2, option.rect.height())),
                      kAlarmMarkColour);
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  const QRect textRect = option.rect.adjusted(2, 0, 0, 0);
  const QString text = VisiblePart(index.data(Qt::DisplayRole).toString());
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  if (!selected && index.data(TableModel::kVisibleRole).toBool()) {
    // The rest goes where the name ends, as one string would have put it.
    const QString name = text.left(kNameLength);
    const int nameWidth = QFontMetrics(option.font).horizontalAdvance(name);
    painter->drawText(textRect.adjusted(nameWidth, 0, 0, 0), kFlags, text.mid(kNameLength));
    painter->setPen(kVisibleNameColour);
    painter->drawText(textRect, kFlags, name);
  } else {
    painter->drawText(textRect, kFlags, text);
  }
  if (option.state & QStyle::State_HasFocus) {
    painter->setPen(QPen(option.palette.color(group, QPalette::Text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize TableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // As wide as a full visible line, so a window narrower than the table can scroll to it.
  const int width = option.fontMetrics.horizontalAdvance(QString(kVisibleLength, u'0')) + 2;
  return {width, kRowHeight};
}
