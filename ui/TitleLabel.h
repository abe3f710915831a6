// A column title over the table's header line: a label that reports a click
// (press and release over it), as the header titles choose the sort order.
#pragma once

#include <QLabel>

class TitleLabel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};
