#include "gui/users/FolderTree.h"

#include "core/files/FileModes.h"

#include "gui/common/WindowMap.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSortFilterProxyModel>

namespace {

QString cleanFolder(const QString &path)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

// Of the root's parent folder only the root is shown; below it every folder.
class RootOnly : public QSortFilterProxyModel {
public:
    RootOnly(const QString &root, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_root(root)
        , m_rootParent(QFileInfo(root).path())
    {
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &sourceParent) const override
    {
        const auto *files = static_cast<const QFileSystemModel *>(sourceModel());
        if (files->filePath(sourceParent) != m_rootParent)
            return true;
        return files->filePath(files->index(row, 0, sourceParent)) == m_root;
    }

private:
    QString m_root;
    QString m_rootParent;
};

// Folders get the folder icon, and nothing is looked up for the files the model reads as
// well: a folder of ten thousand users would otherwise have each file's type and icon found
// on the user-interface thread, freezing the dialog for seconds.
class FolderIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo &info) const override { return info.isDir() ? m_folder : QIcon(); }
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }

private:
    QIcon m_folder = QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
};

} // namespace

FolderTree::FolderTree(QWidget *parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FolderTree::setRootFolder(const QString &path)
{
    const QString root = cleanFolder(path);
    if (root == m_root && m_files)
        return;
    m_root = root;
    buildModel();
}

void FolderTree::buildModel()
{
    QAbstractItemModel *old = m_view;
    QFileSystemModel *oldFiles = m_files;

    m_files = new QFileSystemModel(this);
    static FolderIcons icons;
    m_files->setIconProvider(&icons);
    m_files->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_files->setReadOnly(false);
    m_files->setRootPath(m_root);
    m_view = new RootOnly(m_root, this);
    // The filter depends on paths only: file-information updates need no new filtering.
    m_view->setDynamicSortFilter(false);
    m_view->setSourceModel(m_files);
    setModel(m_view);
    for (int column = 1; column < m_files->columnCount(); ++column)
        hideColumn(column);
    setRootIndex(m_view->mapFromSource(m_files->index(QFileInfo(m_root).path())));

    m_loaded.clear();
    connect(m_files, &QFileSystemModel::directoryLoaded, this,
            [this](const QString &path) {
                m_loaded.insert(cleanFolder(path));
                // For outside drivers: the folder's sub-folders are in the tree now.
                qCInfo(lcUi).noquote() << "folder read" << cleanFolder(path);
            });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit selectedFolderChanged(); });
    // A renamed folder is the same folder under its new name: it stays selected.
    connect(m_files, &QFileSystemModel::fileRenamed, this,
            [this](const QString &parentPath, const QString &oldName, const QString &newName) {
                const QString oldPath = cleanFolder(parentPath + QLatin1Char('/') + oldName);
                if (oldPath != m_renaming && oldPath != selectedFolder())
                    return;
                m_renaming.clear();
                selectFolder(parentPath + QLatin1Char('/') + newName);
                emit selectedFolderChanged();
            });

    delete old;
    delete oldFiles;
}

bool FolderTree::isInside(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QString clean = cleanFolder(path);
    return (clean == m_root || clean.startsWith(m_root + QLatin1Char('/'))) && QFileInfo(clean).isDir();
}

QModelIndex FolderTree::viewIndex(const QString &path) const
{
    return m_view->mapFromSource(m_files->index(path));
}

void FolderTree::selectFolder(const QString &path)
{
    const QString target = isInside(path) ? cleanFolder(path) : m_root;
    QModelIndex index = viewIndex(target);
    if (!index.isValid())
        index = viewIndex(m_root);
    for (QModelIndex p = index.parent(); p.isValid() && p != rootIndex(); p = p.parent())
        expand(p);
    expand(index);
    setCurrentIndex(index);
    scrollTo(index);
}

QString FolderTree::selectedFolder() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return m_root;
    return cleanFolder(m_files->filePath(m_view->mapToSource(index)));
}

void FolderTree::waitUntilLoaded(const QString &folder)
{
    if (m_loaded.contains(folder))
        return;
    QEventLoop loop;
    connect(m_files, &QFileSystemModel::directoryLoaded, &loop, [&loop, &folder](const QString &path) {
        if (cleanFolder(path) == folder)
            loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    const QModelIndex index = m_files->index(folder);
    if (m_files->canFetchMore(index))
        m_files->fetchMore(index);
    if (!m_loaded.contains(folder))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool FolderTree::createFolder(const QString &name)
{
    // A folder created while the tree still reads its parent would be taken away and put back
    // by that reading, and its name editor closed with it.
    waitUntilLoaded(selectedFolder());
    const QModelIndex parent = m_files->index(selectedFolder());
    const QModelIndex created = m_files->mkdir(parent, name);
    if (!created.isValid())
        return false;
    FileModes::settleNewFolder(m_files->filePath(created));
    const QModelIndex index = m_view->mapFromSource(created);
    expand(index.parent());
    setCurrentIndex(index);
    scrollTo(index);
    QTreeView::edit(index);
    return true;
}

void FolderTree::reread()
{
    const QString selected = selectedFolder();
    buildModel();
    selectFolder(selected);
}

bool FolderTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The root stays as it is: only the folders below it are renamed here.
    if (index.isValid() && cleanFolder(m_files->filePath(m_view->mapToSource(index))) == m_root)
        return false;
    if (!QTreeView::edit(index, trigger, event))
        return false;
    m_renaming = cleanFolder(m_files->filePath(m_view->mapToSource(index)));
    emit editingStarted();
    return true;
}
