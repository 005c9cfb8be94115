/*
 * Pins down how SortCtrl::Sort behaves beyond producing a sorted list: where equal keys end up,
 * which pairs the test is asked about, and how many moves are made. The sort works in place and
 * partitions around the last item of a range. Callers can see the order of ties, so the traces
 * here fix results that another sorting method would change.
 */
#include "core/SortCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Record {
    int key;
    std::string name;
};

std::string Names(const std::vector<Record>& records) {
    std::string out;
    for (const Record& r : records) out += r.name;
    return out;
}

TEST(SortCtrl, EqualKeysMoveAroundThePivotWithAStrictTest) {
    std::vector<Record> strict = {{1, "A"}, {1, "B"}, {1, "C"}};
    master::SortCtrl::Sort(strict, [](const Record& a, const Record& b) { return a.key < b.key; });
    // With the strict test, A and B are not before the pivot C, so C is exchanged with A, giving
    // C, B, A. The rest, B and A, is partitioned around A in the same way, giving C, A, B.
    EXPECT_EQ(Names(strict), "CAB");

    std::vector<Record> loose = {{1, "A"}, {1, "B"}, {1, "C"}};
    master::SortCtrl::Sort(loose, [](const Record& a, const Record& b) { return a.key <= b.key; });
    // Here each item passes the test against the pivot and keeps its slot, so ties stay in their
    // original order.
    EXPECT_EQ(Names(loose), "ABC");
}

// Records each exchange: Swap moves the second item into the first slot,
// then the held first item into the second slot.
struct Traced {
    int value = 0;
    std::vector<int>* moves = nullptr;

    Traced(int v, std::vector<int>* log) : value(v), moves(log) {}
    // Declared because the move operations below would otherwise remove the copy constructor,
    // which filling a vector from a braced list needs.
    Traced(const Traced&) = default;
    // Logs nothing, so lifting the first item out into a temporary leaves no entry. Move
    // assignment does the logging, which gives two entries per exchange.
    Traced(Traced&&) = default;
    Traced& operator=(const Traced&) = default;
    Traced& operator=(Traced&& other) {
        value = other.value;
        moves = other.moves;
        moves->push_back(value);
        return *this;
    }
};

TEST(SortCtrl, ThreeOneTwoTakesTwoExchanges) {
    std::vector<int> moves;
    std::vector<Traced> data = {{3, &moves}, {1, &moves}, {2, &moves}};
    std::vector<std::pair<int, int>> compared;
    master::SortCtrl::Sort(data, [&](const Traced& a, const Traced& b) {
        compared.emplace_back(a.value, b.value);
        return a.value < b.value;
    });
    // 1 exchanged with 3 (1, 3, 2), then 3 with the pivot 2 (1, 2, 3).
    EXPECT_EQ(moves, (std::vector<int>{1, 3, 2, 3}));
    // The item comes first and the pivot second in each call. After this one pass the ranges left
    // hold a single item and need no further test.
    EXPECT_EQ(compared, (std::vector<std::pair<int, int>>{{3, 2}, {1, 2}}));
    std::vector<int> values;
    for (const Traced& t : data) values.push_back(t.value);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

TEST(SortCtrl, ItemsAlreadyInPlaceAreNeverExchanged) {
    std::vector<int> moves;
    std::vector<Traced> data = {{1, &moves}, {2, &moves}, {3, &moves}, {4, &moves}};
    master::SortCtrl::Sort(data, [](const Traced& a, const Traced& b) { return a.value < b.value; });
    EXPECT_TRUE(moves.empty());
}

TEST(SortCtrl, ShortListsAndUnknownKindsAreLeftAlone) {
    int asked = 0;
    auto test = [&](const int& a, const int& b) {
        ++asked;
        return a < b;
    };
    std::vector<int> empty;
    std::vector<int> one = {5};
    master::SortCtrl::Sort(empty, test);
    master::SortCtrl::Sort(one, test);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(one, (std::vector<int>{5}));

    std::vector<int> unsorted = {3, 1, 2};
    // A sort kind the function does not know. The list must stay as it is, and the counter shows
    // that the test was not even asked.
    master::SortCtrl::Sort(unsorted, test, static_cast<master::SortCtrl::ESortType>(1));
    EXPECT_EQ(unsorted, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(asked, 0);
}

TEST(SortCtrl, SortsDescendingRankingsLikeAnyOrderedSort) {
    std::vector<int> scores;
    unsigned seed = 12345;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps, so the same 300 scores come out on each run. They fall in 0
        // to 49, which guarantees many ties; equal ints look alike, so the result can be compared
        // with std::sort.
        seed = seed * 1103515245u + 12345u;
        scores.push_back(static_cast<int>((seed >> 16) % 50));
    }
    std::vector<int> expected = scores;
    std::sort(expected.begin(), expected.end(), std::greater<>());
    master::SortCtrl::Sort(scores, [](const int& a, const int& b) { return a > b; });
    EXPECT_EQ(scores, expected);

    std::vector<int> sorted(2000);
    for (int i = 0; i < 2000; ++i) sorted[static_cast<std::size_t>(i)] = i;
    // Sorted input is the slow case for a last-item pivot: a pass splits off just the pivot, so
    // 2000 items take 2000 * 1999 / 2 = 1,999,000 tests.
    master::SortCtrl::Sort(sorted, [](const int& a, const int& b) { return a < b; });
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST(SortCtrl, MissingTestLeavesTheListAsItIs) {
    std::vector<int> data = {3, 1, 2};
    master::SortCtrl::Sort(data, master::DelegateBool<int>{});
    EXPECT_EQ(data, (std::vector<int>{3, 1, 2}));
}

} // namespace
