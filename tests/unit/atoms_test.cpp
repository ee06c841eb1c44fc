// The global atom table: identity by exact spelling, reference counts, capacity.
#include "platform/atoms.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace qv {
namespace {

TEST(AtomTable, SameSpellingSharesOneAtom) {
    AtomTable atoms;
    Atom a = atoms.Add("Hello");
    ASSERT_NE(a, 0);
    EXPECT_GE(a, 0xC000);
    EXPECT_EQ(atoms.Add("Hello"), a);
    EXPECT_EQ(atoms.RefCount(a), 2);
    EXPECT_EQ(atoms.Find("Hello"), a);
    EXPECT_EQ(atoms.RefCount(a), 2);  // Find adds no reference
    EXPECT_EQ(atoms.Count(), 1u);
}

// A Text's name is the same atom as the same spelling added as a view, and a new one comes
// back whole; the empty Text has no atom.
TEST(AtomTable, TextAndViewOfOneSpellingShareTheAtom) {
    AtomTable atoms;
    const Atom a = atoms.Add("Hello");
    EXPECT_EQ(atoms.AddText(Text("Hello")), a);
    EXPECT_EQ(atoms.RefCount(a), 2);
    const std::string longName(255, 'z');
    const Atom b = atoms.AddText(Text(longName));
    ASSERT_NE(b, 0);
    EXPECT_EQ(atoms.Add(longName), b);
    Text back;
    ASSERT_TRUE(atoms.GetName(b, back));
    EXPECT_EQ(back.view(), longName);
    EXPECT_EQ(atoms.AddText(Text()), 0);
    EXPECT_EQ(atoms.Count(), 2u);
}

TEST(AtomTable, EverySpellingComesBackAsItWentIn) {
    // Pairs that differ only in case, accented letters included: each keeps its own atom.
    const char* const kPairs[][2] = {
        {"abc", "ABC"}, {"Done", "DONE"}, {"h\xC9llo", "h\xE9llo"}, {"\x8A", "\x9A"}, {"x", "X"},
    };
    AtomTable atoms;
    for (const auto& pair : kPairs) {
        Atom first = atoms.Add(pair[0]);
        Atom second = atoms.Add(pair[1]);
        ASSERT_NE(first, 0) << pair[0];
        ASSERT_NE(second, 0) << pair[1];
        EXPECT_NE(first, second) << pair[0];
        Text name;
        ASSERT_TRUE(atoms.GetName(second, name));
        EXPECT_EQ(name.view(), pair[1]);
        ASSERT_TRUE(atoms.GetName(first, name));
        EXPECT_EQ(name.view(), pair[0]);
        EXPECT_EQ(atoms.Find(pair[1]), second);
        EXPECT_EQ(atoms.RefCount(first), 1) << pair[0];
    }
}

TEST(AtomTable, DeleteDropsOneReferenceAndTheAtomAtZero) {
    AtomTable atoms;
    Atom a = atoms.Add("x");
    atoms.Add("x");
    Atom upper = atoms.Add("X");
    EXPECT_TRUE(atoms.Delete(a));
    Text name;
    EXPECT_TRUE(atoms.GetName(a, name));
    EXPECT_TRUE(atoms.Delete(a));
    EXPECT_FALSE(atoms.GetName(a, name));
    EXPECT_TRUE(name.empty());
    EXPECT_FALSE(atoms.Delete(a));
    EXPECT_EQ(atoms.Find("x"), 0);
    // The other spelling lives on with its own count.
    ASSERT_TRUE(atoms.GetName(upper, name));
    EXPECT_EQ(name, "X");
    EXPECT_EQ(atoms.RefCount(upper), 1);
    EXPECT_TRUE(atoms.Delete(upper));
    EXPECT_EQ(atoms.Count(), 0u);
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

// A name holding a NUL could never come back whole: refused wherever the NUL stands, at any
// length, while names of the bytes nearest to it are taken.
TEST(AtomTable, RefusesANulAnywhereInTheName) {
    AtomTable atoms;
    for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 23u, 255u}) {
        for (std::size_t at = 0; at < length; at += (length > 20 ? 5 : 1)) {
            std::string name(length, 'a');
            name[at] = '\0';
            EXPECT_EQ(atoms.Add(name), 0) << length << " " << at;
        }
        EXPECT_NE(atoms.Add(std::string(length, '\x01')), 0) << length;
        EXPECT_NE(atoms.Add(std::string(length, '\x80')), 0) << length;
    }
}

