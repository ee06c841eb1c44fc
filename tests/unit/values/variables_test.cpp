// The variable store: families, element indexes, atom ownership, reset and release.
#include "values/variables.h"

#include <gtest/gtest.h>

#include "state/status.h"
#include "support/fresh_context.h"

namespace qv {
namespace {

// These tests store values by type and index and read them back, covering letter variables and
// arrays. Numbers are cut to the width of their type, while strings are held as counted atoms, so
// several tests also watch the atom table. An index or type that does not fit is refused without a
// trace.
TEST(ElementIndex, WrapsEveryValueIntoTheArray) {
    const struct {
        std::int32_t value;
        int element;
    } cases[] = {{0, 0},    {3, 3},     {999, 999},   {1000, 0},        {1003, 3},
                 {-1, 999}, {-1000, 0}, {-1001, 999}, {INT32_MIN, 352}, {INT32_MAX, 647}};
    // A plain remainder would be negative below zero: INT32_MIN leaves -648, and adding 1000 gives
    // 352. An exact multiple such as -1000 must give 0, not 1000.
    for (const auto& c : cases) EXPECT_EQ(ElementIndex(c.value), c.element) << c.value;
}

TEST(VariableStore, FamiliesAreIndependent) {
    test::FreshContext fc;
    StoreNumber(*fc, VT_INT, 0, 1);
    StoreNumber(*fc, VT_LONG, 0, 2);
    StoreString(*fc, VT_STRING, 0, "three");
    StoreHandle(*fc, VT_HANDLE, 0, 4);
    StoreNumber(*fc, VT_INT | VT_ARRAY, 0, 5);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 0), 1);
    EXPECT_EQ(FetchNumber(*fc, VT_LONG, 0), 2);
    EXPECT_EQ(FetchString(*fc, VT_STRING, 0).view(), "three");
    EXPECT_EQ(FetchHandle(*fc, VT_HANDLE, 0), 4);
    EXPECT_EQ(FetchNumber(*fc, VT_INT | VT_ARRAY, 0), 5);
    // Never stored, so it would show a write that strayed from another family.
    EXPECT_EQ(FetchNumber(*fc, VT_LONG | VT_ARRAY, 0), 0);
}

TEST(VariableStore, NumbersKeepTheirWidth) {
    test::FreshContext fc;
    StoreNumber(*fc, VT_INT, 2, 70000);
    // Only the low 16 bits stay: 70000 - 65536 = 4464. Above 32767 the sign flips too, as with
    // 40000 below.
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 2), 4464);
    StoreNumber(*fc, VT_INT, 2, -32768);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 2), -32768);
    StoreNumber(*fc, VT_INT | VT_ARRAY, 999, 40000);
    EXPECT_EQ(FetchNumber(*fc, VT_INT | VT_ARRAY, 999), 40000 - 65536);
    StoreNumber(*fc, VT_LONG, 25, INT32_MIN);
    EXPECT_EQ(FetchNumber(*fc, VT_LONG, 25), INT32_MIN);
}

TEST(VariableStore, OutOfRangeIndexesAndWrongTypesTouchNothing) {
    test::FreshContext fc;
    // Letters run from 0 to 25 and elements from 0 to 999, so 26 and 1000 are each one past the
    // end.
    StoreNumber(*fc, VT_INT, 26, 9);
    StoreNumber(*fc, VT_INT | VT_ARRAY, 1000, 9);
    StoreNumber(*fc, VT_INT, -1, 9);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 26), 0);
    EXPECT_EQ(FetchNumber(*fc, VT_STRING, 0), 0);
    EXPECT_EQ(StoreString(*fc, VT_INT, 0, "x"), ST_ABORT);
    EXPECT_EQ(StoreString(*fc, VT_STRING, 26, "x"), ST_ABORT);
    EXPECT_EQ(fc.atoms.Count(), 0u);  // the refused store left no atom behind
}

TEST(VariableStore, StringEntriesOwnOneReference) {
    test::FreshContext fc;
    ASSERT_EQ(StoreString(*fc, VT_STRING, 0, "abc"), ST_OK);
    ASSERT_EQ(StoreString(*fc, VT_STRING, 0, "abc"), ST_OK);
    Atom abc = fc.atoms.Find("abc");
    // One and not two: storing over an entry gives back the reference it held, even when the text
    // is the same.
    EXPECT_EQ(fc.atoms.RefCount(abc), 1);
    ASSERT_EQ(StoreString(*fc, VT_STRING, 0, ""), ST_OK);
    EXPECT_EQ(fc.atoms.RefCount(abc), 0);
    // An empty text takes no atom; the entry holds 0 instead.
    EXPECT_EQ(fc->vars.stringLetters[0], 0);
    EXPECT_TRUE(FetchString(*fc, VT_STRING, 0).empty());

    // Texts that differ only in case are two texts: each variable keeps its own spelling.
    StoreString(*fc, VT_STRING, 0, "Hello");
    StoreString(*fc, VT_STRING, 1, "HELLO");
    EXPECT_EQ(FetchString(*fc, VT_STRING, 0).view(), "Hello");
    EXPECT_EQ(FetchString(*fc, VT_STRING, 1).view(), "HELLO");
}

TEST(VariableStore, OutOfMemoryLeavesTheVariable) {
    // Room for a single atom, so a second distinct text cannot be added.
    test::FreshContext fc(1);
    ASSERT_EQ(StoreString(*fc, VT_STRING, 0, "kept"), ST_OK);
    // The new text needs its atom while the old one is still held, so replacing fails here
    // although "kept" would have made room. That order is what keeps the old value intact on
    // failure.
    EXPECT_EQ(StoreString(*fc, VT_STRING, 0, "other"), ST_OUT_OF_MEMORY);
    EXPECT_EQ(FetchString(*fc, VT_STRING, 0).view(), "kept");
    EXPECT_EQ(StoreString(*fc, VT_STRING, 1, "KEPT"), ST_OUT_OF_MEMORY);  // another text, no room
    EXPECT_TRUE(FetchString(*fc, VT_STRING, 1).empty());
    EXPECT_EQ(StoreString(*fc, VT_STRING, 1, "kept"), ST_OK);  // an existing atom still resolves
    EXPECT_EQ(FetchString(*fc, VT_STRING, 1).view(), "kept");
}

TEST(VariableStore, ReleaseAndResetAtRunBoundaries) {
    test::FreshContext fc;
    // Index 25 and element 999 are the last of their families, so a release loop that stopped one
    // short would leave an atom counted.
    StoreString(*fc, VT_STRING, 25, "zed");
    StoreString(*fc, VT_STRING | VT_ARRAY, 999, "last");
    StoreNumber(*fc, VT_LONG, 3, 8);
    // Gives back the atoms but leaves their numbers in the entries, so ResetVariables has to clear
    // them without another release.
    ReleaseStrings(*fc);
    EXPECT_EQ(fc.atoms.Count(), 0u);
    ResetVariables(*fc);  // must not release the stale atoms again
    EXPECT_EQ(fc.atoms.Count(), 0u);
    EXPECT_EQ(FetchNumber(*fc, VT_LONG, 3), 0);
    EXPECT_TRUE(FetchString(*fc, VT_STRING, 25).empty());
}

}  // namespace
}  // namespace qv
