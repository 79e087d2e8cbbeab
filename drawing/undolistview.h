#pragma once

class QUndoView;

// Lets `view` show whole steps however narrow it is: long step names wrap onto further
// lines and show in full as the item's tooltip; the empty entry speaks the program's
// language. Call once, after the translators are installed.
void makeUndoListReadable(QUndoView *view);