TEST(AtomTable, RunsOutAtCapacityAndRecoversAfterDelete) {
    AtomTable atoms(3);
    Atom a = atoms.Add("a");
    EXPECT_NE(atoms.Add("b"), 0);
    EXPECT_NE(atoms.Add("c"), 0);
    EXPECT_EQ(atoms.Add("d"), 0);
    EXPECT_EQ(atoms.Add("A"), 0);  // another spelling is another name: no room for it
    EXPECT_EQ(atoms.Add("a"), a);  // an existing name still resolves when full
    atoms.Delete(a);
    atoms.Delete(a);
    EXPECT_NE(atoms.Add("d"), 0);
}

// Atom numbers start at the table's first and stay low: the slot freed last is taken again first,
// and only then one never used. A number no atom has had yet names nothing.
TEST(AtomTable, NumbersAreLowAndAFreedSlotComesBackFirst) {
    AtomTable atoms;
    const Atom first = AtomTable::kFirstAtom;
    EXPECT_EQ(atoms.Add("a"), first);
    EXPECT_EQ(atoms.Add("b"), first + 1);
    EXPECT_EQ(atoms.Add("c"), first + 2);
    EXPECT_TRUE(atoms.Delete(first));
    EXPECT_TRUE(atoms.Delete(first + 1));
    EXPECT_EQ(atoms.Add("d"), first + 1);
    EXPECT_EQ(atoms.Add("e"), first);
    EXPECT_EQ(atoms.Add("f"), first + 3);
    Text name;
    EXPECT_FALSE(atoms.GetName(first + 4, name));
    EXPECT_EQ(atoms.RefCount(first + 100), 0);
    EXPECT_EQ(atoms.Capacity(), AtomTable::kDefaultCapacity);
}

// Names added and deleted in a long random mix, against a plain map of what the table must hold:
// the index grows past its first size, runs of colliding names are broken by deletions, and
// every name still present is found with its count while every deleted one is gone.
TEST(AtomTable, ChurnKeepsEveryNameFindable) {
    AtomTable atoms(600);
    std::map<std::string, int> model;  // name to references
    std::mt19937 random(31);
    auto nameOf = [](unsigned n) { return "name" + std::to_string(n) + std::string(n % 40, 'x'); };
    for (int step = 0; step < 20000; ++step) {
        const std::string name = nameOf(static_cast<unsigned>(random() % 800));
        if (random() % 3 != 0 || model.count(name) == 0) {
            const Atom atom = atoms.Add(name);
            if (model.size() < 600 || model.count(name)) {
                ASSERT_NE(atom, 0) << name;
                ++model[name];
            } else {
                EXPECT_EQ(atom, 0) << name;  // the table is full
            }
        } else {
            ASSERT_TRUE(atoms.Delete(atoms.Find(name))) << name;
            if (--model[name] == 0) model.erase(name);
        }
    }
    ASSERT_EQ(atoms.Count(), model.size());
    for (unsigned n = 0; n < 800; ++n) {
        const std::string name = nameOf(n);
        const Atom atom = atoms.Find(name);
        const auto it = model.find(name);
        if (it == model.end()) {
            EXPECT_EQ(atom, 0) << name;
            continue;
        }
        ASSERT_NE(atom, 0) << name;
        EXPECT_EQ(atoms.RefCount(atom), it->second) << name;
        Text back;
        ASSERT_TRUE(atoms.GetName(atom, back));
        EXPECT_EQ(back.view(), name);
    }
}

}  // namespace
}  // namespace qv
