/*
 * Builds the start-up dialog: two buttons that ask for a new project folder or an existing project
 * file, and, when a recent list is given, a list of those project files that opens one on a single
 * click or Enter. Each choice is announced by its own signal (newPro, oldPro or recentPro) and
 * then goes through closeOnceOpened, which asks the callback set by setProjectOpened whether a
 * project opened before accepting. A choice that opened nothing leaves the dialog up for another
 * try. Recent entries keep their full path under Qt::UserRole, so openRecent works from that path
 * rather than from the shown name.
 */
#include "dlgnewpro.h"

#include "folderdialogs.h"
#include "prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace zaftool {

namespace {

// One click opens a recent project, as a link does; so does Enter.
class OneClickStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returned) const override
    {
        // Every other hint goes to the base style, so only the activation behaviour differs from
        // the platform's look.
        if (hint == QStyle::SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The folder names the project; a project file of another name is named too.
QString recentName(const QFileInfo &file)
{
    // Example: /work/icons/lumo.prozaf shows as "icons", while /work/icons/other.prozaf shows as
    // "icons/other.prozaf".
    const QString folder = file.absoluteDir().dirName();
    return file.fileName() == QLatin1String("lumo.prozaf")
        ? folder
        : folder + QLatin1Char('/') + file.fileName();
}

} // namespace

DlgNewPro::DlgNewPro(QWidget *parent, const QStringList &recent)
    : QDialog(parent)
{
    setWindowTitle(tr("目录选择"));

    auto *btnNewPro = new QPushButton(tr("新工程目录"), this);
    btnNewPro->setObjectName(QStringLiteral("btnNewPro"));
    auto *btnOldPro = new QPushButton(tr("已有工程目录"), this);
    btnOldPro->setObjectName(QStringLiteral("btnOldPro"));
    // Neither choice is the obvious one, so Enter must not pick a folder by itself.
    btnNewPro->setAutoDefault(false);
    btnOldPro->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnNewPro);
    buttons->addWidget(btnOldPro);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(tr("提示："), this));
    layout->addWidget(new QLabel(tr("新建工程，请点击\"新工程目录\"按钮"), this));
    layout->addWidget(new QLabel(tr("打开已有工程，请点击\"已有工程目录\"按钮"), this));
    // Without recent projects, neither the list nor its heading is added.
    if (!recent.isEmpty())
        addRecentList(recent);

    connect(btnNewPro, &QPushButton::clicked, this, &DlgNewPro::on_btnNewPro_clicked);
    connect(btnOldPro, &QPushButton::clicked, this, &DlgNewPro::on_btnOldPro_clicked);
}

void DlgNewPro::addRecentList(const QStringList &recent)
{
    // layout() is the QVBoxLayout made in the constructor, so this must run after it is set; the
    // heading and list go below the hint labels.
    layout()->addWidget(new QLabel(tr("最近的工程："), this));
    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("listRecent"));
    // The style is parented to the list so that it is deleted with the list, since setStyle does
    // not take ownership of it.
    auto *style = new OneClickStyle;
    style->setParent(list);
    list->setStyle(style);
    for (const QString &file : recent) {
        const QFileInfo info(file);
        auto *entry = new QListWidgetItem(recentName(info), list);
        // The full path is kept apart from the shown name, which may be only a folder name and so
        // not unique.
        entry->setData(Qt::UserRole, file);
        const QString path = QDir::toNativeSeparators(file);
        if (info.isFile()) {
            entry->setToolTip(path);
        } else {
            // Shown greyed, so that a project on a drive not mounted now is still found.
            entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
            entry->setToolTip(tr("%1\n（已不存在）").arg(path));
        }
    }
    connect(list, &QListWidget::itemActivated, this, &DlgNewPro::openRecent);
    layout()->addWidget(list);
}

void DlgNewPro::openRecent(QListWidgetItem *entry)
{
    const QString file = entry->data(Qt::UserRole).toString();
    // Checked again on activation, because the file can vanish after the list was built; the
    // warning leaves the dialog open for another choice.
    if (!QFileInfo(file).isFile()) {
        Prompt::current().warning(
            this, tr("警告"), tr("工程文件 %1 已不存在。").arg(QDir::toNativeSeparators(file)));
        return;
    }
    // The signal goes out first, so a directly connected receiver has tried to open the project
    // before closeOnceOpened asks whether it did.
    emit recentPro(file);
    closeOnceOpened();
}

void DlgNewPro::on_btnNewPro_clicked()
{
    const QString path = askForFolder(this, tr("选择工程目录"));
    // An empty path means the folder dialog was cancelled; nothing is emitted and the dialog
    // stays.
    if (path.isEmpty())
        return;
    emit newPro(path);
    closeOnceOpened();
}

void DlgNewPro::on_btnOldPro_clicked()
{
    const QString file = askForFile(this, tr("打开工程文件"), QStringLiteral("*.prozaf"));
    // As with the folder, an empty name is a cancelled choice and leaves the dialog as it was.
    if (file.isEmpty())
        return;
    emit oldPro(file);
    closeOnceOpened();
}

void DlgNewPro::closeOnceOpened()
{
    // With no callback, every choice accepts; with one, only a choice after which it returns true
    // does.
    if (!m_opened || m_opened())
        accept();
}

} // namespace zaftool
