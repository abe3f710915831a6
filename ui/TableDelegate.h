// Draws one line of the pass table: the item's background, then characters 1 to 76
// of its line in the view's font, two pixels in from the left. The hidden sort keys
// from column 77 on are never drawn. The name of a pass an observer can see is drawn
// in kVisibleNameColour; the text stays the same. A pass marked for an alarm is drawn on
// kAlarmBackground, with a bar of kAlarmMarkColour in the margin that shows when selected too.
#pragma once

#include <QStyledItemDelegate>

class TableDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;   // fixed item height, pixels, whatever the font
  static constexpr int kNameLength = 20;  // columns 1..20 name the satellite
  static constexpr QColor kVisibleNameColour{0, 128, 0};
  static constexpr QColor kAlarmBackground{255, 228, 190};
  static constexpr QColor kAlarmMarkColour{224, 112, 0};

  using QStyledItemDelegate::QStyledItemDelegate;

  // The part of a line that is drawn.
  static QString VisiblePart(const QString& line);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
