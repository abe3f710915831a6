// The rise-announcement window: three lines of text and "O. K.", shown without
// being modal; "O. K." only hides it, so the next announcement shows it again.
#pragma once

#include <QDialog>
#include <QLabel>
#include <memory>

namespace Ui {
class TSatVyslaf;
}

class TSatVyslaf final : public QDialog {
  Q_OBJECT

 public:
  explicit TSatVyslaf(QWidget* parent = nullptr);
  ~TSatVyslaf() override;

  QLabel* Radek1() const;
  QLabel* Radek2() const;
  QLabel* Radek3() const;

 private:
  void Button1Click();

  std::unique_ptr<Ui::TSatVyslaf> ui_;
};
