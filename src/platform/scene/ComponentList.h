#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class Component;

// Components in a lasting order, for the passes the world makes over them. Any one of them leaves
// in constant time: its place becomes a hole (null) until Compact, so that a pass under way keeps
// its position while hooks add or destroy components.
class ComponentList {
public:
    // The list keeps each member's position in this one of the member's list slots.
    explicit ComponentList(int slot) : _slot(slot) {}

    void Add(Component* component);
    // Does nothing for a component that is not in the list.
    void Remove(Component* component);

    std::size_t size() const { return _items.size(); }
    bool hasHoles() const { return _holes > 0; }
    Component* operator[](std::size_t index) const { return _items[index]; }
    Component* back() const { return _items.empty() ? nullptr : _items.back(); }
    std::span<Component* const> items() const { return _items; }

    // Closes the holes and drops the members for which drop is true, keeping the order.
    void Compact(bool (*drop)(const Component*) = nullptr);
    // Closes the holes and orders the members by less, keeping the order of equal ones.
    template <typename Less>
    void Sort(Less less) {
        Compact();
        std::stable_sort(_items.begin(), _items.end(), less);
        Reindex();
    }

private:
    void Reindex();

    std::vector<Component*> _items;
    int _slot;
    std::size_t _holes = 0;
};

// The components of one tracked type, as that type.
template <typename T>
class TrackedComponents {
public:
    class Iterator {
    public:
        explicit Iterator(Component* const* at) : _at(at) {}
        T* operator*() const { return static_cast<T*>(*_at); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        Component* const* _at;
    };

    explicit TrackedComponents(std::span<Component* const> items) : _items(items) {}
    Iterator begin() const { return Iterator(_items.data()); }
    Iterator end() const { return Iterator(_items.data() + _items.size()); }
    std::size_t size() const { return _items.size(); }

private:
    std::span<Component* const> _items;
};

// A small number for each tracked component type, naming its list in the world.
int NextTrackedTypeId();
template <typename T>
int TrackedTypeId() {
    static const int id = NextTrackedTypeId();
    return id;
}

}  // namespace Engine
