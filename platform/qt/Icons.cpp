// Loads icon resources from the embedded .ico files and the larger images the build adds, once per number.
#include "platform/qt/Icons.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageReader>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/DecodedOnDemandIcon.h"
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
  return icon.whole.emplace(DecodedOnDemandIcon(icon.own, icon.addedImages));
}

void ApplyWindowIcons(HWND__& dialog) {
  const auto images = [&dialog](HICON source) -> const QIcon& {
    return dialog.Dialog().painted ? WholeIcon(*source) : source->own;
  };
  // The same icon is often set as both; the window then gets it as it is, and its large images are decoded only
  // while the window system takes them.
  if (dialog.Dialog().smallIcon == nullptr || dialog.Dialog().smallIcon == dialog.Dialog().bigIcon || dialog.Dialog().bigIcon == nullptr) {
    HICON source = dialog.Dialog().bigIcon != nullptr ? dialog.Dialog().bigIcon : dialog.Dialog().smallIcon;
    dialog.widget->setWindowIcon(source != nullptr ? images(source) : QIcon());
    return;
  }
  QIcon icon;
  for (HICON source : {dialog.Dialog().bigIcon, dialog.Dialog().smallIcon}) {
    for (const QSize& size : images(source).availableSizes()) icon.addPixmap(images(source).pixmap(size));
  }
  dialog.widget->setWindowIcon(icon);
}

}  // namespace platform
