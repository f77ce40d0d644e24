#include "platform/tween/TweenTargetIndex.h"

#include <utility>

namespace Engine {

std::size_t TweenTargetIndex::Home(const SceneObject* target) const {
    // Objects are aligned, so the low bits carry nothing; a multiplicative hash spreads the rest.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_entries.size() - 1);
}

std::size_t TweenTargetIndex::Probe(const SceneObject* target) const {
    const std::size_t mask = _entries.size() - 1;
    std::size_t i = Home(target);
    while (_entries[i].target != nullptr && _entries[i].target != target) i = (i + 1) & mask;
    return i;
}

std::uint32_t TweenTargetIndex::Find(const SceneObject* target) const {
    if (_size == 0 || target == nullptr)
        return kNone;
    const Entry& entry = _entries[Probe(target)];
    return entry.target == target ? entry.slot : kNone;
}

void TweenTargetIndex::Set(const SceneObject* target, std::uint32_t slot) {
    if ((_size + 1) * 2 > _entries.size())
        Grow();
    Entry& entry = _entries[Probe(target)];
    if (entry.target == nullptr) {
        entry.target = target;
        ++_size;
    }
    entry.slot = slot;
}

void TweenTargetIndex::Erase(const SceneObject* target) {
    if (_size == 0 || target == nullptr)
        return;
    const std::size_t mask = _entries.size() - 1;
    std::size_t hole = Probe(target);
    if (_entries[hole].target != target)
        return;
    // Shift later entries of the run back into the hole, unless that would put one before its
    // home, so that every entry stays reachable from its home without tombstones.
    for (std::size_t j = (hole + 1) & mask; _entries[j].target != nullptr; j = (j + 1) & mask) {
        std::size_t home = Home(_entries[j].target);
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut)
            continue;
        _entries[hole] = _entries[j];
        hole = j;
    }
    _entries[hole] = Entry{};
    --_size;
}

void TweenTargetIndex::Grow() {
    std::vector<Entry> old(_entries.empty() ? 16 : _entries.size() * 2);
    std::swap(old, _entries);
    for (const Entry& entry : old) {
        if (entry.target != nullptr)
            _entries[Probe(entry.target)] = entry;
    }
}

}  // namespace Engine
