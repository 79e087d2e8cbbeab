#pragma once

#include "finding.h"
#include "fontimage.h"
#include "iconsheet.h"
#include "projectcheck.h"
#include "storedpictures.h"
#include "zafwriter.h"

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class FontScene;
struct GlyphFolders;

class QFileInfo;
class QUndoGroup;
class QWidget;

// What the font-image table shows for one font image: all four columns as text.
struct FontImageRow
{
    QString number; // decimal
    QString fileName; // the picture's file name
    QString filter; // two upper-case hex digits
    QString encryptionKey; // two upper-case hex digits
};

// The project of the icon-font tool: its folders, its font images and the commands on
// them. It has no widgets; dialogs and messages go through the prompt seam, and what a
// window must show is announced by signal.
class ZafWorkspace : public QObject
{
    Q_OBJECT

public:
    explicit ZafWorkspace(QObject *parent = nullptr);
    ~ZafWorkspace() override;

    // The window over which dialogs and message boxes open (not owned; may be null).
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }
    // Asked before generating, once the keys and overlaps pass, with the project's warnings
    // (what builds but shows wrong); false stops generating. Unset, nothing is looked for.
    void setWarningsGate(const std::function<bool(const Findings &)> &gate)
    {
        m_warningsGate = gate;
    }
    // Shows the font image of `finding` with exactly its characters selected.
    void showFinding(const Finding &finding);

    QString projectPath; // the project folder; empty when no project is open
    QString imagePath; // projectPath + "/images"
    QString projectFile; // the project file; empty when it could not be created
    FontImageList fontImages; // by ascending font number
    QSize canvasSize; // size of the scene last shown by addScene()

    // Every font image's own undo history; the active one is that of the font image shown.
    QUndoGroup *undoGroup() const { return m_undoGroup; }

    // Asks for a project folder and makes it the current, empty project (newProjectIn()).
    // Returns false when the dialog or a question was cancelled; then nothing changes.
    bool newpro();
    // Makes `folder` the current, empty project once the user agreed to what it takes: a
    // folder that does not exist is made; a project already in it is opened instead or, at
    // the first save, replaced (and kept as a backup beside it). Returns whether a project
    // is open now; false leaves the open project as it was.
    bool newProjectIn(const QString &folder);
    // Sets the folders of project `path` (the folder itself, however it was typed) and
    // creates its picture folder; the project file is created when missing, an existing one
    // is left untouched.
    void loadProPath(const QString &path);
    // The work is given up without saving: the pictures it stored leave the picture folder
    // again, so that the folder is as the project was saved.
    void dropUnsavedPictures();

    // The add-pictures command: asks for a project first when none is open.
    void btnAddPicClicked();
    // The picture dialog, the add operation and its reports.
    void openPic();
    // Pictures dropped on the window: added as the add-pictures command adds the chosen
    // files, with its checks and reports, asking for a project first when none is open.
    void addDroppedPictures(const QStringList &files);
    // The add operation of the add-pictures command and its reports, for `files`.
    void addPictures(const QStringList &files);
    // Stops adding pictures after the one being stored; those stored so far stay added.
    void cancelAdding() { m_cancelAdding = true; }
    // Whether pictures are being added, so that the adding can be cancelled.
    bool isAdding() const { return m_adding; }
    // Threads that convert added pictures (0: one per core).
    void setConversionThreads(int threads) { m_conversionThreads = threads; }
    // Stores and adds `files` in list order. Names without a font number and numbers
    // already in the list are counted in `*wrongFileCount` and, when given, listed in
    // `*misnamed` with the reason; pictures that cannot be read or decoded are not added
    // and are listed in `*undecodable` when given.
    void addPic(const QStringList &files, int *wrongFileCount, bool isStdFont,
        QStringList *undecodable = nullptr, QStringList *misnamed = nullptr);
    // A new scene for the picture `finfo` with font number `index`; the caller owns it.
    FontScene *createScene(int index, int encryptionKey, int filter, const QFileInfo &finfo);
    // Shows the scene of font image `number` and takes its size as the canvas size.
    void addScene(int number);
    // Puts `scene` (null: none) into the view, its picture decoded first, and makes its
    // history the active one.
    void showScene(FontScene *scene);
    // Removes the font images `numbers`; their stored pictures stay until the project is
    // saved without them.
    void deleteFontImages(const QList<int> &numbers);

    // What to do when a command needs a picture and none is shown: open or make a project,
    // add pictures or pick one.
    QString noPictureHint() const;

    static FontImageRow tableRow(const FontImage &image);
    QVector<FontImageRow> tableRows() const;

    // The key check over all font images with its message, which says how to mend it;
    // every character with the shared key is selected. True when no conflict.
    bool checkAsc();
    // The overlap check over all font images with its message; true when a conflict.
    bool checkCollide();

    // Writes the project to projectFile; asks for a name when there is none.
    bool save();
    // Asks for a file name and saves there.
    bool saveAs();
    // Writes the project document to `fileName`, whole or not at all. On success the file
    // becomes the current project file.
    bool saveFile(const QString &fileName);
    void setCurrentFile(const QString &fileName);
    // Asks for a project file and opens it.
    void open();
    // Replaces the project by the one in `fileName`. A file that cannot be opened leaves
    // the current project open; a damaged one keeps what was read before the damage.
    bool loadFile(const QString &fileName);

    // Replaces the characters of `scene` by those found in its picture; null does nothing.
    // The caller drops undo commands that refer to the old characters.
    void scanImage(FontScene *scene);

    // The add-standard-font command: a font and a colour are asked for, the picture is
    // rendered into the picture folder and becomes a new font image.
    void getStandardFont();
    // Adds the standard font image `key` for `file`, replacing one with that number.
    void addFont(const QFont &font, int key, const QString &file);

    // The sheet the add-icon-font command asks for, reported as long work; a refusal or
    // the code points the font lacks are told. A sheet that is not ok() adds nothing.
    IconSheet makeIconSheet(const IconSheetRequest &request);
    // Stores `sheet` as the next font image and shows it; returns its number, or -1 after
    // a warning saying why nothing was added.
    int addIconSheet(const IconSheet &sheet);
    // Every scene the workspace owns: those of the font images and of a withdrawn one.
    QList<FontScene *> scenes() const;
    // Font image `number` out of the project for an undo step: kept whole with its
    // picture and its history, which stays the active one, until another font image is
    // shown or restoreWithdrawn() gives it back.
    void withdrawFontImage(int number);
    void restoreWithdrawn();

    // The characters of `scene`: its rectangles in stacking order, topmost first, without
    // the background, handles and group members.
    static QVector<ZafChar> sceneChars(FontScene *scene);
    // The 3072-byte character table of `scene`'s rectangles.
    static QByteArray getLut(FontScene *scene);
    // What the writer needs of every font image; the writer reads the pictures from their
    // files.
    static QVector<ZafFontInput> writerInputs(const FontImageList &images);
    // The generate command: checks, builds, asks for the output file and writes it.
    void getZAF();
    // Where the save dialog of the generate command starts: the project folder, named
    // after the project file.
    QString defaultZafName() const;

