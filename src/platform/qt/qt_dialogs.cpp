// The Qt dialogs (see qt_dialogs.h).
#include "platform/qt/qt_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "dos/dos_files.h"
#include "platform/message_box.h"
#include "platform/program_caption.h"
#include "platform/qt/drive_folders_only.h"
#include "platform/qt/qt_ansi.h"
#include "platform/qt/qt_dialog_frame.h"
#include "platform/qt/qt_on_demand.h"

namespace qv {

namespace {

// The three dialogs follow the same course: Qt is started, the box is built over its owner's
// window, framed, placed and run until it closes, and the caller's output is written only after
// the answer is accepted. Texts are converted between ANSI and Qt strings on the way in and out,
// and a chosen host path is mapped back to a DOS path. A reply or path that a script cannot hold
// is refused: a message box gives the reason and the call returns false, just as it does for a
// cancel.
constexpr std::string_view kOutsideDrives = "That file lies outside every drive, so scripts cannot reach it.";
constexpr std::string_view kNameNotEightBit =
    "The name of that file, or of a folder on its way, holds characters that a script cannot name.";
constexpr std::string_view kPathTooLong = "The path of that file is too long for a script to name.";
constexpr std::string_view kNotAnsiReply = "The reply holds characters that a script cannot hold.";

// "*.QVR;*.DOC" as a Qt name filter; host names keep their case, so both cases are offered.
QString NameFilter(const FileFilter& filter) {
    QStringList patterns;
    for (const QString& p : AnsiToQString(filter.pattern).split(QChar(';'), Qt::SkipEmptyParts)) {
        patterns << p;
        // "*.QVR;*.DOC" becomes "*.QVR *.qvr *.DOC *.doc"; a pattern already in lower case is
        // listed once.
        if (p.toLower() != p) patterns << p.toLower();
    }
    return QStringLiteral("%1 (%2)").arg(AnsiToQString(filter.description), patterns.join(QChar(' ')));
}

// Each usable drive's folder, so the dialog offers the places a script can reach first.
QList<QUrl> DriveFolders(const DosFiles& dos) {
    QList<QUrl> folders;
    for (const QString& folder : DriveFolderPaths(dos)) folders << QUrl::fromLocalFile(folder);
    return folders;
}

// A dialog frame of fixed size: no window manager offers to maximize it.
void FixSize(QDialog& box) {
    box.adjustSize();  // a QInputDialog makes its layout only now
    FrameAsDialog(box);
    // Set after FrameAsDialog, so that the spacer it adds for the caption counts in the size the
    // layout then holds.
    if (box.layout()) box.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

// The folder of startPath with its name preselected; without one (or when it cannot be
// reached), the current directory with no name.
void QtDialogs::StartAt(QFileDialog& dialog, const std::string& startPath) const {
    std::string host;
    if (!startPath.empty() && dos_.HostPath(startPath, host) == DOS_OK) {
        const QFileInfo file(QString::fromStdString(host));
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
        return;
    }
    if (dos_.HostPath(dos_.CurrentDirectory(), host) == DOS_OK)
        dialog.setDirectory(QString::fromStdString(host));
}

// The constant false lets a caller show the reason and give up in one statement; callers do so
// before touching their output.
bool QtDialogs::Refuse(std::string_view text) {
    boxes_.Show(0, text, kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The window a dialog stands over: its owner's, when that is on the screen (else none, and the
// dialog is centred on the screen).
QWidget* QtDialogs::OwnerOf(Hwnd owner) const {
    // An owner number that gives no widget falls back to parent_, and PlacingOwner then drops a
    // window that is hidden or minimized.
    QWidget* widget = owner != 0 && ownerWidget_ ? ownerWidget_(owner) : nullptr;
    return PlacingOwner(widget ? widget : parent_.data());
}

void QtDialogs::PlaceOverForeign(QDialog& box, Hwnd owner) const {
    // A box with a parent widget is already placed by it, so only a parentless box with an owner
    // number is looked up as another program's window.
    if (box.parentWidget() != nullptr || owner == 0 || !foreignFrame_) return;
    if (const std::optional<QRect> frame = foreignFrame_(owner)) CentreOver(box, *frame);
}

bool QtDialogs::InputBox(Hwnd owner, const InputBoxRequest& request, Text& reply) {
    QtOnDemand::Start();
    QInputDialog box(OwnerOf(owner));
    box.setWindowTitle(AnsiToQString(request.title));
    box.setLabelText(AnsiToQString(request.prompt));
    box.setTextValue(AnsiToQString(request.defaultText));
    FixSize(box);
    PlaceOverForeign(box, owner);
    if (box.exec() != QDialog::Accepted) return false;
    std::string ansi;
    // The reply is refused whole when one character has no 8-bit form; AnsiOfQString would put '?'
    // in its place and change the text unnoticed.
    if (!QStringToAnsi(box.textValue(), ansi)) return Refuse(kNotAnsiReply);
    reply.assign(ansi);
    return true;
}

bool QtDialogs::ArrayBox(Hwnd owner, const ArrayBoxRequest& request, std::vector<std::uint16_t>& chosen) {
    QtOnDemand::Start();
    QDialog box(OwnerOf(owner));
    box.setWindowTitle(AnsiToQString(request.title));
    // The layout belongs to the box, and widgets added to it become the box's children, so they
    // are destroyed with it and need no delete here.
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(AnsiToQString(request.prompt)));
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const std::string& entry : request.entries) list->addItem(AnsiToQString(entry));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);
    FixSize(box);
    PlaceOverForeign(box, owner);
    if (box.exec() != QDialog::Accepted) return false;
    // Cleared only after OK, so a cancel leaves the caller's list as it was. Rows are zero-based
    // and come in list order, not in the order of clicking: picking the third entry and then the
    // first gives 0, 2. OK with nothing selected returns true with an empty list.
    chosen.clear();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) chosen.push_back(static_cast<std::uint16_t>(row));
    return true;
}

bool QtDialogs::ChooseFile(Hwnd owner, const FileDialogRequest& request, Text& path) {
    QtOnDemand::Start();
    QFileDialog dialog(OwnerOf(owner), AnsiToQString(request.caption));
    // The proxy filter works only in Qt's own dialog, so this must be set before KeepInsideDrives.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(AnsiToQString(request.defaultExtension));
    QStringList filters;
    for (const FileFilter& f : request.filters) filters << NameFilter(f);
    dialog.setNameFilters(filters);
    dialog.setSidebarUrls(DriveFolders(dos_));
    // Installed before StartAt, so that a root change made there is already seen by the filter and
    // a start folder inside a drive is remembered as the place to go back to.
    KeepInsideDrives(dialog, dos_);
    StartAt(dialog, request.startPath);
    FrameAsDialog(dialog);
    PlaceOverForeign(dialog, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().front();
    std::string dosPath = dos_.MappedDosPath(chosen.toStdString());
    // An empty mapping does not say why it failed, so the path prefix decides: under a drive's
    // folder the name is to blame, elsewhere the place is.
    if (dosPath.empty()) return Refuse(InsideADriveFolder(dos_, chosen) ? kNameNotEightBit : kOutsideDrives);
    if (dosPath.size() > Text::kCapacity) return Refuse(kPathTooLong);
    path.assign(dosPath);
    return true;
}

}  // namespace qv
