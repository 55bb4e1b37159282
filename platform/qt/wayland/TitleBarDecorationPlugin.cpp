// The plugin's one factory: every key it is asked for makes the layer's title bar.
#include "platform/qt/wayland/TitleBarDecorationPlugin.h"

#include "platform/qt/wayland/TitleBarDecoration.h"

namespace platform {

QtWaylandClient::QWaylandAbstractDecoration* TitleBarDecorationPlugin::create(const QString&, const QStringList&) {
  return new TitleBarDecoration();
}

}  // namespace platform
