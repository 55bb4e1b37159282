// Points Qt's Wayland client at the layer's title-bar plugin, in the program's own plugin folder.
#include "platform/qt/WaylandTitleBars.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

namespace platform {

void UseLayerTitleBars(const QGuiApplication& application) {
  if (!application.platformName().startsWith(QLatin1String("wayland"))) return;
  // The plugin declares Qt's private classes as the Qt it was built with has them.
  if (qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") || qstrcmp(qVersion(), QT_VERSION_STR) != 0) return;
  const QString plugins = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELMORA_PLUGIN_DIR));
  if (!QDir(plugins).exists(QStringLiteral("wayland-decoration-client"))) return;
  QCoreApplication::addLibraryPath(plugins);
  // Read when a window gets its decoration; without the plugin Qt falls back to its own.
  qputenv("QT_WAYLAND_DECORATION", "velmora");
}

}  // namespace platform
