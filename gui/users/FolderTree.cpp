#include "gui/users/FolderTree.h"

#include "core/files/FolderBelow.h"

#include "gui/common/WindowMap.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QStandardItemModel>

#include <functional>

namespace {

constexpr int PathRole = Qt::UserRole + 1;
constexpr int LoadedRole = Qt::UserRole + 2;

QString cleanFolder(const QString &path)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    return clean;
}

QString pathOf(const QStandardItem *item)
{
    return item->data(PathRole).toString();
}

QString childPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

// The folders of the tree. A folder's sub-folders are read when it is first opened (or looked
// for), and again whenever the file system says the folder has changed; every reading goes
// through FolderBelow, from the root down.
class FolderModel : public QStandardItemModel {
public:
    FolderModel(const QString &root, const QIcon &icon, QObject *parent)
        : QStandardItemModel(parent)
        , m_root(root)
        , m_icon(icon)
    {
        const QString name = QFileInfo(root).fileName();
        auto *top = makeItem(name.isEmpty() ? root : name, root);
        top->setEditable(false);
        appendRow(top);
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
            if (QStandardItem *item = find(cleanFolder(path)); item && item->data(LoadedRole).toBool())
                load(item);
        });
    }

    // Called with a folder item that was renamed in place.
    std::function<void(QStandardItem *)> renamed;

    QStandardItem *top() const { return item(0); }

    // Reads item's sub-folders (again): gone ones leave, new ones come in their place in the
    // order; those that stay keep their items (and an open name editor). Linear in the number
    // of sub-folders.
    void load(QStandardItem *folder)
    {
        const QString path = pathOf(folder);
        const std::optional<QStringList> names = FolderBelow::subFolders(m_root, path);
        folder->setData(true, LoadedRole);
        const QStringList found = names.value_or(QStringList());
        const QSet<QString> wanted(found.cbegin(), found.cend());
        QSet<QString> kept;
        for (int row = folder->rowCount() - 1; row >= 0; --row) {
            if (wanted.contains(folder->child(row)->text())) {
                kept.insert(folder->child(row)->text());
            } else {
                forget(folder->child(row));
                folder->removeRow(row);
            }
        }
        // The new ones go in between those kept, which stand in the same order (a folder just
        // renamed in place may stand elsewhere: it stays there).
        int row = 0;
        for (const QString &name : found) {
            if (row < folder->rowCount() && folder->child(row)->text() == name) {
                ++row;
            } else if (!kept.contains(name)) {
                folder->insertRow(row++, makeItem(name, childPath(path, name)));
            }
        }
        if (names) {
            if (!m_watched.contains(path) && m_watcher.addPath(path))
                m_watched.insert(path);
            // For outside drivers: the folder's sub-folders are in the tree now.
            qCInfo(lcUi).noquote() << "folder read" << path;
        }
    }

    // The item of path (the root or below it), its folders read on the way when open is true;
    // the deepest item found on the way when path is not (or no longer) there.
    QStandardItem *walkTo(const QString &path, bool open)
    {
        QStandardItem *reached = top();
        const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
        if (path == m_root || !path.startsWith(prefix))
            return reached;
        for (const QString &step : path.mid(prefix.size()).split(QLatin1Char('/'))) {
            if (open && !reached->data(LoadedRole).toBool())
                load(reached);
            QStandardItem *next = childNamed(reached, step);
            if (!next)
                break;
            reached = next;
        }
        return reached;
    }

    QStandardItem *find(const QString &path)
    {
        QStandardItem *item = walkTo(path, false);
        return pathOf(item) == path ? item : nullptr;
    }

    static QStandardItem *childNamed(QStandardItem *folder, const QString &name)
    {
        for (int row = 0; row < folder->rowCount(); ++row) {
            if (folder->child(row)->text() == name)
                return folder->child(row);
        }
        return nullptr;
    }

    bool hasChildren(const QModelIndex &parent) const override
    {
        // A folder not read yet may have sub-folders: it can be opened.
        if (parent.isValid() && !parent.data(LoadedRole).toBool())
            return true;
        return QStandardItemModel::hasChildren(parent);
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return parent.isValid() && !parent.data(LoadedRole).toBool();
    }
    void fetchMore(const QModelIndex &parent) override
    {
        if (QStandardItem *folder = itemFromIndex(parent))
            load(folder);
    }

    // A name edited in place renames the folder on disk, within its parent and never over
    // another entry; the tree shows the new name only when that worked.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        QStandardItem *folder = itemFromIndex(index);
        if (role != Qt::EditRole || !folder || !folder->parent())
            return QStandardItemModel::setData(index, value, role);
        const QString name = value.toString();
        if (name == folder->text())
            return true;
        const QString parentPath = pathOf(folder->parent());
        if (!FolderBelow::renameSubFolder(m_root, parentPath, folder->text(), name))
            return false;
        // Below the new name everything is read afresh.
        for (int row = folder->rowCount() - 1; row >= 0; --row)
            forget(folder->child(row));
        folder->removeRows(0, folder->rowCount());
        unwatch(pathOf(folder));
        folder->setText(name);
        folder->setData(childPath(parentPath, name), PathRole);
        folder->setData(false, LoadedRole);
        if (renamed)
            renamed(folder);
        return true;
    }

