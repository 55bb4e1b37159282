// Points Qt's Wayland client at the layer's title-bar plugin, in the program's own plugin folder.
#include "platform/qt/WaylandTitleBars.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "platform/qt/FixedSizeUnmaximized.h"

namespace platform {

void UseLayerTitleBars(QGuiApplication& application) {
  if (!application.platformName().startsWith(QLatin1String("wayland"))) return;
  const QByteArray chosen = qgetenv("QT_WAYLAND_DECORATION");
  if (!chosen.isEmpty()) {
    if (chosen != "velmora") KeepFixedSizeWindowsUnmaximized(application);
    return;
  }
  const QString plugins = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELMORA_PLUGIN_DIR));
  const bool installed = QDir(plugins).exists(QStringLiteral("wayland-decoration-client"));
  // The plugin is built on Qt's private classes as the Qt it was built with has them.
  if (!VELMORA_TITLE_BAR_PLUGIN || !installed || qstrcmp(qVersion(), QT_VERSION_STR) != 0) {
    const QByteArray why =
        !VELMORA_TITLE_BAR_PLUGIN ? QByteArray("it has no title-bar plugin for Qt " QT_VERSION_STR)
        : installed ? QByteArray("its title-bar plugin is built for Qt " QT_VERSION_STR ", this is Qt ") + qVersion()
                    : QByteArray("its title-bar plugin is not installed");
    std::fprintf(stderr, "%s: the desktop's title bars fall back to Qt's own: %s\n",
                 qPrintable(QCoreApplication::applicationName()), why.constData());
    KeepFixedSizeWindowsUnmaximized(application);
    return;
  }
  QCoreApplication::addLibraryPath(plugins);
  // Read when a window gets its decoration; without the plugin Qt falls back to its own.
  qputenv("QT_WAYLAND_DECORATION", "velmora");
}

}  // namespace platform
