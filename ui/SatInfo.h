// The about box: the logo on its dark orange-brown panel, the version, the licence,
// where the help is, and "O. K."; shown for three seconds at start and by
// "Informace o programu".
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <memory>

namespace Ui {
class TSatInfoF;
}

class TSatInfoF final : public QDialog {
  Q_OBJECT

 public:
  // The panel's colour, which the logo's background takes as well.
  static inline const QColor kPanelColour{152, 78, 6};

  explicit TSatInfoF(QWidget* parent = nullptr);
  ~TSatInfoF() override;

  // The logo as drawn, 221 x 32 pixels, before its background is recoloured.
  static QImage DrawLogo();
  // Every pixel of exactly the top-left pixel's colour takes colour instead.
  static void ReplaceCornerColour(QImage& image, const QColor& colour);

  const QImage& Logo() const { return logo_; }

 private:
  void FormCreate();

  std::unique_ptr<Ui::TSatInfoF> ui_;
  QImage logo_;
};
