// The sky over the observer as a polar plot: the zenith in the centre, the horizon on the
// outer circle, rings at 30 and 60 degrees of elevation, north up and east to the right,
// as on a map laid on the ground. On it one pass: its track from rise to set, drawn
// thick where the satellite is sunlit and thin and dashed in the Earth's shadow, a dot
// every whole minute, the rise, culmination and set marked, and the satellite's place now.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"
#include "vypocet/PassTrack.h"

class SkyPlot final : public QWidget {
  Q_OBJECT

 public:
  static constexpr QColor kSunlitColour{230, 150, 0};
  static constexpr QColor kShadowColour{60, 70, 120};
  static constexpr QColor kRiseColour{0, 150, 0};
  static constexpr QColor kCulminationColour{0, 90, 220};
  static constexpr QColor kSetColour{200, 0, 0};
  static constexpr QColor kNowColour{200, 0, 200};
  static constexpr int kMarkRadius = 5;  // pixels, rise, culmination and set
  static constexpr int kNowRadius = 6;   // pixels

  explicit SkyPlot(QWidget* parent = nullptr);

  // Where a direction (radians) lands when the horizon circle is the largest circle that
  // fits in rect, centred: the distance from the centre grows evenly with the zenith
  // distance. Directions below the horizon land outside the circle.
  static QPointF Project(double azimuth, double elevation, const QRectF& rect);

  // The square the horizon circle is inscribed in: the widget less a margin for the
  // letters of the cardinal directions.
  QRectF SkyRect() const;

  // track: the pass from rise to set, densely enough for a smooth line; minuteMarks:
  // the samples at whole minutes. Rise and set are marked on horizonAngle (radians),
  // where the search found them; zone: gives the local times shown.
  void SetPass(const TPassRecord& record, double horizonAngle, const TLocalZone& zone,
               std::vector<TTrackSample> track, std::vector<TTrackSample> minuteMarks);
  // The satellite's place now; nothing hides it.
  void SetNow(const std::optional<TTrackSample>& now);
  const std::optional<TTrackSample>& Now() const { return now_; }

  QSize sizeHint() const override { return {360, 360}; }
  QSize minimumSizeHint() const override { return {200, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawSky(QPainter& painter, const QRectF& sky) const;
  void DrawTrack(QPainter& painter, const QRectF& sky) const;
  void DrawMarks(QPainter& painter, const QRectF& sky) const;

  TPassRecord record_;
  double horizonAngle_ = 0;
  TLocalZone zone_;
  std::vector<TTrackSample> track_;
  std::vector<TTrackSample> minuteMarks_;
  std::optional<TTrackSample> now_;
};
