#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

class Component;

// Components in a lasting order, for the passes the world makes over them. Any one of them leaves
// in constant time: its place becomes a hole (null) until Compact, so that a pass under way keeps
// its position while hooks add or destroy components. Each member carries a mark, kept beside it
// rather than in the component, so that a pass can pass over unmarked members without reading
// them (the world marks tracked components whose object is active). A marked member may also
// carry a note, which a pass keeps on it between frames (the renderer notes meshes wholly off the
// picture); a change of mark, and Remove, forget it.
class ComponentList {
public:
    static constexpr std::uint8_t kMarked = 1;
    static constexpr std::uint8_t kNoted = 2;

    // The list keeps each member's position in this one of the member's list slots.
    explicit ComponentList(int slot) : _slot(slot) {}

    void Add(Component* component, bool marked = false);
    // Does nothing for a component that is not in the list.
    void Remove(Component* component);
    void SetMarked(const Component* component, bool marked);
    // Notes only a marked member.
    void Note(const Component* component);
    void ForgetNote(const Component* component);
    void ForgetNotes();

    std::size_t size() const { return _items.size(); }
    bool hasHoles() const { return _holes > 0; }
    Component* operator[](std::size_t index) const { return _items[index]; }
    Component* back() const { return _items.empty() ? nullptr : _items.back(); }
    std::span<Component* const> items() const { return _items; }
    // Each member's kMarked and kNoted bits.
    std::span<const std::uint8_t> marks() const { return _marks; }

    // Closes the holes and drops the members for which drop is true, keeping the order.
    void Compact(bool (*drop)(const Component*) = nullptr);
    // Closes the holes and orders the members by less, keeping the order of equal ones.
    template <typename Less>
    void Sort(Less less) {
        Compact();
        std::vector<std::pair<Component*, std::uint8_t>> sorted;
        sorted.reserve(_items.size());
        for (std::size_t i = 0; i < _items.size(); ++i) sorted.emplace_back(_items[i], _marks[i]);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
        for (std::size_t i = 0; i < sorted.size(); ++i) std::tie(_items[i], _marks[i]) = sorted[i];
        Reindex();
    }

private:
    void Reindex();

    std::vector<Component*> _items;
    std::vector<std::uint8_t> _marks;  // beside _items, one for each
    int _slot;
    std::size_t _holes = 0;
};

// The components of one tracked type, as that type: all of them, or only the marked ones.
template <typename T>
class TrackedComponents {
public:
    class Iterator {
    public:
        Iterator(const TrackedComponents* view, std::size_t at) : _view(view), _at(at) {
            SkipUnmarked();
        }
        T* operator*() const { return static_cast<T*>(_view->_items[_at]); }
        Iterator& operator++() {
            ++_at;
            SkipUnmarked();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        void SkipUnmarked() {
            if (_view->_onlyMarked) {
                while (_at < _view->_items.size() &&
                       (_view->_marks[_at] & ComponentList::kMarked) == 0)
                    ++_at;
            }
        }
        const TrackedComponents* _view;
        std::size_t _at;
    };

    TrackedComponents(const ComponentList& list, bool onlyMarked)
        : _items(list.items()), _marks(list.marks()), _onlyMarked(onlyMarked) {}
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _items.size()); }

private:
    std::span<Component* const> _items;
    std::span<const std::uint8_t> _marks;
    bool _onlyMarked;
};

// A small number for each tracked component type, naming its list in the world.
int NextTrackedTypeId();
template <typename T>
int TrackedTypeId() {
    static const int id = NextTrackedTypeId();
    return id;
}

}  // namespace Engine
