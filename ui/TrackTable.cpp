#include "ui/TrackTable.h"

#include <QCoreApplication>
#include <cmath>

#include "mat/SatMat.h"

namespace {

// A number the model could not compute shows as nothing rather than as "nan".
QString Number(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  return QString::number(value, 'f', decimals);
}

}  // namespace

TrackTable::TrackTable(QObject* parent) : QAbstractTableModel(parent) {}

void TrackTable::SetSamples(std::vector<TTrackSample> samples, const TLocalZone& zone,
                            bool withDoppler) {
  beginResetModel();
  samples_ = std::move(samples);
  zone_ = zone;
  withDoppler_ = withDoppler;
  endResetModel();
}

int TrackTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(samples_.size());
}

int TrackTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrackTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole) {
    return index.column() == Sunlit ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  return Text(samples_[static_cast<std::size_t>(index.row())], index.column());
}

QString TrackTable::Text(const TTrackSample& sample, int column) const {
  switch (column) {
    case Time:
      return QString::fromLatin1(JulianToTimeText(zone_.Local(sample.julian))).trimmed();
    case Azimuth:
      return Number(RadToDeg(sample.azimuth), 1);
    case Elevation:
      return Number(RadToDeg(sample.elevation), 1);
    case Range:
      return Number(sample.rangeKm, 1);
    case RangeRate:
      return Number(sample.rangeRateKmS, 3);
    case Doppler:
      return withDoppler_ ? Number(sample.dopplerHz, 0) : QString();
    case Sunlit:
      return sample.sunlit ? QCoreApplication::translate("TrackTable", "ano")
                           : QCoreApplication::translate("TrackTable", "ne");
    default:
      return {};
  }
}

QVariant TrackTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case Time:
      return QCoreApplication::translate("TrackTable", "Čas");
    case Azimuth:
      return QCoreApplication::translate("TrackTable", "Azimut [°]");
    case Elevation:
      return QCoreApplication::translate("TrackTable", "Elevace [°]");
    case Range:
      return QCoreApplication::translate("TrackTable", "Vzdálenost [km]");
    case RangeRate:
      return QCoreApplication::translate("TrackTable", "Rychlost [km/s]");
    case Doppler:
      return QCoreApplication::translate("TrackTable", "Doppler [Hz]");
    case Sunlit:
      return QCoreApplication::translate("TrackTable", "Osvětlena");
    default:
      return {};
  }
}
