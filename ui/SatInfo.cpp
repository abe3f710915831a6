#include "ui/SatInfo.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include "ui_SatInfo.h"

TSatInfoF::TSatInfoF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TSatInfoF>()) {
  ui_->setupUi(this);
  setFixedSize(357, 239);
  // Arial at 19 pixels; the design gives the size in points, so set the pixels here.
  for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3}) {
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
  }
  QFont buttonFont = ui_->Button1->font();
  buttonFont.setPixelSize(13);
  ui_->Button1->setFont(buttonFont);

  ui_->Label1->setText(QCoreApplication::translate("SatInfo", "Kolvex %1 pro Linux")
                           .arg(QStringLiteral(KOLVEX_VERSION)));
  ui_->Label2->setText(QCoreApplication::translate("SatInfo", "Licence: MIT"));
  ui_->Label3->setText(QCoreApplication::translate("SatInfo", "Nápověda → Obsah nápovědy"));
  connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);

  FormCreate();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

TSatInfoF::~TSatInfoF() = default;

void TSatInfoF::FormCreate() {
  QPalette palette = ui_->Panel1->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  ui_->Panel1->setPalette(palette);

  logo_ = DrawLogo();
  ReplaceCornerColour(logo_, kPanelColour);
  ui_->LogoI->setPixmap(QPixmap::fromImage(logo_));
  ui_->LogoI->setFixedSize(logo_.size());
}

QImage TSatInfoF::DrawLogo() {
  QImage image(221, 32, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Drawn without smoothing: a blended edge would keep a white fringe when the
  // background takes the panel's colour.
  QPainter painter(&image);

  // An orbit around a small planet on the left, the name beside it.
  const QColor gold(246, 206, 112);
  painter.setPen(QPen(gold, 1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(4, 9, 40, 14));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(236, 236, 228));
  painter.drawEllipse(QRectF(16, 8, 16, 16));
  painter.setBrush(gold);
  painter.drawEllipse(QRectF(38, 9, 5, 5));

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(24);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(QColor(252, 244, 226));
  painter.drawText(QRect(56, 0, 165, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("KOLVEX"));
  return image;
}

void TSatInfoF::ReplaceCornerColour(QImage& image, const QColor& colour) {
  if (image.isNull()) return;
  const QRgb corner = image.pixel(0, 0);
  const QRgb replacement = colour.rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == corner) image.setPixel(x, y, replacement);
    }
  }
}
