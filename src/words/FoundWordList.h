#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Zephyrtiles {

// The words found in the level being played, in the order they were found, for the words
// list and the win panel. A target word found before the game was left is in the saved record
// and is listed from there; other words last only as long as the scene, as nothing saves them.
class FoundWordList : public Engine::Component {
public:
    static inline FoundWordList* Instance = nullptr;

    // A word the check accepted; a word found again is listed once.
    void Add(const std::string& word);
    // This play's words, then the record's found targets that they do not hold.
    std::vector<std::string> Words() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::string> _words;
    Engine::EventToken _restart = 0;
};

}  // namespace Zephyrtiles
