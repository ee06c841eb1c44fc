// Keeps a file dialog inside the folders the DOS layer reaches: it lists only what a script could
// name (and, above a drive's folder, the folders that lead down to it), and a move to a folder
// outside every drive goes back to the last folder inside one. A typed path to a file outside is
// still refused when it is chosen (QtDialogs).
#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

class QFileDialog;

namespace qv {

class DosFiles;

// Each usable drive's host folder, A: to Z:.
QStringList DriveFolderPaths(const DosFiles& dos);
// Whether hostPath lies in a drive's folder by its path alone, whether or not a script can name it.
bool InsideADriveFolder(const DosFiles& dos, const QString& hostPath);

class DriveFoldersOnly : public QSortFilterProxyModel {
  public:
    DriveFoldersOnly(const DosFiles& dos, QObject* parent);
    // Whether the host path is one a script can name.
    bool Inside(const QString& hostPath) const;
    // Whether the host path is a folder above some drive's folder.
    bool LeadsToADrive(const QString& hostPath) const;
    // The folder a dialog outside every drive goes back to: the last one inside, else the first
    // drive's folder.
    QString WayBack() const;
    void Entered(const QString& hostPath);

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

  private:
    const DosFiles& dos_;
    QStringList driveFolders_;
    QString lastInside_;
};

// Gives dialog the filter and the move back; the dialog owns the filter.
void KeepInsideDrives(QFileDialog& dialog, const DosFiles& dos);

}  // namespace qv
