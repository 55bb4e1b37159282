// Accessible interface of the layer's trackbars: a slider whose value, range and step assistive technology reads.
#include "platform/qt/accessible/AccessibleSlider.h"

#include <QSlider>

#include "platform/qt/accessible/AccessibleTree.h"

namespace platform {
namespace {

// The value, range and step are read from the QSlider at each call, so nothing here can go stale.
// Qt finds the numeric half of the object through interface_cast, and a value set by assistive
// technology goes to QSlider::setValue, which clamps it to the slider's range.
class AccessibleSlider : public AccessibleControl, public QAccessibleValueInterface {
 public:
  explicit AccessibleSlider(QSlider* slider) : AccessibleControl(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast must come before the conversion to void*: the value interface is the second base,
    // so its address differs from the object's own.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleControl::interface_cast(type);
  }

  QVariant currentValue() const override { return Slider()->value(); }
  void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }

 private:
  QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateAccessibleSlider(QSlider* slider) { return new AccessibleSlider(slider); }

}  // namespace platform
