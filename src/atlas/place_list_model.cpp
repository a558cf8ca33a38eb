#include "atlas/place_list_model.h"

namespace orvano::atlas {

PlaceListModel::PlaceListModel(const PlaceFinder& finder, QObject* parent)
    : QAbstractListModel(parent), finder_(finder) {}

void PlaceListModel::SetTyped(const QString& typed) {
  beginResetModel();
  places_ = finder_.Find(typed, kMaxPlaces);
  endResetModel();
}

const AtlasPlace* PlaceListModel::PlaceAt(int row) const {
  if (row < 0 || row >= places_.size()) return nullptr;
  return &places_[row];
}

int PlaceListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(places_.size());
}

QVariant PlaceListModel::data(const QModelIndex& index, int role) const {
  const AtlasPlace* place = index.parent().isValid() ? nullptr : PlaceAt(index.row());
  if (place == nullptr || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return place->Label();
}

}  // namespace orvano::atlas
