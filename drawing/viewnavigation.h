#pragma once

class QGraphicsView;
class QPoint;

// Scales `view` so that its whole page (the scene rectangle) shows, centred, keeping the
// aspect ratio; nothing happens without a scene.
void fitPageInView(QGraphicsView *view);

// The zoom step of the zoom commands; zooming out divides by it.
constexpr double viewZoomStep = 1.2;

// Gives `view` the usual canvas navigation: Ctrl and the wheel zoom by the zoom commands'
// step about the pointer, the wheel alone scrolls (Shift sideways), and a middle-button
// drag or Space held with a left-button drag pans with a hand pointer. The navigation
// lives as long as the view; install it once, after the view has its viewport.
void installViewNavigation(QGraphicsView *view);

// Scales `view` by `factor` keeping the scene point under `viewportPos` in place (as far
// as the scroll range allows); a DrawView's rulers follow.
void zoomViewAbout(QGraphicsView *view, double factor, const QPoint &viewportPos);
