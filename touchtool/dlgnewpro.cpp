/*
 * Builds a dialog that asks for a project folder, either typed into a line edit or picked through
 * a folder chooser that starts from the remembered dialog folder. Two hidden combo boxes supply
 * the size and pixmap values. OK rejects an empty path with a warning; otherwise it makes the path
 * absolute, sends all three values through sendData and then accepts. Cancel only rejects, so
 * callers get the folder from the signal alone.
 */
#include "dlgnewpro.h"

#include "dialogfolder.h"
#include "prompt.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace touchtool {

DlgNewPro::DlgNewPro(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("new project"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/CompanyICO2.png")));

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("txtPath"));
    m_path->setMinimumWidth(300);
    auto *btnSelectPath = new QPushButton(QStringLiteral("..."), this);
    btnSelectPath->setObjectName(QStringLiteral("btnSelectPath"));
    // Without auto-default this button would become the default while focused, and Enter would
    // open the chooser instead of pressing OK.
    btnSelectPath->setAutoDefault(false);

    // The module's screen settings: kept for the signal, not offered to the user.
    auto *screen = new QWidget(this);
    screen->setObjectName(QStringLiteral("groupScreen"));
    m_size = new QComboBox(screen);
    m_size->setObjectName(QStringLiteral("cmbSize"));
    // Nothing here changes either selection and the boxes are hidden, so the signal carries the
    // first items: 480*272 and 16.
    m_size->addItems(
        { QStringLiteral("480*272"), QStringLiteral("800*480"), QStringLiteral("1024*600") });
    m_pixmap = new QComboBox(screen);
    m_pixmap->setObjectName(QStringLiteral("cmbPixmap"));
    m_pixmap->addItems({ QStringLiteral("16"), QStringLiteral("24") });
    auto *screenLayout = new QHBoxLayout(screen);
    screenLayout->addWidget(m_size);
    screenLayout->addWidget(m_pixmap);
    screen->hide();

    auto *tip1 = new QLabel(tr("Tip: if there are project files in the selected directory,"), this);
    auto *tip2 = new QLabel(tr("Open the project file directly"), this);
    for (QLabel *tip : { tip1, tip2 })
        tip->setStyleSheet(QStringLiteral("color:red;font:14px;"));

    auto *btnOk = new QPushButton(tr("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    auto *btnCancel = new QPushButton(tr("&cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    auto *pathLabel = new QLabel(tr("&path"), this);
    // The "&path" mnemonic moves focus to the path field.
    pathLabel->setBuddy(m_path);
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(m_path);
    pathRow->addWidget(btnSelectPath);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(screen);
    layout->addWidget(tip1);
    layout->addWidget(tip2);
    layout->addLayout(buttons);

    connect(btnSelectPath, &QPushButton::clicked, this, &DlgNewPro::on_btnSelectPath_clicked);
    connect(btnOk, &QPushButton::clicked, this, &DlgNewPro::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DlgNewPro::on_btnCancel_clicked);
}

void DlgNewPro::on_btnSelectPath_clicked()
{
    const QString path = Prompt::current().getExistingDirectory(
        this, tr("change project path"), dialogStartFolder());
    // An empty result means the chooser was cancelled; the field keeps what it held.
    if (path.isEmpty())
        return;
    rememberDialogFolder(path);
    m_path->setText(path);
}

void DlgNewPro::on_btnOk_clicked()
{
    // Only emptiness is checked here; the text is not tested as an existing folder.
    if (m_path->text().isEmpty()) {
        Prompt::current().warning(this, tr("project path can't null"), tr("please select project"));
        return;
    }
    // The folder named, typed or chosen, with or without a closing slash; never its parent.
    const QString folder = QDir(QDir::fromNativeSeparators(m_path->text())).absolutePath();
    // The signal is emitted before accept(), so its receivers run while the dialog is still open
    // and before exec() returns.
    emit sendData(m_size->currentText(), m_pixmap->currentText(), folder);
    accept();
}

void DlgNewPro::on_btnCancel_clicked()
{
    reject();
}

} // namespace touchtool
