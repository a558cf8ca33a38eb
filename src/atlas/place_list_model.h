// The places offered while an address is typed: a list model for a
// completer, refilled from a PlaceFinder each time the text changes.
#pragma once

#include <QAbstractListModel>
#include <QList>

#include "atlas/atlas_place.h"

namespace orvano::atlas {

class PlaceListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  // How many places the list offers at most.
  static constexpr int kMaxPlaces = 12;

  explicit PlaceListModel(const PlaceFinder& finder, QObject* parent = nullptr);

  // Replaces the list by the places matching the typed text, best first.
  void SetTyped(const QString& typed);

  // The place of a row; rows outside the list give nothing.
  const AtlasPlace* PlaceAt(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Display and edit roles give "City, State, Country".
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const PlaceFinder& finder_;
  QList<AtlasPlace> places_;
};

}  // namespace orvano::atlas
