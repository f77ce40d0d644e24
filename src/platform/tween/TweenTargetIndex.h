#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class SceneObject;

// For each target object, the slot of one of its tweens: the manager chains the rest through
// their slots. Open addressing in one array, so that adding and removing targets allocates
// nothing once the table has grown to the number of targets in play.
class TweenTargetIndex {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    // kNone when the target has no entry.
    std::uint32_t Find(const SceneObject* target) const;
    // Adds the target, or replaces its slot.
    void Set(const SceneObject* target, std::uint32_t slot);
    void Erase(const SceneObject* target);
    std::size_t Size() const { return _size; }

private:
    struct Entry {
        const SceneObject* target = nullptr;
        std::uint32_t slot = kNone;
    };

    std::size_t Home(const SceneObject* target) const;
    // The position of the target's entry, or of the empty entry where it would go.
    std::size_t Probe(const SceneObject* target) const;
    void Grow();

    std::vector<Entry> _entries;  // a power of two in size, at most half full
    std::size_t _size = 0;
};

}  // namespace Engine
