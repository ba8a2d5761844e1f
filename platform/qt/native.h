// The Qt widget behind a window of the layer, for the Qt side and for tests that click
// and type into the real window.
#pragma once

#include <QWidget>

#include "platform/types.h"

namespace cyclonym {

// The widget that shows the window or control, or nullptr when it has none.
QWidget* WidgetOf(HWND window);

}  // namespace cyclonym