private:
    QStandardItem *makeItem(const QString &name, const QString &path)
    {
        auto *item = new QStandardItem(m_icon, name);
        item->setData(path, PathRole);
        item->setData(false, LoadedRole);
        return item;
    }

    // Stops watching a folder that leaves the tree, and every folder below it.
    void forget(QStandardItem *folder)
    {
        for (int row = 0; row < folder->rowCount(); ++row)
            forget(folder->child(row));
        unwatch(pathOf(folder));
    }
    void unwatch(const QString &path)
    {
        if (m_watched.remove(path))
            m_watcher.removePath(path);
    }

    QString m_root;
    QIcon m_icon;
    QFileSystemWatcher m_watcher;
    QSet<QString> m_watched;
};

FolderTree::FolderTree(QWidget *parent)
    : QTreeView(parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FolderTree::setRootFolder(const QString &path)
{
    m_root = cleanFolder(path);
    buildModel();
}

void FolderTree::buildModel()
{
    FolderModel *old = m_model;
    m_model = new FolderModel(m_root, QFileIconProvider().icon(QAbstractFileIconProvider::Folder), this);
    setModel(m_model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit selectedFolderChanged(); });
    // A folder that leaves the tree (removed, renamed elsewhere) while it or a folder below it
    // is selected: its parent is selected instead.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                for (QModelIndex at = currentIndex(); at.isValid(); at = at.parent()) {
                    if (at.parent() == parent && at.row() >= first && at.row() <= last) {
                        setCurrentIndex(parent);
                        return;
                    }
                }
            });
    // A folder renamed in place is the same folder under its new name: it stays selected.
    m_model->renamed = [this](QStandardItem *folder) {
        if (currentIndex() == folder->index())
            emit selectedFolderChanged();
    };
    delete old;
}

bool FolderTree::isInside(const QString &path) const
{
    return !path.isEmpty() && !m_root.isEmpty() && FolderBelow::check(m_root, cleanFolder(path)).inside;
}

void FolderTree::selectFolder(const QString &path)
{
    if (!m_model)
        return;
    const QString target = isInside(path) ? cleanFolder(path) : m_root;
    const QModelIndex index = m_model->walkTo(target, true)->index();
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        expand(p);
    expand(index);
    setCurrentIndex(index);
    scrollTo(index);
}

QString FolderTree::selectedFolder() const
{
    const QStandardItem *item = m_model ? m_model->itemFromIndex(currentIndex()) : nullptr;
    return item ? pathOf(item) : m_root;
}

bool FolderTree::createFolder(const QString &name)
{
    if (!m_model)
        return false;
    QStandardItem *parent = m_model->itemFromIndex(currentIndex());
    if (!parent)
        parent = m_model->top();
    if (!FolderBelow::makeSubFolder(m_root, pathOf(parent), name))
        return false;
    m_model->load(parent);
    QStandardItem *created = FolderModel::childNamed(parent, name);
    if (!created)
        return false;
    expand(parent->index());
    setCurrentIndex(created->index());
    scrollTo(created->index());
    QTreeView::edit(created->index());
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
    if (index.isValid() && !index.parent().isValid())
        return false;
    if (!QTreeView::edit(index, trigger, event))
        return false;
    emit editingStarted();
    return true;
}
