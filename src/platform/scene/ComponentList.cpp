/*
 * Keeps a component's place in the list inside the component itself, so leaving, marking and
 * noting need no search. Remove leaves a null hole, and Compact later closes the holes and
 * rewrites the stored places.
 */
#include "platform/scene/ComponentList.h"

#include "platform/scene/Component.h"

namespace Engine {

void ComponentList::Add(Component* component, bool marked) {
    component->_listIndex[_slot] = static_cast<int>(_items.size());
    _items.push_back(component);
    _marks.push_back(marked ? kMarked : 0);
}

void ComponentList::Remove(Component* component) {
    int& index = component->_listIndex[_slot];
    if (index < 0)
        return;
    _items[static_cast<std::size_t>(index)] = nullptr;
    _marks[static_cast<std::size_t>(index)] = 0;
    index = -1;
    ++_holes;
}

void ComponentList::SetMarked(const Component* component, bool marked) {
    const int index = component->_listIndex[_slot];
    // Writing the whole byte also drops a note, even when the member was marked already.
    if (index >= 0)
        _marks[static_cast<std::size_t>(index)] = marked ? kMarked : 0;
}

void ComponentList::Note(const Component* component) {
    const int index = component->_listIndex[_slot];
    if (index < 0)
        return;
    std::uint8_t& mark = _marks[static_cast<std::size_t>(index)];
    if ((mark & kMarked) != 0)
        mark |= kNoted;
}

void ComponentList::ForgetNote(const Component* component) {
    const int index = component->_listIndex[_slot];
    // Keeps the mark and clears the note: 3 becomes 1.
    if (index >= 0)
        _marks[static_cast<std::size_t>(index)] &= kMarked;
}

void ComponentList::ForgetNotes() {
    for (std::uint8_t& mark : _marks) mark &= kMarked;
}

void ComponentList::Compact(bool (*drop)(const Component*)) {
    if (_holes == 0 && drop == nullptr)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Component* c = _items[i];
        if (c == nullptr)
            continue;
        if (drop != nullptr && drop(c)) {
            // Without this reset a later Remove would empty a place that belongs to another
            // member.
            c->_listIndex[_slot] = -1;
            continue;
        }
        c->_listIndex[_slot] = static_cast<int>(kept);
        // Kept never passes i, so moving down in place loses nothing: A, null, B becomes A, B, and
        // B's place goes from 2 to 1.
        _marks[kept] = _marks[i];
        _items[kept++] = c;
    }
    _items.resize(kept);
    _marks.resize(kept);
    _holes = 0;
}

// Needs a list without holes, as every item is dereferenced; Sort compacts first.
void ComponentList::Reindex() {
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->_listIndex[_slot] = static_cast<int>(i);
}

int NextTrackedTypeId() {
    static int next = 0;
    return next++;
}

}  // namespace Engine
