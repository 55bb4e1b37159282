// The plugin through which Qt's Wayland client makes the layer's title bars, under the key "velmora".
#include "platform/qt/wayland/TitleBarDecoration.h"

namespace platform {

class TitleBarDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4" FILE
                        "TitleBarDecoration.json")

 public:
  QtWaylandClient::QWaylandAbstractDecoration* create(const QString&, const QStringList&) override {
    return new TitleBarDecoration();
  }
};

}  // namespace platform

#include "TitleBarDecorationPlugin.moc"
