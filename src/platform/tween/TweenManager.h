#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMotion.h"

namespace Engine {

// Advances every tween once a frame, in the order they were started, so that of two tweens on one
// property the later-started writes last. Tweens live in pooled slots that are reused once a tween
// has ended, so that neither starting one nor a frame allocates once the pool has grown; each
// slot's generation tells a handle whether the slot still holds its tween.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Starts a tween that counts from now and dies with `target` (if not null).
    Tween Add(const SceneObject* target, float duration, TweenMotion&& motion);
    void Advance();
    // Kills the target's tweens, at a cost in proportion to their number.
    void KillTarget(const SceneObject* target);
    void Clear();
    std::size_t ActiveCount() const;

private:
    friend class Tween;

    static constexpr std::uint32_t kNoSlot = SceneObject::kNoTween;

    // What a frame does not read.
    struct Slot {
        std::uint32_t generation = 0;  // moves on each time the slot is freed
        std::uint32_t previousOfTarget = kNoSlot;
        std::uint32_t nextOfTarget = kNoSlot;
        // While not null, the slot is in its target's chain, which starts at the target's newest
        // tween (the object holds its place, so a destroy finds its tweens without a look-up).
        const SceneObject* target = nullptr;
        std::function<void()> onComplete;
    };

    // Slots come in fixed-size chunks, so that one stays where it is while callbacks start new
    // tweens and the pool grows.
    static constexpr std::uint32_t kChunkBits = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    struct Chunk {
        TweenMotion motions[kChunkSize];
        Slot slots[kChunkSize];
    };

    TweenMotion& MotionAt(std::uint32_t index) {
        return _chunks[index >> kChunkBits]->motions[index & (kChunkSize - 1)];
    }
    const TweenMotion& MotionAt(std::uint32_t index) const {
        return _chunks[index >> kChunkBits]->motions[index & (kChunkSize - 1)];
    }
    Slot& SlotAt(std::uint32_t index) {
        return _chunks[index >> kChunkBits]->slots[index & (kChunkSize - 1)];
    }
    // The manager holding a handle's tween, or null when the handle is empty, its manager is gone
    // or the tween's slot has been freed since.
    static inline TweenManager* Resolve(const Tween& handle);
    std::uint32_t TakeSlot();
    void LinkToTarget(std::uint32_t index);
    void UnlinkFromTarget(std::uint32_t index);
    // Frees the slots of ended tweens, keeping the others in their order.
    void ReleaseEnded();

    std::vector<std::unique_ptr<Chunk>> _chunks;
    std::uint32_t _slotCount = 0;
    std::vector<std::uint32_t> _free;   // freed slots, the latest freed on top
    std::vector<std::uint32_t> _order;  // the running tweens' slots, in the order they started
    bool _advancing = false;
    bool _anyEnded = false;  // some tween has ended since slots were last freed
    std::uint32_t _serial = 0;

    // Managers alive now, linked through themselves, so that a handle kept past its world does
    // nothing. Plain pointers: nothing to tear down, whatever order the program ends in.
    static inline TweenManager* _firstLive = nullptr;
    TweenManager* _nextLive = nullptr;
    static inline std::uint32_t _nextSerial = 0;
};

TweenManager* TweenManager::Resolve(const Tween& handle) {
    TweenManager* manager = handle._manager;
    if (manager == nullptr)
        return nullptr;
    // A handle may outlive its manager, and another manager may since have been built at the
    // same address: the serial tells them apart.
    const TweenManager* live = _firstLive;
    while (live != nullptr && live != manager) live = live->_nextLive;
    if (live == nullptr || manager->_serial != handle._managerSerial ||
        handle._slot >= manager->_slotCount ||
        manager->SlotAt(handle._slot).generation != handle._generation)
        return nullptr;
    return manager;
}

}  // namespace Engine
