#pragma once

class QString;

// Qt's own dialogs and message-box buttons, and the drawing framework's undo texts, in
// Chinese when `chinese` holds, in their English otherwise: installs or removes Qt's
// catalogue (qtbase_zh_CN from Qt's translations folder) and the drawing catalogue
// (":/drawing/translate/drawing_cn.qm", where a program carries it). Returns whether Qt's
// catalogue is installed.
bool setToolkitChinese(bool chinese);

// Where Qt's Chinese catalogue is looked for.
QString toolkitCataloguePath();
