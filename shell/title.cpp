/*
 * Builds a fixed-height title bar holding a logo, a title text, and minimise, maximise and close
 * buttons, in a look chosen by TitleStyle. Direct gets the larger look with bordered button
 * images; the other styles get flat transparent buttons. In Signalling style the maximise button
 * is hidden, and clicks, presses and drags are only emitted as signals. Under the other styles
 * those actions work on m_window, and drags go through m_drag; all of them do nothing while
 * m_window is null. connectSlotsByName finds the on_btn…_clicked slots through the buttons' object
 * names.
 */
#include "title.h"

#include "eventpoints.h"
#include "screenfit.h"

#include "sharppixmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

Title::Title(QWidget *parent, TitleStyle style)
    : QWidget(parent)
    , m_style(style)
{
    setupUi();
    if (m_style == TitleStyle::Signalling)
        btnMax->hide();
}

void Title::setupUi()
{
    const bool direct = m_style == TitleStyle::Direct;
    const int height = direct ? 45 : 50;
    setObjectName(QStringLiteral("Title"));
    resize(725, height);
    // Equal minimum and maximum heights let the layout stretch the bar only sideways: 45 pixels in
    // Direct style, 50 otherwise.
    setMinimumSize(0, height);
    setMaximumSize(QWIDGETSIZE_MAX, height);

    barLayout = new QHBoxLayout(this);
    barLayout->setObjectName(QStringLiteral("horizontalLayout"));

    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("label"));
    logoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // With scaled contents, the logo picture is squeezed into at most 50 x 30 whatever its own
    // size.
    logoLabel->setMaximumSize(50, 30);
    logoLabel->setPixmap(sharpPixmap(QStringLiteral(":/icons/logo.png")));
    logoLabel->setScaledContents(true);
    barLayout->addWidget(logoLabel);

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("label_2"));
    titleLabel->setMinimumWidth(direct ? 400 : 200);
    if (direct) {
        QFont font(QStringLiteral("Arial"), 16);
        font.setWeight(QFont::Bold);
        titleLabel->setFont(font);
    }
    titleLabel->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255);\n/*background-color: rgb(64, 158, 255);*/"));
    barLayout->addWidget(titleLabel);

    // The expanding spacer takes the spare width and pushes the buttons to the right end.
    spacer = new QSpacerItem(339, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    barLayout->addItem(spacer);

    // Each button is appended to the layout when made, so the order of the three calls below is
    // their left-to-right order.
    auto makeButton = [this, direct](const char *name, const char *icon) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setIcon(sharpIcon(QLatin1String(icon)));
        if (direct) {
            button->setIconSize(QSize(25, 25));
            button->setMinimumSize(30, 30);
        }
        barLayout->addWidget(button);
        return button;
    };
    btnMin = makeButton("btnMin", ":/icons/min.png");
    // Direct starts with max.png, the other looks with resize.png; on_btnMax_clicked swaps the
    // icon as the state changes.
    btnMax = makeButton("btnMax", direct ? ":/icons/max.png" : ":/icons/resize.png");
    btnClose = makeButton("btnClose", ":/icons/close.png");
    if (direct) {
        btnMin->setStyleSheet(QStringLiteral("QPushButton{\n\tbackground-color:transparent;\n}"));
        // Without a border image of its own, a raised button would paint a dark bevel.
        btnMin->setFlat(true);
        btnMax->setStyleSheet(
            QStringLiteral("QPushButton{\n\tbackground-color:transparent;\n"
                           "\tborder-image: url(:/lumo_icons/53.png);\n}\n"
                           "QPushButton:hover{\n\tborder-image: url(:/lumo_icons/61.png);\n}"));
        btnClose->setFlat(false);
        btnClose->setStyleSheet(
            QStringLiteral("QPushButton{\n\tbackground-color:transparent;\n"
                           "\tborder-image: url(:/lumo_icons/50.png);\n}\n"
                           "QPushButton:hover{\n\tborder-image: url(:/lumo_icons/58.png);\n}"));
    } else {
        // Flat, so that styles which paint a bevel from the button colour leave the bar
        // showing through instead of a dark box.
        for (QPushButton *button : { btnMin, btnMax, btnClose }) {
            button->setStyleSheet(QStringLiteral("background-color:transparent"));
            button->setFlat(true);
        }
    }

    // retranslateUi writes to titleLabel, so it must run after the label exists.
    retranslateUi();
    // The slots are matched by object name, so renaming "btnMin", "btnMax" or "btnClose" would
    // silently cut their clicks.
    QMetaObject::connectSlotsByName(this);
}

void Title::retranslateUi()
{
    setWindowTitle(tr("Form"));
    titleLabel->setText(m_style == TitleStyle::Direct
            ? tr("Lumo QV command set touch configuration generation tool")
            : tr("KPX工具"));
}

void Title::on_btnMax_clicked()
{
    // Under Signalling style the listener of max() owns the window state, so the icon is left
    // alone.
    if (m_style == TitleStyle::Signalling) {
        emit max();
        return;
    }
    if (!m_window)
        return;
    // The icon follows the state: resize.png after maximising, max.png after restoring.
    if (m_window->isMaximized()) {
        showRestored(m_window);
        btnMax->setIcon(sharpIcon(QStringLiteral("://icons/max.png")));
    } else {
        m_window->setWindowState(Qt::WindowMaximized);
        btnMax->setIcon(sharpIcon(QStringLiteral("://icons/resize.png")));
    }
}

void Title::on_btnMin_clicked()
{
    if (m_style == TitleStyle::Signalling)
        emit min();
    else if (m_window)
        m_window->setWindowState(Qt::WindowMinimized);
}

void Title::on_btnClose_clicked()
{
    if (m_style == TitleStyle::Signalling)
        emit close();
    else if (m_window)
        m_window->close();
}

void Title::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Global positions are used because the window moves under the pointer, which would make
    // bar-relative positions shift with each step.
    const QPoint global = eventGlobalPos(event);
    if (m_style == TitleStyle::Signalling) {
        emit titlePress(global);
    } else if (m_window) {
        m_drag.press(m_window, global);
    }
}

void Title::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no triggering button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = eventGlobalPos(event);
    if (m_style == TitleStyle::Signalling)
        emit titleMove(global);
    else if (m_window)
        m_drag.move(m_window, global);
}

void Title::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture is drawn at its own size from the top-left corner, not stretched; child widgets
    // paint over it.
    painter.drawPixmap(0, 0, sharpPixmap(QStringLiteral("://icons/title.png")));
}
