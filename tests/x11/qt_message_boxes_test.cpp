// Message boxes on Qt, on the offscreen platform (no X server needed): each style shows its
// buttons with their names, its icon and its default button, texts come across from ANSI, and
// the answer is the button the user pressed (Escape: Cancel where the box has one).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/host/qt_message_boxes.h"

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
    // In the four rows between the first and the last, the pressed button is not the default, so
    // an answer taken from the default would fail.
    const Row rows[] = {
        {MB_OK, {"OK"}, "OK", "OK", QMessageBox::NoIcon, IDOK},
        {MB_OKCANCEL | MB_ICONSTOP | MB_DEFBUTTON2,
         {"Cancel", "OK"},
         "Cancel",
         "OK",
         QMessageBox::Critical,
         IDOK},
        {MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3,
         {"Cancel", "No", "Yes"},
         "Cancel",
         "No",
         QMessageBox::Question,
         IDNO},
        {MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION,
         {"Abort", "Ignore", "Retry"},
         "Abort",
         "Ignore",
         QMessageBox::Warning,
         IDIGNORE},
        {MB_RETRYCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2,
         {"Cancel", "Retry"},
         "Cancel",
         "Retry",
         QMessageBox::Information,
         IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, {"No", "Yes"}, "Yes", "Yes", QMessageBox::NoIcon, IDYES},  // no third: the
                                                                                              // first
    };
    QtMessageBoxes boxes([](Hwnd) { return nullptr; }, [] {});
    for (const Row& r : rows) {
        Seen seen;
        ArmAnswer(seen, [&r](QMessageBox& box) { Press(box, r.press); });
        // The bytes are Windows-1252: E9 is an accented e, and 93 and 94 are curly quotes. Read as
        // Latin-1 the quotes would become control characters and differ from the UTF-8 text
        // expected below.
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

}  // namespace
}  // namespace qv
