// The Qt faces of INPUT, ARRAYBOX and COMMFILEBOX, on the offscreen platform: what each shows,
// the reply in the script's 8-bit form, Cancel, and the refusals (a reply a script cannot hold,
// a file outside every drive). A modal dialog is answered by an action armed before the call
// that blocks.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <type_traits>

#include "dos/dos_files.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_boxes.h"

namespace qv {
namespace {

// Acts on the next modal widget of type T as soon as it is shown (another one may come first).
template <typename T = QDialog>
void WhenModal(std::type_identity_t<std::function<void(T*)>> act) {
    // The dialog call blocks in its own event loop, which still runs timers, so polling every 10
    // ms reaches the dialog from inside the call. The application owns the timer, so it outlives
    // this function.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        // A null cast means that no modal widget is up yet, or that one of another type is. The
        // timer keeps running, so actions for different types can be armed together and each waits
        // for its own. With the default T, a message box matches too, being a QDialog.
        if (!modal) return;
        // Stopped before acting, because an action may spin the event loop itself (QTest::qWait
        // does) and a later tick would run it a second time. The timer is deleted later since this
        // code runs in its own signal.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start(10);
}

// The next message box's text is kept, then the box is answered OK.
void AnswerBox(QString& text) {
    // The string is captured by reference and written only once the box appears, so it must
    // outlive the dialog call that follows.
    WhenModal<QMessageBox>([&text](QMessageBox* box) {
        text = box->text();
        box->findChild<QPushButton*>(QStringLiteral("box-button-1"))->click();
    });
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it. Every
// test thus gets a new temporary tree in which C: is the "drive" folder and outside.qvr lies
// beside it, reachable through no drive.
class QtDialogsTest : public QObject {
    Q_OBJECT

    std::string dir_;
    std::unique_ptr<DosFiles> dos_;
    std::unique_ptr<QtMessageBoxes> boxes_;
    // Declared last because it is built from the two objects above: members are destroyed in
    // reverse order, so it goes first.
    std::unique_ptr<QtDialogs> dialogs_;

  private slots:
    void init() {
        // mkdtemp overwrites the six X's in place, so the string must be writable and afterwards
        // holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "qvdlg-XXXXXX").string();
        QVERIFY(mkdtemp(pattern.data()) != nullptr);
        dir_ = pattern;
        std::filesystem::create_directory(dir_ + "/drive");
        std::filesystem::create_directory(dir_ + "/drive/Sub");
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before any dialog looks for it.
        std::ofstream(dir_ + "/drive/Sub/Found.qvr") << "END";
        std::ofstream(dir_ + "/outside.qvr") << "END";
        dos_ = std::make_unique<DosFiles>();
        QVERIFY(dos_->MapDrive('C', dir_ + "/drive"));
        boxes_ = std::make_unique<QtMessageBoxes>([](Hwnd) { return nullptr; }, [] {});
        dialogs_ = std::make_unique<QtDialogs>(*dos_, *boxes_);
    }

    void cleanup() { std::filesystem::remove_all(dir_); }

    void inputBoxShowsTheRequestAndRepliesInEightBits() {
        QString title, label, shown;
        WhenModal<QInputDialog>([&](QInputDialog* box) {
            title = box->windowTitle();
            label = box->labelText();
            shown = box->textValue();
            // The euro sign tells code pages apart: it is byte 0x80 in Windows-1252 but has no
            // place in Latin-1. The é is 0xE9 in both, so "Café €" must come back as the six bytes
            // checked below.
            box->setTextValue(QStringLiteral("Caf\u00E9 \u20AC"));
            box->accept();
        });
        Text reply;
        QVERIFY(dialogs_->InputBox(0, InputBoxRequest{"Your name?", "Anne", "Ask"}, reply));
        QCOMPARE(title, QStringLiteral("Ask"));
        QCOMPARE(label, QStringLiteral("Your name?"));
        QCOMPARE(shown, QStringLiteral("Anne"));
        QCOMPARE(std::string(reply.view()), std::string("Caf\xE9 \x80"));

        WhenModal([](QDialog* d) { d->reject(); });
        // Seeded with a value so that a cancelled box which still wrote to the reply would be
        // noticed.
        Text untouched("kept");
        QVERIFY(!dialogs_->InputBox(0, InputBoxRequest{"p", "", "t"}, untouched));
        QCOMPARE(std::string(untouched.view()), std::string("kept"));
    }

    void inputBoxRefusesAReplyAScriptCannotHold() {
        // Both actions are armed before the one blocking call. The input dialog comes up first and
        // is accepted; the message box action skips it by type and answers the refusal that
        // follows.
        WhenModal<QInputDialog>([](QInputDialog* box) {
            box->setTextValue(QStringLiteral("\u0101"));  // no 8-bit form
            box->accept();
        });
        QString refusal;
        AnswerBox(refusal);
        Text reply;
        QVERIFY(!dialogs_->InputBox(0, InputBoxRequest{"p", "", "t"}, reply));
        QCOMPARE(refusal, QStringLiteral("The reply holds characters that a script cannot hold."));
    }

    void arrayBoxListsTheEntriesInOrderAndGivesTheChosenRows() {
        QStringList listed;
        WhenModal([&listed](QDialog* w) {
            auto* list = w->findChild<QListWidget*>();
            QVERIFY2(list, "the array box has no list");
            for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
            // Rows 0 and 2 are picked with a gap between them, so the expected {0, 2} shows that
            // the result holds zero-based positions, not a count or a range.
            list->item(0)->setSelected(true);
            list->item(2)->setSelected(true);
            w->accept();
        });
        std::vector<std::uint16_t> chosen;
        QVERIFY(
            dialogs_->ArrayBox(0, ArrayBoxRequest{"Pick", "Files", {"A.TXT", "B\xE9.TXT", "C.TXT"}}, chosen));
        QCOMPARE(listed, (QStringList{"A.TXT", QStringLiteral("B\u00E9.TXT"), "C.TXT"}));
        QCOMPARE(chosen, (std::vector<std::uint16_t>{0, 2}));

        WhenModal([](QDialog* d) { d->reject(); });
        QVERIFY(!dialogs_->ArrayBox(0, ArrayBoxRequest{"Pick", "Files", {"A.TXT"}}, chosen));
    }

    void fileDialogReturnsADosPathAndRefusesFilesOutsideEveryDrive() {
        QList<QUrl> sidebar;
        // The host path is copied into the action, since this parameter is gone by the time the
        // timer fires; the sidebar list is shared by reference with the checks below.
        auto choose = [&sidebar](std::string host) {
            WhenModal<QFileDialog>([host, &sidebar](QFileDialog* dialog) {
                sidebar = dialog->sidebarUrls();
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QString::fromStdString(host));
                // QFileDialog makes its accept() protected, so it is called by name through the
                // meta-object, which still reaches the override.
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
        FileDialogRequest open;
        open.caption = "Open";
        open.filters = {FileFilter{"Scripts", "*.QVR"}};
        Text path;
        // The "drive" folder is the root of C:, so what follows it becomes the DOS path:
        // /drive/Sub/Found.qvr gives C:\Sub\Found.qvr, with the case used on disk.
        choose(dir_ + "/drive/Sub/Found.qvr");
        QVERIFY(dialogs_->ChooseFile(0, open, path));
        QCOMPARE(std::string(path.view()), std::string("C:\\Sub\\Found.qvr"));
        QVERIFY2(sidebar.contains(QUrl::fromLocalFile(QString::fromStdString(dir_ + "/drive"))),
                 "the dialog does not offer drive C:'s folder");

        QString refusal;
        // This file exists, so the refusal can only concern where it lies, not a missing file.
        choose(dir_ + "/outside.qvr");
        AnswerBox(refusal);
        Text untouched("kept");
        QVERIFY(!dialogs_->ChooseFile(0, open, untouched));
        QCOMPARE(refusal, QStringLiteral("That file lies outside every drive, so scripts cannot reach it."));
        QCOMPARE(std::string(untouched.view()), std::string("kept"));
    }

    // The dialog's UTF-8 host names reach the script as its 8-bit names, and back.
    void fileDialogPathsRoundTripNamesBeyondAscii() {
        // C3 A9 is é in UTF-8, two bytes on the host, where the script's form has the single byte
        // E9.
        std::filesystem::create_directory(dir_ + "/drive/R\xC3\xA9sum\xC3\xA9");
        std::ofstream(dir_ + "/drive/R\xC3\xA9sum\xC3\xA9/caf\xC3\xA9.qvr") << "END";
        QString folder;
        WhenModal<QFileDialog>([this, &folder](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString(dir_ + "/drive/R\xC3\xA9sum\xC3\xA9/caf\xC3\xA9.qvr"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        FileDialogRequest open;
        open.caption = "Open";
        // The folder is spelled with a small r and x.qvr does not exist, yet the dialog must open
        // in the real folder: case is ignored and only the folder part has to be found.
        open.startPath = "C:\\r\xE9sum\xE9\\x.qvr";
        Text path;
        QVERIFY(dialogs_->ChooseFile(0, open, path));
        QCOMPARE(folder, QString::fromUtf8(dir_ + "/drive/R\xC3\xA9sum\xC3\xA9"));
        QCOMPARE(std::string(path.view()), std::string("C:\\R\xE9sum\xE9\\caf\xE9.qvr"));

        // A new name a script could not spell is refused for what it is, not as lying elsewhere.
        WhenModal<QFileDialog>([this](QFileDialog* dialog) {
            // E6 97 A5 is one character, U+65E5, which has no 8-bit form.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString(dir_ + "/drive/\xE6\x97\xA5.qvr"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QString refusal;
        AnswerBox(refusal);
        FileDialogRequest save;
        // Save mode lets a name through that is not on disk yet; when opening, the dialog itself
        // would turn down a missing file.
        save.save = true;
        save.caption = "Save";
        Text untouched("kept");
        QVERIFY(!dialogs_->ChooseFile(0, save, untouched));
        QCOMPARE(refusal,
                 QStringLiteral("The name of that file, or of a folder on its way, holds characters that a "
                                "script cannot name."));
        QCOMPARE(std::string(untouched.view()), std::string("kept"));
    }

    // Up from a drive's folder, or straight to a folder outside, the dialog goes back inside; it
    // lists nothing a script cannot name.
    void fileDialogStaysInsideTheDrives() {
        const QString drive = QString::fromStdString(dir_ + "/drive");
        QStringList visited;
        // Each flag starts at the value that fails its check, so an action that returns early
        // cannot let the test pass.
        bool outsideListed = true, driveListed = false, insideListed = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            // A failed check returns early: the dialog still closes.
            const std::unique_ptr<QFileDialog, void (*)(QFileDialog*)> closing(
                dialog, [](QFileDialog* d) { d->reject(); });
            auto* up = dialog->findChild<QToolButton*>(QStringLiteral("toParentButton"));
            QVERIFY2(up, "the file dialog has no parent button");
            visited << dialog->directory().absolutePath();
            // The dialog starts in Sub, so the first step up lands on C:'s own folder, which is
            // allowed; only the second one leaves the drive.
            up->click();
            QTRY_COMPARE(dialog->directory().absolutePath(), drive);
            up->click();  // to the folder above C:'s
            // Gives the dialog time to leave and be sent back. Without the pause, the comparison
            // could succeed on the drive folder before the move had taken effect.
            QTest::qWait(50);
            QTRY_COMPARE(dialog->directory().absolutePath(), drive);
            dialog->setDirectory(QStringLiteral("/"));
            QTest::qWait(50);
            QTRY_COMPARE(dialog->directory().absolutePath(), drive);
            // The dialog shows its file system model through a filtering proxy. A source entry
            // that maps to an invalid proxy index has been filtered out, which is how the helper
            // below tells what is listed.
            auto* files = qobject_cast<QFileSystemModel*>(dialog->proxyModel()->sourceModel());
            QVERIFY(files);
            auto listed = [&](const std::string& host) {
                return dialog->proxyModel()
                    ->mapFromSource(files->index(QString::fromStdString(host)))
                    .isValid();
            };
            outsideListed = listed(dir_ + "/outside.qvr");
            // The drive folder's own parent is outside every drive, but the folder has to stay
            // listed or there would be no way down into C:.
            driveListed = listed(dir_ + "/drive");
            insideListed = listed(dir_ + "/drive/Sub/Found.qvr");
        });
        FileDialogRequest open;
        open.caption = "Open";
        open.startPath = "C:\\Sub\\Found.qvr";
        Text path;
        // The guard in the action rejects the dialog when the action ends, so the call reports a
        // cancel.
        QVERIFY(!dialogs_->ChooseFile(0, open, path));
        QCOMPARE(visited, QStringList{drive + "/Sub"});
        QVERIFY2(!outsideListed, "a file outside every drive is listed");
        QVERIFY2(driveListed, "the folder that leads to C: is not listed");
        QVERIFY2(insideListed, "a file inside C: is not listed");
    }

    // An existing file is taken at once, or after the dialog's own question, as the request says.
    void saveDialogAsksBeforeReplacingOnlyWhenAsked() {
        for (const bool asks : {false, true}) {
            WhenModal<QFileDialog>([this](QFileDialog* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QString::fromStdString(dir_ + "/drive/Sub/Found.qvr"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
            QString question;
            // A repeating local timer instead of WhenModal: in the round without a question, an
            // armed action would stay pending and catch some later message box.
            QTimer watch;  // says Yes to any question the dialog asks
            connect(&watch, &QTimer::timeout, [&question] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                question = box->text();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                if (yes)
                    yes->click();
                else
                    box->reject();
            });
            watch.start(10);
            FileDialogRequest save;
            save.save = true;
            save.caption = "Save";
            save.askBeforeReplacing = asks;
            Text path;
            QVERIFY(dialogs_->ChooseFile(0, save, path));
            watch.stop();
            QCOMPARE(std::string(path.view()), std::string("C:\\Sub\\Found.qvr"));
            QCOMPARE(question.contains(QStringLiteral("already exists")), asks);
        }
    }

    void saveDialogStartsAtTheGivenFileOrInTheCurrentDirectory() {
        QString folder, name;
        auto look = [&folder, &name] {
            WhenModal<QFileDialog>([&folder, &name](QFileDialog* dialog) {
                folder = dialog->directory().absolutePath();
                name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                dialog->reject();
            });
        };
        FileDialogRequest save;
        save.save = true;
        save.caption = "Save";
        save.startPath = "C:\\sub\\FOUND.QVR";  // as the script's name may spell it
        Text path;
        look();
        QVERIFY(!dialogs_->ChooseFile(0, save, path));
        QCOMPARE(folder, QString::fromStdString(dir_ + "/drive/Sub"));
        QCOMPARE(name, QStringLiteral("Found.qvr"));

        save.startPath.clear();  // untitled
        QVERIFY(dos_->ChangeDirectory("C:\\") == DOS_OK);
        look();
        QVERIFY(!dialogs_->ChooseFile(0, save, path));
        QCOMPARE(folder, QString::fromStdString(dir_ + "/drive"));
        QCOMPARE(name, QString());
    }
};

}  // namespace qv

QTEST_MAIN(qv::QtDialogsTest)
#include "qt_dialogs_test.moc"
