#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Event.h"

using namespace Engine;

namespace {

TEST(EventTest, SubscribersRunInSubscriptionOrderAndLeaveWhenRemoved) {
    Event<int> event;
    std::vector<std::string> calls;
    auto subscribe = [&](const std::string& name) {
        return event +=
               [&calls, name](int value) { calls.push_back(name + std::to_string(value)); };
    };
    subscribe("a");
    EventToken b = subscribe("b");
    subscribe("c");
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));

    calls.clear();
    event -= b;
    subscribe("d");
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2", "d2"}))
        << "a removed subscriber is not called; a new one comes last";
}

// The subscribers of a call are those present when it starts: one added during it waits for the
// next call, and one removed during it (before its turn) still runs this time.
TEST(EventTest, SubscribersAddedOrRemovedDuringACallTakeEffectFromTheNextCall) {
    Event<> event;
    std::vector<std::string> calls;
    EventToken late = 0;
    bool changed = false;
    event += [&] {
        calls.push_back("first");
        if (changed)
            return;
        changed = true;
        event -= late;
        event += [&] { calls.push_back("added"); };
    };
    late = event += [&] { calls.push_back("removed"); };

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
