// The global atom table: case-insensitive sharing, first spelling, reference counts, capacity.
#include "platform/atoms.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(AtomTable, SharesAtomsWithoutRegardToCaseAndKeepsFirstSpelling) {
    AtomTable atoms;
    Atom a = atoms.Add("Hello");
    Atom b = atoms.Add("HELLO");
    ASSERT_NE(a, 0);
    EXPECT_EQ(a, b);
    EXPECT_GE(a, 0xC000);
    EXPECT_EQ(atoms.RefCount(a), 2);
    Text name;
    ASSERT_TRUE(atoms.GetName(b, name));
    EXPECT_EQ(name, "Hello");
    EXPECT_EQ(atoms.Add("h\xC9llo"), atoms.Add("H\xE9LLO"));  // accented letters fold too
}

TEST(AtomTable, DeleteDropsOneReferenceAndTheAtomAtZero) {
    AtomTable atoms;
    Atom a = atoms.Add("x");
    atoms.Add("X");
    EXPECT_TRUE(atoms.Delete(a));
    Text name;
    EXPECT_TRUE(atoms.GetName(a, name));
    EXPECT_TRUE(atoms.Delete(a));
    EXPECT_FALSE(atoms.GetName(a, name));
    EXPECT_TRUE(name.empty());
    EXPECT_FALSE(atoms.Delete(a));
    EXPECT_EQ(atoms.Count(), 0u);
    // A new spelling wins once the old atom is gone.
    Atom c = atoms.Add("X");
    ASSERT_TRUE(atoms.GetName(c, name));
    EXPECT_EQ(name, "X");
}

TEST(AtomTable, RefusesEmptyOverlongAndUnknown) {
    AtomTable atoms;
    EXPECT_EQ(atoms.Add(""), 0);
    EXPECT_EQ(atoms.Add(std::string(256, 'a')), 0);
    EXPECT_NE(atoms.Add(std::string(255, 'a')), 0);
    Text name;
    EXPECT_FALSE(atoms.GetName(0, name));
    EXPECT_FALSE(atoms.GetName(0xFFFF, name));
    EXPECT_FALSE(atoms.Delete(0x1234));
}

TEST(AtomTable, RunsOutAtCapacityAndRecoversAfterDelete) {
    AtomTable atoms(3);
    Atom a = atoms.Add("a");
    EXPECT_NE(atoms.Add("b"), 0);
    EXPECT_NE(atoms.Add("c"), 0);
    EXPECT_EQ(atoms.Add("d"), 0);
    EXPECT_EQ(atoms.Add("A"), a);  // an existing name still resolves when full
    atoms.Delete(a);
    atoms.Delete(a);
    EXPECT_NE(atoms.Add("d"), 0);
}

}  // namespace
}  // namespace qv
