// Draws one line of the pass table: the item's background, then characters 1 to 76
// of its line in the view's font, two pixels in from the left. The hidden sort keys
// from column 77 on are never drawn.
#pragma once

#include <QStyledItemDelegate>

class TableDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;  // fixed item height, pixels, whatever the font

  using QStyledItemDelegate::QStyledItemDelegate;

  // The part of a line that is drawn.
  static QString VisiblePart(const QString& line);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
