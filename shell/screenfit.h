#pragma once

class QWidget;

// Keeps the top-level `window` within the available geometry of its screen: moved inside
// it, and no larger than it. The window's size limits are lowered where they would not let
// it fit.
void fitToAvailableScreen(QWidget *window);
