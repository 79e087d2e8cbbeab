#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace touchtool {

// Gives top-level `window` its `preferred` size where `available` (a screen's free area)
// holds it, else as much as it holds, centred in it, so that no control starts off screen.
void fitWindowToScreen(QWidget *window, const QRect &available, const QSize &preferred);

} // namespace touchtool
