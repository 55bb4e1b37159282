// Accessible interface of the layer's statics that show a caption or an icon.
#pragma once

class QAccessibleInterface;
class QLabel;

namespace platform {

QAccessibleInterface* CreateAccessibleStatic(QLabel* label);

}  // namespace platform
