#pragma once

class QWidget;

// Keeps the top-level `window` within the available geometry of its screen: moved inside
// it, and no larger than it. The window's size limits are lowered where they would not let
// it fit.
void fitToAvailableScreen(QWidget *window);

// Takes the top-level `window` out of the maximised state. A window that has no size of its
// own yet (it started maximised) gets three quarters of the available area, centred: restored
// at the full size, a window manager would take it for maximised still.
void showRestored(QWidget *window);
