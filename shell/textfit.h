#pragma once

class QWidget;

// Grows each label, button and check box placed by hand under `root` (in no layout) that
// is too small for its text, keeping its left edge and its vertical centre; the texts to
// its right in its row move along as far as it needs. Widgets that hold their text and
// are not in the way keep their place and size.
void growToFitText(QWidget *root);
