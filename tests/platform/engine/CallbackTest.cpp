// A bound connection holds its target in place or on the heap; copies, moves
// and destruction must keep every target alive exactly as long as a callback
// holds it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Callback.h"

using engine::Callback;

namespace {

// Counts how many copies of a target are alive through a shared counter.
template <size_t Padding>
struct Counted {
    std::shared_ptr<int> calls;
    std::array<char, Padding> padding{};
    void operator()(const void* argument) const { *calls += argument ? *static_cast<const int*>(argument) : 1; }
};

template <class T>
class CallbackTargets : public ::testing::Test {};
using Small = Counted<8>;
using Large = Counted<Callback::kInlineSize * 2>;  // too big to hold in place
using TargetTypes = ::testing::Types<Small, Large>;
TYPED_TEST_SUITE(CallbackTargets, TargetTypes);

}  // namespace

TYPED_TEST(CallbackTargets, CopiesMovesAndDestroysKeepTargetsAliveExactlyWhileHeld) {
    auto calls = std::make_shared<int>(0);
    {
        Callback a = TypeParam{calls};
        EXPECT_EQ(calls.use_count(), 2);
        Callback b = a;  // copy: a second target
        EXPECT_EQ(calls.use_count(), 3);
        Callback c = std::move(a);  // move: the same target changes hands
        EXPECT_EQ(calls.use_count(), 3);
        EXPECT_FALSE(a);
        a(nullptr);  // an empty callback does nothing
        const int five = 5;
        b(&five);
        c(nullptr);
        EXPECT_EQ(*calls, 6);

        b = c;  // copy-assign over a live target
        EXPECT_EQ(calls.use_count(), 3);
        c = Callback();  // move-assign empty over a live target
        EXPECT_EQ(calls.use_count(), 2);
        b = std::move(b);  // self-move keeps the target
        EXPECT_TRUE(b);
        b(nullptr);
        EXPECT_EQ(*calls, 7);

        std::vector<Callback> list;
        for (int i = 0; i < 20; ++i) list.push_back(b);  // regrowth moves them all
        EXPECT_EQ(calls.use_count(), 22);
        for (const Callback& cb : list) cb(nullptr);
        EXPECT_EQ(*calls, 27);
    }
    EXPECT_EQ(calls.use_count(), 1);
}

TEST(Callback, HoldsAStringArgumentInPlaceAndCallsWithIt) {
    std::string seen;
    const std::string fixed(40, 'x');  // longer than any small-string buffer
    Callback c = [&seen, fixed](const void*) { seen = fixed; };
    Callback copy = c;
    c = Callback();
    copy(nullptr);
    EXPECT_EQ(seen, fixed);
}