signals:
    // The view should show `scene`; null detaches it.
    void sceneShown(FontScene *scene);
    // A new font image's scene, for the window to connect its notifications.
    void sceneCreated(FontScene *scene);
    // The font-image table must be refilled from tableRows().
    void tableChanged();
    // The character property fields must be cleared.
    void propertiesCleared();
    void projectLabelChanged(const QString &text);
    // The project changed in a way the undo stack does not hold.
    void edited();
    // The project is now what its file holds: saved, opened or newly made.
    void inStepWithFile();
    // The project was saved to `file`.
    void saved(const QString &file);
    // Long work (adding pictures, generating) has done `done` of `total` steps and is at
    // the picture `name`; done == total when it is over.
    void progress(int done, int total, const QString &name);
    // Adding pictures waits for the cores that convert them; the window may let events
    // through meanwhile (cancelAdding() among them).
    void waiting();
    // The generate command wrote the icon-font file `file`.
    void zafWritten(const QString &file);

private:
    // What the open project holds other than the file says; `breakLine` and `breakColumn`:
    // where reading stopped, reported already (line 0: it did not stop).
    void reportDefaults(
        const QString &fileName, ReadProblems problems, qint64 breakLine, qint64 breakColumn);
    void clearFontImages();
    // Drops the font image withdrawn by an undo step; its history goes with it.
    void dropWithdrawn();
    // The pictures the font images use, and the one the withdrawn font image uses.
    QStringList usedPictures() const;
    QStringList withdrawnPictures() const;
    // Backs up the project file a new project replaces, before its first save replaces it;
    // false with a warning when that failed.
    bool backUpReplacedProject(const QString &fileName);
    // Whether `fileName` may be written: when it is the project file and another program
    // (lumo glyphs --add-to) changed it since it was read or saved here, the user decides.
    bool overwriteChangedProject(const QString &fileName);
    // Remembers what the project file holds now, read or written here.
    void rememberFileContent(const QByteArray &bytes);
    GlyphFolders pictureFolders() const;
    // Whether the user has a missing `folder` made, and it could be.
    bool madeFolder(const QString &folder);
    bool renderStandardFont(const QFont &font, const QString &path);
    // The file written, or empty when none was.
    QString writeOutput(const QByteArray &bytes);

    QWidget *m_dialogParent = nullptr;
    QUndoGroup *m_undoGroup;
    std::unique_ptr<FontImage> m_withdrawn;
    StoredPictures m_pictures;
    QString m_backUpBeforeSaving; // the old project file the first save replaces
    QByteArray m_fileDigest; // of the project file as last read or written here
    std::function<bool(const Findings &)> m_warningsGate;
    int m_conversionThreads = 0;
    bool m_adding = false;
    bool m_cancelAdding = false;
};
