// ASK and QUERY when the platform cannot show the box (it answers 0).
#include <gtest/gtest.h>

#include "control/control_test_util.h"
#include "platform/message_box.h"
#include "values/variables.h"

namespace qv {
namespace {

// Stands in for the platform's message boxes and answers 0 to each request, so the test can see
// what ASK, QUERY and MESSAGE make of it.
class NoBoxes : public MessageBoxes {
  public:
    std::uint16_t Show(Hwnd, std::string_view, std::string_view, std::uint16_t) override { return 0; }
    void Beep(std::uint16_t) override {}
};

TEST(MessageBox, ABoxThatCannotBeShownStoresNoAnswerWord) {
    test::SimContext sc;
    NoBoxes none;
    sc->platform.boxes = &none;
    // Both variables start with recognisable values: ASK aborts and leaves "kept" alone, while
    // QUERY succeeds and overwrites 9 with the 0.
    StoreString(*sc, VT_STRING, 0, "kept");
    StoreNumber(*sc, VT_INT, 0, 9);
    EXPECT_EQ(test::RunStatement(sc, "ASK $A \"x\""), ST_ABORT);
    EXPECT_EQ(FetchString(*sc, VT_STRING, 0).view(), "kept");
    EXPECT_EQ(test::RunStatement(sc, "QUERY #A \"x\""), ST_OK);
    EXPECT_EQ(FetchNumber(*sc, VT_INT, 0), 0);
    EXPECT_EQ(test::RunStatement(sc, "MESSAGE \"x\""), ST_OK);
}

}  // namespace
}  // namespace qv
