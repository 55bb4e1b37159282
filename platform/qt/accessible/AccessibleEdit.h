// Accessible interface of the layer's edits.
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace platform {

QAccessibleInterface* CreateAccessibleEdit(QLineEdit* edit);

}  // namespace platform
