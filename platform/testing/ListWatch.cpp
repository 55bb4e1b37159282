// ListWatch: connects to the combo box's model signals and counts them.
#include "platform/testing/ListWatch.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QMetaObject>
#include <vector>

#include "platform/testing/DriverSupport.h"

namespace platform::testing {

// Counts what a combo box's list model reports by connecting one counting lambda to four of its
// signals. Each signal adds one however many rows it covers, so three rows inserted in one go
// count 1. A window without a combo box widget gets no connections and its count stays 0.
struct ListWatch::Counts {
  int modelChanges = 0;
  std::vector<QMetaObject::Connection> connections;
};

ListWatch::ListWatch(const CWnd& combo) : m_counts(std::make_unique<Counts>()) {
  auto* box = qobject_cast<QComboBox*>(detail::WidgetOf(combo));
  if (box == nullptr) return;
  Counts* counts = m_counts.get();
  const auto change = [counts] { ++counts->modelChanges; };
  QAbstractItemModel* model = box->model();
  counts->connections = {
      QObject::connect(model, &QAbstractItemModel::rowsInserted, change),
      QObject::connect(model, &QAbstractItemModel::rowsRemoved, change),
      QObject::connect(model, &QAbstractItemModel::dataChanged, change),
      QObject::connect(model, &QAbstractItemModel::modelReset, change),
  };
}

ListWatch::~ListWatch() {
  // The lambda holds a bare pointer to the counts, so the connections must go before they are
  // freed.
  for (const QMetaObject::Connection& connection : m_counts->connections) QObject::disconnect(connection);
}

int ListWatch::ModelChanges() const { return m_counts->modelChanges; }

}  // namespace platform::testing
