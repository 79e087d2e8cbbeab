#pragma once

class QWidget;

// Grows each label, button and check box placed by hand under `root` (in no layout) that
// is too small for its text, keeping its left edge and its vertical centre; widgets that
// hold their text keep their place and size.
void growToFitText(QWidget *root);
