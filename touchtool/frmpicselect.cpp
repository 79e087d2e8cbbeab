/*
 * A window that shows every page picture as a numbered thumbnail button in a ten-column grid. On
 * OK it emits sendData with the caller's tag m_who and the last thumbnail clicked. The constructor
 * copies the picture paths and builds the layout; showPic fills the grid shortly after. With
 * WA_DeleteOnClose, closing the window also deletes it.
 */
#include "frmpicselect.h"
#include "pagescene.h"
#include "touchlog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace touchtool {

namespace {

constexpr int kColumns = 10;
constexpr int kButtonSize = 100;

} // namespace

FrmPicSelect::FrmPicSelect(const PageMap &pages, int who, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_who(who)
{
    // The QMap orders the paths by ascending page number, which becomes the grid order.
    for (const auto &[number, page] : pages)
        m_pictures.insert(number, page->file.absoluteFilePath());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("image select"));
    resize(592, 400);

    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setWidgetResizable(true);
    auto *pictures = new QWidget(area);
    pictures->setObjectName(QStringLiteral("widgetPics"));
    m_grid = new QGridLayout(pictures);
    m_grid->setObjectName(QStringLiteral("gridPics"));
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(pictures);

    auto *btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto *btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &FrmPicSelect::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &FrmPicSelect::on_btnCancel_clicked);
    // The form shows at once; the pictures, which may take a while to load, follow.
    QTimer::singleShot(100, this, &FrmPicSelect::showPic);
}

void FrmPicSelect::showPic()
{
    // Emptying the grid first lets showPic run again without doubling the buttons.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_pictures.isEmpty()) {
        qCDebug(touchLog) << "null";
        return;
    }
    int n = 0;
    for (auto it = m_pictures.constBegin(); it != m_pictures.constEnd(); ++it) {
        auto *button = new QToolButton(m_grid->parentWidget());
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setIconSize(QSize(kButtonSize, kButtonSize));
        // A small copy: the icon keeps its pixmap for as long as the form is open.
        button->setIcon(
            pagePicture(it.value())
                .scaled(kButtonSize, kButtonSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        button->setText(QString::number(it.key()));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const int number = it.key();
        // A click only records the number; nothing is sent until OK. The number is captured by
        // value because the iterator moves on.
        connect(button, &QToolButton::clicked, this, [this, number] { m_key = number; });
        // Buttons are placed row by row: the 13th picture (n=12) lands in row 1, column 2.
        m_grid->addWidget(button, n / kColumns, n % kColumns);
        ++n;
    }
}

void FrmPicSelect::on_btnOk_clicked()
{
    // m_who goes back unchanged, so the receiver can tell which request this answers.
    emit sendData(m_who, m_key);
    qCDebug(touchLog) << "who=" << m_who << ",key" << m_key;
    // The window deletes itself on close, so the signal has to be emitted before this call.
    close();
}

void FrmPicSelect::on_btnCancel_clicked()
{
    close();
}

} // namespace touchtool
