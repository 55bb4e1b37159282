// The dialogs' style: plain drop-down lists, and combo boxes and trackbars drawn from a cache of their looks.
#include "platform/qt/DialogStyle.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>

namespace platform {
namespace {

// Every widget holds a palette of its own (its cache key differs), though most hold the same colours.
size_t PaletteKey(const QPalette& palette) {
  size_t key = 0;
  for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const QBrush& brush = palette.brush(group, static_cast<QPalette::ColorRole>(role));
      key = qHashMulti(key, brush.color().rgba(), static_cast<int>(brush.style()));
    }
  }
  return key;
}

// What a combo box's frame and arrow, or a trackbar's groove and handle, look like: everything the
// style draws them from. Texts are not part of it: a combo's text is drawn apart, after the frame.
QString LookKey(QStyle::ComplexControl control, const QStyleOptionComplex& option, qreal pixelRatio) {
  QString key = QStringLiteral("velmora-%1-%2x%3-%4-%5-%6-%7-%8-%9")
                    .arg(static_cast<int>(control))
                    .arg(option.rect.width())
                    .arg(option.rect.height())
                    .arg(static_cast<uint>(option.state))
                    .arg(static_cast<uint>(option.subControls))
                    .arg(static_cast<uint>(option.activeSubControls))
                    .arg(PaletteKey(option.palette))
                    .arg(static_cast<int>(option.direction))
                    .arg(pixelRatio);
  if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(&option)) {
    key += QStringLiteral("-%1-%2").arg(combo->editable).arg(combo->frame);
  } else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option)) {
    key += QStringLiteral("-%1-%2-%3-%4-%5-%6-%7")
               .arg(slider->minimum)
               .arg(slider->maximum)
               .arg(slider->sliderPosition)
               .arg(static_cast<int>(slider->orientation))
               .arg(static_cast<int>(slider->tickPosition))
               .arg(slider->tickInterval)
               .arg(slider->upsideDown);
  }
  return key;
}

class DialogStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // The dropped part is a plain list with a scroll bar below the field, not a menu over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    // A dialog with many rows shows dozens of combo boxes and trackbars in a handful of looks; the desktop
    // style draws each with antialiased curves, which made up most of a first paint's work.
    const bool cached = control == CC_ComboBox || control == CC_Slider;
    if (!cached || option == nullptr || painter == nullptr || option->rect.isEmpty()) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const qreal pixelRatio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = LookKey(control, *option, pixelRatio);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
      look = QPixmap(option->rect.size() * pixelRatio);
      look.setDevicePixelRatio(pixelRatio);
      look.fill(Qt::transparent);
      QPainter lookPainter(&look);
      DrawAtOrigin(control, *option, &lookPainter, widget);
      lookPainter.end();
      QPixmapCache::insert(key, look);
    }
    painter->drawPixmap(option->rect.topLeft(), look);
  }

 private:
  // Draws the control as the desktop style does, with its place moved to the origin (of a pixmap).
  void DrawAtOrigin(ComplexControl control, const QStyleOptionComplex& option, QPainter* painter,
                    const QWidget* widget) const {
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(&option)) {
      QStyleOptionComboBox copy(*combo);
      copy.rect.moveTopLeft(QPoint(0, 0));
      QProxyStyle::drawComplexControl(control, &copy, painter, widget);
    } else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option)) {
      QStyleOptionSlider copy(*slider);
      copy.rect.moveTopLeft(QPoint(0, 0));
      QProxyStyle::drawComplexControl(control, &copy, painter, widget);
    } else {
      QStyleOptionComplex copy(option);
      copy.rect.moveTopLeft(QPoint(0, 0));
      QProxyStyle::drawComplexControl(control, &copy, painter, widget);
    }
  }
};

}  // namespace

QStyle* CreateDialogStyle() { return new DialogStyle; }

}  // namespace platform
