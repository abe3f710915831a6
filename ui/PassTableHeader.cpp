#include "ui/PassTableHeader.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "settings/SatSettings.h"
#include "ui/TableDelegate.h"
#include "ui/TitleLabel.h"

namespace {

// The header text up to each title's word, and one character more than the whole header: the
// widths that place the titles and fit the window.
const QString kUpToVychod = QStringLiteral("Satelit               datum   ");
const QString kUpToZapad = QStringLiteral("Satelit               datum   vychod azimut   ");
const QString kUpToMaxelev =
    QStringLiteral("Satelit               datum   vychod azimut   zapad  azimut ");
const QString kWholeHeader =
    QStringLiteral("Satelit               datum   vychod azimut   zapad  azimut max.elev azimut  ");

constexpr int kElevationTitle = 3;  // MaxelevL, which sorts by trideniPol 2

const QColor kMarkedColour(255, 0, 0);
const QColor kTitleColour(0, 0, 0);

void Colour(TitleLabel& title, const QColor& colour) {
  QPalette palette = title.palette();
  palette.setColor(QPalette::WindowText, colour);
  title.setPalette(palette);
}

}  // namespace

PassTableHeader::PassTableHeader(QLabel& header, const std::array<TitleLabel*, 4>& titles)
    : header_(header), titles_(titles) {}

int PassTableHeader::Width(const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(kWholeHeader);
}

void PassTableHeader::Lay(const QFont& font, int trideniSat, int trideniPol) {
  const QFontMetrics metrics(font);
  const int left = header_.x();
  const int top = header_.y();
  const int offsets[] = {0, metrics.horizontalAdvance(kUpToVychod),
                         metrics.horizontalAdvance(kUpToZapad),
                         metrics.horizontalAdvance(kUpToMaxelev)};
  const int height = std::max(TableDelegate::kRowHeight, metrics.height());
  header_.setFont(font);
  header_.setFixedHeight(height);
  for (std::size_t i = 0; i < titles_.size(); ++i) {
    TitleLabel& title = *titles_[i];
    title.move(left + offsets[i], top);
    title.setFont(font);
    Colour(title, kTitleColour);
    title.resize(metrics.horizontalAdvance(title.text()), height);
    title.raise();
  }
  marked_ = -1;
  if (trideniSat == 0) {
    Mark(0);
  } else if (trideniPol >= 0 && trideniPol <= 2) {
    Mark(1 + trideniPol);
  } else if (trideniPol == kTrideniPolHighestFirst) {
    Mark(kElevationTitle);
  }
}

bool PassTableHeader::Choose(const TitleLabel* title, std::int32_t& trideniSat,
                             std::int32_t& trideniPol) {
  const auto found = std::find(titles_.begin(), titles_.end(), title);
  if (found == titles_.end()) return false;
  const int index = int(found - titles_.begin());
  if (index == kElevationTitle && index == marked_) {
    trideniPol =
        trideniPol == kTrideniPolHighestFirst ? kElevationTitle - 1 : kTrideniPolHighestFirst;
    return true;
  }
  if (index == marked_) return false;
  for (TitleLabel* each : titles_) Colour(*each, kTitleColour);
  Mark(index);
  if (index == 0) {
    trideniSat = 0;
  } else {
    trideniSat = 1;
    trideniPol = index - 1;
  }
  return true;
}

void PassTableHeader::Mark(int index) {
  marked_ = index;
  Colour(*titles_[std::size_t(index)], kMarkedColour);
}
