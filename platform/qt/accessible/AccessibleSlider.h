// Accessible interface of the layer's trackbars.
#pragma once

class QAccessibleInterface;
class QSlider;

namespace platform {

QAccessibleInterface* CreateAccessibleSlider(QSlider* slider);

}  // namespace platform
