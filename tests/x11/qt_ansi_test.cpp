// The ANSI bridge to Qt strings: every byte travels as its one character and comes back, the
// editor's CR LF becomes Qt's line break, and what has no 8-bit form is '?' or refused.
#include "platform/qt/qt_ansi.h"

#include <gtest/gtest.h>

#include <QString>

namespace qv {
namespace {

TEST(QtAnsi, EveryByteIsOneCharacterAndComesBack) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const QString text = QStringOfAnsi(all);
    ASSERT_EQ(text.size(), 255);
    EXPECT_EQ(text.at(0x80 - 1), QChar(0x20AC));  // euro
    EXPECT_EQ(text.at(0x81 - 1), QChar(0x81));    // undefined: its C1 control, not U+FFFD
    EXPECT_EQ(text.at(0xE9 - 1), QChar(0xE9));
    EXPECT_EQ(AnsiOfQString(text), all);
    std::string exact;
    ASSERT_TRUE(QStringToAnsi(text, exact));
    EXPECT_EQ(exact, std::string(all).replace(all.find('\n'), 1, "\r\n"));  // line breaks are CR LF
}

TEST(QtAnsi, TheEditorsLineEndsAndCharactersWithNoByte) {
    EXPECT_EQ(AnsiToQString("a\r\nb\rc\nd\r\n"), QString::fromUtf8("a\nb\rc\nd\n"));
    EXPECT_EQ(QStringOfAnsi("a\r\nb"), QString::fromUtf8("a\r\nb"));
    std::string ansi = "kept";
    EXPECT_TRUE(QStringToAnsi(QString::fromUtf8("x\ny") + QChar::ParagraphSeparator, ansi));
    EXPECT_EQ(ansi, "x\r\ny\r\n");
    const QString refusedTexts[] = {QString::fromUtf8("a\xE6\x97\xA5"), QString(QChar(0)),
                                    QString(QChar(0x80))};
    for (const QString& refused : refusedTexts) {
        ansi = "kept";
        EXPECT_FALSE(QStringToAnsi(refused, ansi)) << refused.toStdString();
        EXPECT_EQ(ansi, "kept");
    }
    // Leniently, one '?' per character, a pair of surrogates being one.
    const QString foreign = QString::fromUtf8("\xE6\x97\xA5 \xF0\x9F\x98\x80 \xE2\x80\x9Cq\xE2\x80\x9D");
    EXPECT_EQ(AnsiOfQString(foreign), "? ? \x93q\x94");
}

}  // namespace
}  // namespace qv
