#pragma once

#include "finding.h"
#include "picmsg.h"
#include "projectcheck.h"

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUndoGroup>

#include "drawingfwd.h"

class QWidget;

// The project of the touch tool: its folder, its pages and the commands on them. It has no
// widgets; dialogs and messages go through the prompt seam, and what the window must show
// is announced by signal.
class TouchWorkspace : public QObject
{
    Q_OBJECT

public:
    explicit TouchWorkspace(QObject *parent = nullptr);
    ~TouchWorkspace() override;

    // The window over which dialogs and message boxes open (not owned; may be null).
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    // Asked before generating, once the page numbers pass, with the project's warnings
    // (what builds but shows wrong); false stops generating. Unset, nothing is looked for.
    void setWarningsGate(const std::function<bool(const Findings &)> &gate)
    {
        m_warningsGate = gate;
    }
    // Shows the page of `finding` with exactly its areas selected.
    void showFinding(const Finding &finding);

    QString projectPath; // the project folder; empty when no project is open
    QString imagePath; // projectPath + "/images"
    QString projectFile; // projectPath + "/LMprj.hmi", or the file opened
    QString configFile; // projectPath + "/HmiConfig.bin"
    PageMap pages;
    int currentPage = -1; // the page added or shown last
    QSize pageSize; // size of the page shown last, for keeping areas on it

    // Whether `finfo` is a picture by its suffix.
    static bool checkFile(const QFileInfo &finfo);
    // The digits of the page number in `filename`; empty when it gives none.
    static QString pageNumberDigits(const QString &filename);

    // A new page scene for picture `finfo`, announced by sceneCreated, for the page built
    // on it.
    std::unique_ptr<PageScene> createScene(const QFileInfo &finfo);
    // Makes pages of `picList` in order. Files that are not pictures are skipped; names
    // without a page number and numbers taken already are counted in `wrongNum`.
    void addPic(const QStringList &picList, int &wrongNum);
    // Copies the picture of every page of `pics` into the images folder; a page whose copy
    // succeeds refers to the copy from then on.
    void copyPic(const PageMap &pics);

    // The undo histories of the pages, one each; the page shown has the active one.
    QUndoGroup *undoGroup() { return &m_undoGroup; }
    // Whether every page's history stands where the project was last saved or opened.
    bool historyClean() const;

    // The add-pictures command: asks for pictures and adds them; asks for a new project when
    // none is open.
    void chooseAndAddPictures();
    // Adds the pictures `files` as the add-pictures command does once they are chosen
    // (pictures dropped on the page list); asks for a new project when none is open.
    void addPictures(const QStringList &files);
    // Removes the pages `numbers` with their areas; their pictures stay on disk.
    void removePages(const QList<int> &numbers);
    // Shows page `number` and takes its size as the page size; nothing for a missing page.
    void addScene(int number);
    // Empties the paths and the pages; does not ask to save. Pictures copied into the images
    // folder since the last save go, as nothing saved refers to them.
    void closePro();
    // Removes the pictures copied into the images folder since the last save: the project is
    // let go unsaved, and its folder is to be as it was saved.
    void discardUnsavedPictures();

    // The new project in folder `path`. A missing folder
    // is made when the user agrees; for a folder that holds a project the user chooses
    // between opening it and an empty project that replaces it (kept as a backup when the
    // new one is first saved). Until the new project stands, the open one stays open.
    void createPro(const QString &path);
    // Asks for a project file and opens it.
    void open();
    // Opens `fileName` as the open command does once it is chosen: shown and recorded.
    void openAndRecord(const QString &fileName);
    // Opens the project file `fileName` after closing the current project.
    void openByPath(const QString &fileName);
    // Writes the project file LMprj.hmi of the project folder; false when that failed
    // (reported) or no project is open.
    bool save();

    // Whether the project differs from its file in ways the undo history does not hold
    // (pages added or removed, areas read back, fields typed in the panel).
    bool modified() const { return m_modified; }
    void setModified(bool modified);

    // The generate command: writes HmiConfig.bin of the project folder.
    void getHmiConfig();
    // Reads the project's HmiConfig.bin back and adds the touch areas missing from the pages.
    void loadControls();

signals:
    // The view should show `scene` of page `number`; (-1, null) detaches it.
    void pageShown(int number, PageScene *scene);
    // A new page scene, for the window to connect its notifications.
    void sceneCreated(PageScene *scene);
    // Pages are about to be deleted with their scenes, areas and histories: whatever refers
    // to their items must let go now.
    void pagesAboutToBeDropped();
    // The page list must be refilled from `pages`.
    void tableChanged();
    // The status label shows `text`.
    void statusChanged(const QString &text);
    // No project is open for adding pictures: the new-project command should run.
    void newProjectRequested();
    // The project file `path` was created or opened by the open command; the recent-projects
    // list should record it.
    void recordOpened(const QString &path);
    void modifiedChanged(bool modified);
    // A page's history reached, or left, the state of the project's file.
    void historyCleanChanged();
    // What a command did, in a sentence for the status bar ("save ok: ...").
    void notice(const QString &text);
    // The project changed in a way the undo history does not hold (pages added or removed,
    // areas read back, fields typed in the panel); at every such change.
    void edited();
    // The project file was written: what it holds is the project as it stands.
    void saved();

private:
    // "<done>: <file name> in folder <folder>", translated.
    static QString writtenText(const QString &done, const QString &file);
    // Whether folder `path` exists or was made at the user's word; a refusal is reported.
    bool projectFolderReady(const QString &path);
    // The user's choice for a folder whose project file `file` holds a project.
    enum class ExistingProject { Open, Replace, Cancel };
    ExistingProject askAboutProject(const QString &file);
    // The project file about to be replaced at the first save, kept as a backup first; false
    // when that failed (reported).
    bool backUpReplacedProject(const QString &target, QString *backup);
    // Warns of added pictures whose size is not the size of the project's pages.
    void warnOfPageSizes(const QList<int> &added, const QList<int> &before);
    void setProjectFolder(const QString &path);
    void dropPages(const QList<int> &numbers);
    void reportDamage(const QString &fileName, qint64 line, qint64 column, const QString &error);
    // What the open project holds other than the file says; `breakLine` and `breakColumn`:
    // where reading stopped, reported already (line 0: it did not stop).
    void reportDefaults(
        const QString &fileName, ReadProblems problems, qint64 breakLine, qint64 breakColumn);

    QWidget *m_dialogParent = nullptr;
    std::function<bool(const Findings &)> m_warningsGate;
    bool m_modified = false;
    QUndoGroup m_undoGroup;
    QStringList m_unsavedPictures; // copied into the images folder since the last save
    QString m_replacedProject; // a project file the first save keeps as a backup first
};
