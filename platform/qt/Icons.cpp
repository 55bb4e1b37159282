// Loads icon resources from the embedded .ico files and the larger images the build adds, once per number.
#include "platform/qt/Icons.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/IcoDecoder.h"
#include "platform/qt/Window.h"
#include "platform/rc/EmbeddedResources.h"

namespace platform {
namespace {

std::map<UINT, std::unique_ptr<HICON__>>& IconCache() {
  static std::map<UINT, std::unique_ptr<HICON__>> cache;
  return cache;
}

// Pixmaps must go before the application object does.
void ClearIconCache() { IconCache().clear(); }

QIcon ReadIcon(std::string_view bytes) {
  if (const std::vector<QImage> images = DecodeIco(bytes); !images.empty()) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
  }
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QIcon icon;
  for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

HICON LoadIconResource(UINT id) {
  auto& cache = IconCache();
  if (auto found = cache.find(id); found != cache.end()) return found->second.get();

  const auto& icons = Resources().iconFiles;
  const auto entry = icons.find(static_cast<int>(id));
  if (entry == icons.end()) return nullptr;
  const std::optional<std::string_view> bytes = EmbeddedFile(entry->second);
  if (!bytes) return nullptr;
  QIcon icon = ReadIcon(*bytes);
  if (icon.isNull()) return nullptr;

  if (cache.empty()) qAddPostRoutine(ClearIconCache);
  auto& slot = cache[id];
  slot = std::make_unique<HICON__>();
  slot->own = std::move(icon);
  slot->addedImages = IconImages(static_cast<int>(id));
  return slot.get();
}

// The build's images fill in the sizes the icon file lacks; the icon file's own images stay as they are.
const QIcon& WholeIcon(HICON__& icon) {
  if (icon.whole) return *icon.whole;
  QIcon whole = icon.own;
  const QList<QSize> own = icon.own.availableSizes();
  for (const std::string_view png : icon.addedImages) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG");
    // Moved, so that the pixmap takes the decoded pixels over instead of copying them.
    if (!image.isNull() && !own.contains(image.size())) whole.addPixmap(QPixmap::fromImage(std::move(image)));
  }
  return icon.whole.emplace(std::move(whole));
}

void ApplyWindowIcons(HWND__& dialog) {
  QIcon icon;
  // The same icon is often set as both; its images are taken once.
  for (HICON source : {dialog.bigIcon, dialog.smallIcon != dialog.bigIcon ? dialog.smallIcon : nullptr}) {
    if (source == nullptr) continue;
    const QIcon& images = dialog.painted ? WholeIcon(*source) : source->own;
    for (const QSize& size : images.availableSizes()) icon.addPixmap(images.pixmap(size));
  }
  dialog.widget->setWindowIcon(icon);
}

}  // namespace platform
