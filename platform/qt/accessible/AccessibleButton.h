// Accessible interface of the layer's push buttons, check boxes and radio buttons.
#pragma once

class QAbstractButton;
class QAccessibleInterface;

namespace platform {

QAccessibleInterface* CreateAccessibleButton(QAbstractButton* button);

}  // namespace platform
