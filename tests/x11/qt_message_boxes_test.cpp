// Message boxes on Qt, on the offscreen platform (no X server needed): each style shows its
// buttons with their names and mnemonics, its icon and its default button, texts come across from
// ANSI, and the answer is the button the user pressed, or whose letter was typed (Escape: Cancel
// where the box has one); a box is wide enough for its caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/qt/qt_message_boxes.h"

namespace qv {
namespace {

// Shows real message boxes without a screen and answers them from inside their own event loop.
// Show blocks until the box closes, so each test first arms a timer that fires once the box is up,
// records its content and then presses a button or key. The tests afterwards compare that record
// and the returned answer. One application object is created before the first test and destroyed
// after the last, since widgets need it to exist.
class QtOffscreen : public ::testing::Environment {
  public:
    void SetUp() override {
        // Qt reads the platform when the application object is constructed, so this must come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    // QApplication keeps a reference to the count and uses the argument array for its whole life,
    // so both are members here. They are declared before the application, which is therefore
    // destroyed first.
    int argc_ = 1;
    char name_[16] = "qv_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// Registered during static initialization, ahead of the test run. The framework takes ownership
// and deletes the object.
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtOffscreen);

// Filled by the timer callback while Show is still blocking, and read after it has returned.
struct Seen {
    QString title, text, defaultButton;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Arms the answer before the box blocks: once the box is up, what it shows is noted and act
// answers it.
void ArmAnswer(Seen& seen, std::function<void(QMessageBox&)> act) {
    // The record is captured by reference and must outlive the box, while the action is copied
    // because the argument is gone by the time the timer fires.
    QTimer::singleShot(0, [&seen, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        // The order of buttons depends on the platform's layout, so names are sorted before they
        // are compared with the sorted lists in the rows.
        seen.buttons.sort();
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        act(*box);
    });
}

// Finds the button by its exact visible text and clicks it, which also proves that the name is
// shown as expected.
void Press(QMessageBox& box, const QString& name) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == name) return b->click();
    ADD_FAILURE() << "no button " << name.toStdString();
}

TEST(QtMessageBoxes, StylesShowTheirButtonsIconAndDefaultAndAnswerThePressedOne) {
    struct Row {
        std::uint16_t style;
        QStringList buttons;  // sorted
        QString defaultButton, press;
        QMessageBox::Icon icon;
        std::uint16_t answer;
    };
    const Row rows[] = {
        {MB_OK, {"OK"}, "OK", "OK", QMessageBox::NoIcon, IDOK},
        {MB_OKCANCEL | MB_ICONSTOP | MB_DEFBUTTON2,
         {"Cancel", "OK"},
         "Cancel",
         "OK",
         QMessageBox::Critical,
         IDOK},
        {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3,
         {"&No", "&Yes", "Cancel"},
         "Cancel",
         "&No",
         QMessageBox::Question,
         IDNO},
        {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION,
         {"&Abort", "&Ignore", "&Retry"},
         "&Abort",
         "&Ignore",
         QMessageBox::Warning,
         IDIGNORE},
        {MB_RETRYCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2,
         {"&Retry", "Cancel"},
         "Cancel",
         "&Retry",
         QMessageBox::Information,
         IDRETRY},
        // No third button: the first is the default.
        {MB_YESNO | MB_DEFBUTTON3, {"&No", "&Yes"}, "&Yes", "&Yes", QMessageBox::NoIcon, IDYES},
    };
    QtMessageBoxes boxes([](Hwnd) { return nullptr; }, [] {});
    for (const Row& r : rows) {
        Seen seen;
        ArmAnswer(seen, [&r](QMessageBox& box) { Press(box, r.press); });
        EXPECT_EQ(boxes.Show(0, "Caf\xE9 \x93ok\x94", "Quorvale - Error", r.style), r.answer) << r.style;
        EXPECT_EQ(seen.buttons, r.buttons) << r.style;
        EXPECT_EQ(seen.defaultButton, r.defaultButton) << r.style;
        EXPECT_EQ(seen.icon, r.icon) << r.style;
        EXPECT_EQ(seen.title, QString("Quorvale - Error"));
        EXPECT_EQ(seen.text, QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D"));
    }
}

// Without a Cancel button Escape still closes the plain OK box, and the answer is then IDOK.
TEST(QtMessageBoxes, EscapeAnswersCancelWhereTheBoxHasIt) {
    QtMessageBoxes boxes([](Hwnd) { return nullptr; }, [] {});
    const std::pair<std::uint16_t, std::uint16_t> rows[] = {
        {MB_YESNOCANCEL, IDCANCEL}, {MB_OKCANCEL | MB_DEFBUTTON1, IDCANCEL}, {MB_OK, IDOK}};
    for (const auto& [style, answer] : rows) {
        Seen seen;
        // The key goes to the box itself, not to a button, so Qt's own choice of escape button is
        // what is tested.
        ArmAnswer(seen, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(boxes.Show(0, "text", "caption", style), answer) << style;
    }
}

// A letter alone answers its button; Enter answers the default button. (Alt with the letter goes
// through the shortcut map, which wants an active window: the X11 test presses it.)
TEST(QtMessageBoxes, AButtonsLetterOrEnterAnswersTheBox) {
    struct Row {
        std::uint16_t style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t answer;
    };
    const Row rows[] = {
        {MB_YESNO, Qt::Key_N, Qt::NoModifier, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, Qt::Key_Y, Qt::NoModifier, IDYES},
        {MB_YESNOCANCEL, Qt::Key_N, Qt::NoModifier, IDNO},
        {MB_ABORTRETRYIGNORE, Qt::Key_I, Qt::NoModifier, IDIGNORE},
        {MB_ABORTRETRYIGNORE, Qt::Key_R, Qt::NoModifier, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, Qt::Key_A, Qt::NoModifier, IDABORT},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, Qt::Key_R, Qt::NoModifier, IDRETRY},
        {MB_OKCANCEL | MB_DEFBUTTON2, Qt::Key_Return, Qt::NoModifier, IDCANCEL},
        {MB_OKCANCEL, Qt::Key_Return, Qt::NoModifier, IDOK},
    };
    QtMessageBoxes boxes([](Hwnd) { return nullptr; }, [] {});
    for (const Row& r : rows) {
        Seen seen;
        ArmAnswer(seen, [&r](QMessageBox& box) {
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, r.key, r.modifiers);
            // A key that answers nothing must not leave the test waiting for ever.
            QTimer::singleShot(3000, &box, [&box, &r] {
                ADD_FAILURE() << "the key " << r.key << " did not answer the box " << r.style;
                box.reject();
            });
        });
        EXPECT_EQ(boxes.Show(0, "text", "caption", r.style), r.answer) << r.style << " key " << r.key;
    }
}

// A long caption over a short text widens the box: the caption in the bold title font fits, with
// room left for the frame's icon and buttons.
TEST(QtMessageBoxes, ABoxIsAsWideAsItsCaptionNeeds) {
    QtMessageBoxes boxes([](Hwnd) { return nullptr; }, [] {});
    const QString caption = QStringLiteral("Greeting from the nightly report of the warehouse");
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
    int shortWidth = 0, longWidth = 0;
    for (const auto& [title, widthOut] :
         {std::pair{QStringLiteral("G"), &shortWidth}, std::pair{caption, &longWidth}}) {
        Seen seen;
        int* width = widthOut;  // clang 14 cannot capture a structured binding
        ArmAnswer(seen, [width](QMessageBox& box) {
            *width = box.width();
            box.accept();
        });
        boxes.Show(0, "Done", title.toStdString(), MB_OK);
    }
    EXPECT_GE(longWidth, captionWidth + 2 * QFontMetrics(bold).height());
    EXPECT_LT(shortWidth, captionWidth);
}

}  // namespace
}  // namespace qv
