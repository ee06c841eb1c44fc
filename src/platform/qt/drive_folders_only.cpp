// The file dialogs' bounds: the drives' folders (see drive_folders_only.h).
#include "platform/qt/drive_folders_only.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include "dos/dos_files.h"

namespace qv {

// Bounds a file dialog to the host folders of the usable drives in two ways: a proxy model hides
// rows that a script cannot name and that do not lead to a drive, and a handler on the file
// model's root change sends the dialog back when it leaves. One test compares path prefixes, while
// Inside asks the DOS layer for a mapping. The proxy keeps the last folder that passed Inside, and
// the handler gets it back through WayBack.
QStringList DriveFolderPaths(const DosFiles& dos) {
    QStringList folders;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string host;
        if (dos.DriveUsable(letter) && dos.HostPath(std::string{letter, ':', '\\'}, host) == DOS_OK)
            folders << QString::fromStdString(host);
    }
    return folders;
}

bool InsideADriveFolder(const DosFiles& dos, const QString& hostPath) {
    // The slash ends the prefix at a whole folder name: without it a drive at /data/c would also
    // take in /data/cd/x.
    for (const QString& folder : DriveFolderPaths(dos))
        if (hostPath == folder ||
            hostPath.startsWith(folder.endsWith(QChar('/')) ? folder : folder + QChar('/')))
            return true;
    return false;
}

DriveFoldersOnly::DriveFoldersOnly(const DosFiles& dos, QObject* parent)
    : QSortFilterProxyModel(parent), dos_(dos), driveFolders_(DriveFolderPaths(dos)) {}

bool DriveFoldersOnly::Inside(const QString& hostPath) const {
    return !dos_.MappedDosPath(hostPath.toStdString()).empty();
}

bool DriveFoldersOnly::LeadsToADrive(const QString& hostPath) const {
    const QString above = hostPath.endsWith(QChar('/')) ? hostPath : hostPath + QChar('/');
    for (const QString& folder : driveFolders_)
        if (folder.startsWith(above)) return true;
    return false;
}

QString DriveFoldersOnly::WayBack() const {
    // The remembered folder is tested again at the time of use, and the first drive's folder
    // stands in when it no longer passes.
    if (!lastInside_.isEmpty() && Inside(lastInside_)) return lastInside_;
    return driveFolders_.isEmpty() ? QString() : driveFolders_.front();
}

void DriveFoldersOnly::Entered(const QString& hostPath) {
    if (Inside(hostPath)) lastInside_ = hostPath;
}

bool DriveFoldersOnly::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QModelIndex index = files->index(row, 0, parent);
    const QString path = files->filePath(index);
    // The model's own top ("My Computer") and the folders down to a drive carry the tree.
    if (path.isEmpty() || Inside(path)) return true;
    return files->isDir(index) && LeadsToADrive(path);
}

void KeepInsideDrives(QFileDialog& dialog, const DosFiles& dos) {
    auto* filter = new DriveFoldersOnly(dos, &dialog);
    dialog.setProxyModel(filter);
    // The source model is there only once setProxyModel has put the filter over the dialog's own
    // file model.
    auto* files = qobject_cast<QFileSystemModel*>(filter->sourceModel());
    if (files == nullptr) return;
    QObject::connect(files, &QFileSystemModel::rootPathChanged, &dialog,
                     [filter, &dialog](const QString& path) {
                         filter->Entered(path);
                         if (filter->Inside(path)) return;
                         // Not from inside the model's own signal: the move back changes its root again.
                         QTimer::singleShot(0, &dialog, [filter, &dialog] {
                             const QString back = filter->WayBack();
                             // The directory is read afresh here, because the dialog may have
                             // moved back inside before the timer ran.
                             if (!back.isEmpty() && !filter->Inside(dialog.directory().absolutePath()))
                                 dialog.setDirectory(back);
                         });
                     });
}

}  // namespace qv
