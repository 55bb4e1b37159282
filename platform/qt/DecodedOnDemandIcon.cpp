// The icon engine behind DecodedOnDemandIcon: sizes read from the PNG headers, pixels decoded per request.
#include "platform/qt/DecodedOnDemandIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace platform {
namespace {

// Adds sizes to an icon while holding their images only as PNG bytes. DecodedOnDemandIcon reads
// each image's size once and hands the usable ones to an engine that wraps the original icon. Best
// then decides per request: null leaves it to the original icon, otherwise the chosen PNG is
// decoded afresh and shrunk if it is too large. The bytes are viewed and not copied, so they must
// outlive the icon and its clones.
struct PngImage {
  std::string_view bytes;
  QSize size;
};

// The reader keeps a pointer to the buffer, and the buffer one to the data; the caller owns both
// and must keep them alive while it uses the reader.
QImageReader ReaderOf(std::string_view bytes, QBuffer& buffer, QByteArray& data) {
  data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  buffer.setBuffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "PNG");
}

QSize PngSize(std::string_view bytes) {
  QByteArray data;
  QBuffer buffer;
  return ReaderOf(bytes, buffer, data).size();
}

QPixmap DecodePng(std::string_view bytes) {
  QByteArray data;
  QBuffer buffer;
  return QPixmap::fromImage(ReaderOf(bytes, buffer, data).read());
}

class DecodedOnDemandEngine : public QIconEngine {
 public:
  DecodedOnDemandEngine(QIcon own, std::vector<PngImage> images) : m_own(std::move(own)), m_images(std::move(images)) {}

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes = m_own.availableSizes(mode, state);
    for (const PngImage& image : m_images) sizes.append(image.size);
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Shrinks to fit but never enlarges: for a 256x256 image, a request of 300x200 gives 200x200
    // and one of 512x512 gives 256x256.
    if (const PngImage* image = Best(size)) return image->size.scaled(size, Qt::KeepAspectRatio).boundedTo(image->size);
    return m_own.actualSize(size, mode, state);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Modes other than Normal, such as Disabled, go to the original icon whatever the size.
    const PngImage* image = mode == QIcon::Normal ? Best(size) : nullptr;
    if (image == nullptr) return m_own.pixmap(size, mode, state);
    QPixmap pixmap = DecodePng(image->bytes);
    if (pixmap.width() > size.width() || pixmap.height() > size.height()) {
      pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QIconEngine* clone() const override { return new DecodedOnDemandEngine(m_own, m_images); }

  QString key() const override { return QStringLiteral("velmora-decoded-on-demand"); }

 private:
  // The build's image for a request larger than every image of the icon file: the smallest that covers it, else
  // the largest. Requests the icon file covers are its own.
  const PngImage* Best(const QSize& size) const {
    for (const QSize& own : m_own.availableSizes()) {
      if (own.width() >= size.width() && own.height() >= size.height()) return nullptr;
    }
    const PngImage* best = nullptr;
    for (const PngImage& image : m_images) {
      const bool covers = image.size.width() >= size.width() && image.size.height() >= size.height();
      const bool bestCovers =
          best != nullptr && best->size.width() >= size.width() && best->size.height() >= size.height();
      // With images of 256 and 512 and none of the icon's own large enough, a request for 100
      // picks 256, for 300 picks 512, and for 1024 falls back to 512. Only widths rank the
      // candidates; on a tie the earlier image stays.
      if (best == nullptr || (covers && (!bestCovers || image.size.width() < best->size.width())) ||
          (!covers && !bestCovers && image.size.width() > best->size.width())) {
        best = &image;
      }
    }
    return best;
  }

  QIcon m_own;
  std::vector<PngImage> m_images;
};

}  // namespace

QIcon DecodedOnDemandIcon(const QIcon& own, const std::vector<std::string_view>& pngImages) {
  std::vector<PngImage> images;
  const QList<QSize> ownSizes = own.availableSizes();
  for (const std::string_view png : pngImages) {
    // Bytes that cannot be read as a PNG give an invalid size and are left out below.
    const QSize size = PngSize(png);
    // An image of a size the icon file has is not used: the file's own stays.
    if (size.isValid() && !ownSizes.contains(size)) images.push_back({png, size});
  }
  if (images.empty()) return own;
  // The QIcon takes ownership of the engine.
  return QIcon(new DecodedOnDemandEngine(own, std::move(images)));
}

}  // namespace platform
