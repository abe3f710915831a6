// The world map: the land with day and night, the observer's place, the point under every
// satellite now (their names when asked for), the subsolar point, and for the highlighted
// satellite its footprint and its ground track one revolution back and two ahead. The
// satellites lie underneath, a catalogue's small and translucent; the highlighted one, its
// footprint and track, and the observer are drawn over them, names and marks on a dark edge.
//
// The points under 10,000 satellites take some 10 ms to compute, so ShowAt computes them on
// the window's thread; the background with day and night is redrawn only when the terminator
// has moved by a pixel.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <vector>

#include "map/GeoPoint.h"
#include "map/GroundPoints.h"
#include "map/MapProjection.h"
#include "orbit/SatModel.h"
#include "ui/MapLand.h"

struct MapSatellite {
  QString name;
  TSatModel model;
};

class WorldMap final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHitPixels = 6;  // how near a click must be to a satellite's dot
  static constexpr int kTrackPointsPerRev = 240;
  static constexpr int kFootprintPoints = 120;

  explicit WorldMap(MapLand land, QWidget* parent = nullptr);

  // horizonAngle in radians: the footprint's edge.
  void SetObserver(const GeoPoint& place, double horizonAngle);
  // Their points wait for the next ShowAt.
  void SetSatellites(std::vector<MapSatellite> satellites);
  void SetCentreLongitude(double radians);
  void SetShowNames(bool show);
  // -1 for none.
  void SetHighlighted(int index);

  // Moves everything to the instant (Julian date, UT).
  void ShowAt(double julian);

  MapProjection Projection() const;
  const std::vector<MapSatellite>& Satellites() const { return satellites_; }
  const std::vector<SubSatellite>& Points() const { return points_; }
  const GeoPoint& Subsolar() const { return subsolar_; }
  const GeoPoint& Observer() const { return observer_; }
  int Highlighted() const { return highlighted_; }
  bool ShowsNames() const { return showNames_; }
  bool HasImages() const { return land_.HasImages(); }
  // The satellite whose dot is nearest the pixel, within kHitPixels; -1 for none.
  int SatelliteAt(const QPointF& pixel) const;

  // What the map draws besides the land, in its colours, for tests to look for.
  static constexpr QRgb kObserverColour = qRgb(255, 40, 40);
  static constexpr QRgb kSatelliteColour = qRgb(255, 220, 0);
  static constexpr QRgb kHighlightColour = qRgb(0, 255, 120);
  static constexpr QRgb kSunColour = qRgb(255, 160, 0);

 signals:
  void SatelliteClicked(int index);
  void SatelliteActivated(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void UpdateHighlight();
  // The dots of the satellites not highlighted.
  void DrawCrowd(QPainter& painter, const MapProjection& map) const;
  // The satellites' names beside their dots, none over another.
  void DrawNames(QPainter& painter, const MapProjection& map) const;
  const QImage& Background(const MapProjection& map);

  MapLand land_;
  GeoPoint observer_;
  double horizonAngle_ = 0;
  std::vector<MapSatellite> satellites_;
  std::vector<SubSatellite> points_;
  double centre_ = 0;
  bool showNames_ = false;
  int highlighted_ = -1;
  double julian_ = 0;
  GeoPoint subsolar_;
  std::vector<GeoPoint> track_;      // of the highlighted satellite
  std::vector<GeoPoint> footprint_;  // of the highlighted satellite
  QImage background_;
  QString backgroundKey_;  // size, centre and subsolar pixel it was drawn for
};
