#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription so that it can be removed again.
using EventToken = std::uint64_t;

// A multicast callback: subscribers run in the order in which they subscribed.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken operator+=(Handler handler) {
        EventToken token = ++_nextToken;
        _subscribers.push_back({token, std::move(handler)});
        return token;
    }

    void operator-=(EventToken token) {
        std::erase_if(_subscribers, [token](const Entry& e) { return e.token == token; });
    }

    // Runs the subscribers present when the call starts, in subscription order. Changes made
    // during the call take effect from the next one: a subscriber added meanwhile is not run this
    // time, and one removed meanwhile still runs this time even if its turn had not come.
    void Invoke(Args... args) const {
        auto snapshot = _subscribers;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }

    std::size_t Count() const { return _subscribers.size(); }
    bool Empty() const { return _subscribers.empty(); }
    void Clear() { _subscribers.clear(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    std::vector<Entry> _subscribers;
    EventToken _nextToken = 0;
};

}  // namespace Engine
