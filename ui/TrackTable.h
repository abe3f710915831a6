// The pass window's table: one row per sample of the track, with the local time, the
// look angles, range, range rate, the Doppler shift of the downlink and whether the
// satellite is sunlit.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "vypocet/LocalZone.h"
#include "vypocet/PassTrack.h"

class TrackTable final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Time, Azimuth, Elevation, Range, RangeRate, Doppler, Sunlit, ColumnCount };

  explicit TrackTable(QObject* parent = nullptr);

  // zone: gives the local times. withDoppler: a downlink frequency was given, so the Doppler
  // column has numbers.
  void SetSamples(std::vector<TTrackSample> samples, const TLocalZone& zone, bool withDoppler);
  const std::vector<TTrackSample>& Samples() const { return samples_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Text(const TTrackSample& sample, int column) const;

  std::vector<TTrackSample> samples_;
  TLocalZone zone_;
  bool withDoppler_ = false;
};
