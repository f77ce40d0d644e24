/*
 * Copies the found words and lays them out over a fixed set of buttons. Refresh fills the used
 * buttons and hides the spare ones; Words, WordButton and Press then work from that same copy, so
 * a word found later shows only after the next Refresh.
 */
#include "ui/FoundWordsView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefinitionPanel.h"
#include "words/FoundWordList.h"

void FoundWordsView::OnEnable() {
    Refresh();
}

void FoundWordsView::Refresh() {
    _words.clear();
    if (const Zephyrtiles::FoundWordList* found = Zephyrtiles::FoundWordList::Instance)
        _words = found->Words();
    // This cut is what lets an index below _words.size() also index slots.
    if (_words.size() > slots.size())
        _words.resize(slots.size());
    const std::size_t across = static_cast<std::size_t>(std::max(columns, 1));
    // Rounds up: 7 words in 3 columns need (7 + 2) / 3 = 3 rows.
    const std::size_t rows = ((fromTop ? slots.size() : _words.size()) + across - 1) / across;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool used = i < _words.size();
        if (slots[i].button == nullptr)
            continue;
        slots[i].button->SetActive(used);
        if (!used)
            continue;
        if (slots[i].label != nullptr)
            slots[i].label->text = _words[i];
        const std::size_t row = i / across;
        // The last row may be shorter: of 7 words in 3 columns, row 2 holds 1, which gets x = 0; a
        // full row gets -1, 0 and 1.
        const std::size_t inRow = std::min(across, _words.size() - row * across);
        const float x =
            (static_cast<float>(i % across) - (static_cast<float>(inRow) - 1.0f) / 2.0f);
        const float y = ((static_cast<float>(rows) - 1.0f) / 2.0f - static_cast<float>(row));
        if (auto* rect = slots[i].button->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({x * pitch.x, y * pitch.y});
    }
    if (emptyText != nullptr)
        emptyText->SetActive(_words.empty());
}

std::vector<std::string> FoundWordsView::Words() const {
    return _words;
}

Engine::SceneObject* FoundWordsView::WordButton(std::size_t index) const {
    return index < _words.size() ? slots[index].button : nullptr;
}

void FoundWordsView::Press(std::size_t index) {
    if (index < _words.size() && DefinitionPanel::instance != nullptr)
        DefinitionPanel::instance->Show(_words[index]);
}
