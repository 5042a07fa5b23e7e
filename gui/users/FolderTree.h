#pragma once

#include <QTreeView>

class FolderModel;

// A tree of the folders below one root folder, the root itself as its single top item; nothing
// above the root is ever read or shown. Sub-folders are read when a folder is opened, each
// walked down from the root without following a link (FolderBelow), so a linked sub-folder is
// neither shown nor entered. It follows changes of the file system, creates sub-folders and
// lets the user rename them in place. Paths are absolute, with '/' and without a trailing '/'.
class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget *parent = nullptr);

    // A new root is read afresh; the same root again is read again (as F5 does).
    void setRootFolder(const QString &path);
    QString rootFolder() const { return m_root; }

    // Selects `path` when it is a folder at or below the root, otherwise the root.
    void selectFolder(const QString &path);
    // The selected folder (the root when nothing is selected).
    QString selectedFolder() const;

    // Creates the sub-folder `name` in the selected folder, selects it and opens its name for
    // editing. False when the folder could not be created.
    bool createFolder(const QString &name);

    // Reads the file system again, keeping the selected folder when it still exists.
    void reread();

    // Whether a folder's name is open for editing.
    bool isRenaming() const { return state() == QAbstractItemView::EditingState; }

    // Whether `path` is the root or a folder below it, reached without a link.
    bool isInside(const QString &path) const;

signals:
    void selectedFolderChanged();
    // The renaming of a folder has begun.
    void editingStarted();

protected:
    using QTreeView::edit;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void buildModel();

    QString m_root;
    FolderModel *m_model = nullptr;
};
