#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "zafsheet.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace zaftool {

// An icon-font file read back, as lumo render draws it: every character cut out of its
// restored picture with its key and rotation centre. Not modal; it stays open beside the
// main window and shows the next file read.
class FrmZafSheet : public QWidget
{
    Q_OBJECT

public:
    explicit FrmZafSheet(QWidget *parent = nullptr);

    // Shows `sheet`, read from `file`, which holds `fonts` fonts.
    void setSheet(const QString &file, const ZafSheet &sheet, int fonts);
    // The window's headings of a sheet, in its language and font, naming each font by
    // `number`(position in the file) as the font-image table does.
    static ZafSheetHeadings headings(const std::function<int(int position)> &number);
    QImage sheetImage() const { return m_image; }
    QString file() const { return m_file; }

    QLabel *labelSummary = nullptr;
    QComboBox *comboZoom = nullptr;
    QScrollArea *scrollArea = nullptr;
    QLabel *labelSheet = nullptr;

private:
    void showZoomed();

    QImage m_image;
    QString m_file;
};

} // namespace zaftool
