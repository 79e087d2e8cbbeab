#pragma once

#include <QCoreApplication>

// The translation context of the drawing framework's own texts: the undo steps and the
// undo list. Their catalogue is embedded in the framework (chineseCatalogue()).
class DrawingText
{
    Q_DECLARE_TR_FUNCTIONS(DrawingText)

public:
    // Resource path of the Chinese catalogue of these texts.
    static QString chineseCatalogue()
    {
        return QStringLiteral(":/drawing/translate/drawing_cn.qm");
    }
};
