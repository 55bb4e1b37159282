// The classes of Qt's Wayland client library that a window-decoration plugin derives from and calls: Qt's private
// headers where the build has them, else declared here as Qt 6.4.2 declares them (Debian 12 ships no package of
// those headers). The declared virtual functions stand in the library's order, which calls them by place; only what
// the layer's decoration uses is declared, and the build uses them on no other Qt.
#pragma once

#if VELMORA_QT_PRIVATE_HEADERS

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>

#else

#include <QEventPoint>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

class QCursor;
class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;

// Never made nor derived from here: only called through.
class QWaylandWindow {
 public:
  QWaylandWindow() = delete;
  void setMouseCursor(QWaylandInputDevice* device, const QCursor& cursor);
  void restoreMouseCursor(QWaylandInputDevice* device);
};

class QWaylandAbstractDecoration : public QObject {
  Q_OBJECT

 public:
  enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

  QWaylandAbstractDecoration();
  ~QWaylandAbstractDecoration() override;

  QWaylandWindow* waylandWindow() const;
  QWindow* window() const;
  void update();

  virtual QMargins margins(MarginsType marginsType = Full) const = 0;
  virtual bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) = 0;
  virtual bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local, const QPointF& global,
                           QEventPoint::State state, Qt::KeyboardModifiers modifiers) = 0;

 protected:
  virtual void paint(QPaintDevice* device) = 0;

  void setMouseButtons(Qt::MouseButtons buttons);
  void startResize(QWaylandInputDevice* inputDevice, Qt::Edges edges, Qt::MouseButtons buttons);
  void startMove(QWaylandInputDevice* inputDevice, Qt::MouseButtons buttons);
  void showWindowMenu(QWaylandInputDevice* inputDevice);
  bool isLeftClicked(Qt::MouseButtons newMouseButtonState);
  bool isRightClicked(Qt::MouseButtons newMouseButtonState);
  bool isLeftReleased(Qt::MouseButtons newMouseButtonState);
};

class QWaylandDecorationPlugin : public QObject {
  Q_OBJECT

 public:
  explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
  ~QWaylandDecorationPlugin() override;

  virtual QWaylandAbstractDecoration* create(const QString& key, const QStringList& paramList) = 0;
};

}  // namespace QtWaylandClient

#endif
