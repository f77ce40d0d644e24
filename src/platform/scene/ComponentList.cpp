#include "platform/scene/ComponentList.h"

#include "platform/scene/Component.h"

namespace Engine {

void ComponentList::Add(Component* component) {
    component->_listIndex[_slot] = static_cast<int>(_items.size());
    _items.push_back(component);
}

void ComponentList::Remove(Component* component) {
    int& index = component->_listIndex[_slot];
    if (index < 0)
        return;
    _items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++_holes;
}

void ComponentList::Compact(bool (*drop)(const Component*)) {
    if (_holes == 0 && drop == nullptr)
        return;
    std::size_t kept = 0;
    for (Component* c : _items) {
        if (c == nullptr)
            continue;
        if (drop != nullptr && drop(c)) {
            c->_listIndex[_slot] = -1;
            continue;
        }
        c->_listIndex[_slot] = static_cast<int>(kept);
        _items[kept++] = c;
    }
    _items.resize(kept);
    _holes = 0;
}

void ComponentList::Reindex() {
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->_listIndex[_slot] = static_cast<int>(i);
}

int NextTrackedTypeId() {
    static int next = 0;
    return next++;
}

}  // namespace Engine
