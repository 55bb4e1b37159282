// The plugin through which Qt's Wayland client makes the layer's title bars, under the key "velmora".
#pragma once

#include "platform/qt/wayland/WaylandClientClasses.h"

namespace platform {

// Declared apart from its definition so that the build's check of the plugin against Qt's classes compiles it
// without moc (platform/CMakeLists.txt).
class TitleBarDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4" FILE
                        "TitleBarDecoration.json")

 public:
  QtWaylandClient::QWaylandAbstractDecoration* create(const QString& key, const QStringList& parameters) override;
};

}  // namespace platform
