#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace Engine {

TweenManager::TweenManager() : _serial(++_nextSerial), _nextLive(_firstLive) {
    _firstLive = this;
}

TweenManager::~TweenManager() {
    TweenManager** link = &_firstLive;
    while (*link != this) link = &(*link)->_nextLive;
    *link = _nextLive;
}

std::uint32_t TweenManager::TakeSlot() {
    if (!_free.empty()) {
        std::uint32_t index = _free.back();
        _free.pop_back();
        return index;
    }
    if ((_slotCount & (kChunkSize - 1)) == 0) {
        _chunks.push_back(std::make_unique_for_overwrite<Chunk>());
        // Neither list can hold more than every slot, so neither grows during a frame.
        const std::size_t capacity = _chunks.size() * kChunkSize;
        if (_order.capacity() < capacity) {
            _order.reserve(std::max(capacity, 2 * _order.capacity()));
            _free.reserve(_order.capacity());
        }
    }
    return _slotCount++;
}

Tween TweenManager::Add(const SceneObject* target, float duration, TweenMotion&& motion) {
    const std::uint32_t index = TakeSlot();
    TweenMotion& slotMotion = MotionAt(index);
    slotMotion = std::move(motion);
    slotMotion.Start(Time::time, duration);
    Slot& slot = SlotAt(index);
    slot.target = target;
    if (target != nullptr)
        LinkToTarget(index);
    _order.push_back(index);
    return Tween(this, _serial, index, slot.generation);
}

void TweenManager::LinkToTarget(std::uint32_t index) {
    Slot& slot = SlotAt(index);
    const std::uint32_t first = slot.target->_newestTween;
    slot.previousOfTarget = kNoSlot;
    slot.nextOfTarget = first;
    if (first != kNoSlot)
        SlotAt(first).previousOfTarget = index;
    slot.target->_newestTween = index;
}

void TweenManager::UnlinkFromTarget(std::uint32_t index) {
    Slot& slot = SlotAt(index);
    if (slot.nextOfTarget != kNoSlot)
        SlotAt(slot.nextOfTarget).previousOfTarget = slot.previousOfTarget;
    if (slot.previousOfTarget != kNoSlot)
        SlotAt(slot.previousOfTarget).nextOfTarget = slot.nextOfTarget;
    else
        slot.target->_newestTween = slot.nextOfTarget;
    slot.target = nullptr;
    slot.previousOfTarget = kNoSlot;
    slot.nextOfTarget = kNoSlot;
}

void TweenManager::Advance() {
    // Completion callbacks may start new tweens: those wait for the next frame.
    _advancing = true;
    const double now = Time::time;
    const std::size_t count = _order.size();
    constexpr std::size_t kTargetAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kTargetAhead < count)
            MotionAt(_order[i + kTargetAhead]).PrefetchTarget();
        const std::uint32_t index = _order[i];
        if (!MotionAt(index).Step(now))
            continue;
        _anyEnded = true;
        Slot& slot = SlotAt(index);
        if (slot.onComplete) {
            // Taken out first: the callback may give its own tween a new completion.
            std::function<void()> onComplete = std::move(slot.onComplete);
            slot.onComplete = nullptr;
            onComplete();
        }
    }
    _advancing = false;
    if (_anyEnded)
        ReleaseEnded();
}

void TweenManager::ReleaseEnded() {
    // Freeing a slot lets go of its callbacks, whose captures may in turn start or kill tweens:
    // the list is read by index with its size read afresh, and a kill sets the flag again.
    _anyEnded = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const std::uint32_t index = _order[i];
        TweenMotion& motion = MotionAt(index);
        if (!motion.Ended()) {
            _order[kept++] = index;
            continue;
        }
        Slot& slot = SlotAt(index);
        if (slot.target != nullptr)
            UnlinkFromTarget(index);
        ++slot.generation;
        motion.Reset();
        slot.onComplete = nullptr;
        _free.push_back(index);
    }
    _order.resize(kept);
}

void TweenManager::KillTarget(const SceneObject* target) {
    std::uint32_t index = target != nullptr ? target->_newestTween : kNoSlot;
    if (index == kNoSlot)
        return;
    while (index != kNoSlot) {
        Slot& slot = SlotAt(index);
        MotionAt(index).Kill();
        const std::uint32_t next = slot.nextOfTarget;
        slot.target = nullptr;
        slot.previousOfTarget = kNoSlot;
        slot.nextOfTarget = kNoSlot;
        index = next;
    }
    target->_newestTween = kNoSlot;
    _anyEnded = true;
}

void TweenManager::Clear() {
    for (std::uint32_t index : _order) MotionAt(index).Kill();
    _anyEnded = true;
    // During a frame the tweens being advanced keep their slots until the frame's end.
    if (!_advancing)
        ReleaseEnded();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        _order.begin(), _order.end(), [this](auto index) { return !MotionAt(index).Ended(); }));
}

}  // namespace Engine
