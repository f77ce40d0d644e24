/*
 * Shows and hides the found-words panel and maps option numbers to its buttons.
 */
#include "ui/WordsFoundPanel.h"

#include <vector>

#include "platform/scene/SceneObject.h"
#include "ui/FoundWordsView.h"

void WordsFoundPanel::Awake() {
    instance = this;
}

void WordsFoundPanel::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// The view fills itself as it is shown.
void WordsFoundPanel::Open() {
    if (panel != nullptr)
        panel->SetActive(true);
}

void WordsFoundPanel::Close() {
    if (panel != nullptr)
        panel->SetActive(false);
}

bool WordsFoundPanel::IsOpen() const {
    // A panel under an inactive parent counts as closed, even if it is itself active.
    return panel != nullptr && panel->activeInHierarchy();
}

// With three words, 0 to 2 give word buttons, 3 the close button and 4 null. Without a view, 0 is
// the close button.
Engine::SceneObject* WordsFoundPanel::OptionButton(std::size_t index) const {
    const std::size_t words = view != nullptr ? view->Words().size() : 0;
    if (index < words)
        return view->WordButton(index);
    return index == words ? closeButton : nullptr;
}
