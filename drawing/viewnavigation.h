#pragma once

class QGraphicsView;

// Scales `view` so that its whole page (the scene rectangle) shows, centred, keeping the
// aspect ratio; nothing happens without a scene.
void fitPageInView(QGraphicsView *view);
