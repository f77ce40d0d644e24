#include "solver/MovePlanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/LetterText.h"
#include "words/VocabularyController.h"

namespace Zephyrtiles {

namespace {

constexpr int kLetters = 26;
using Counts = std::array<int, kLetters>;

// A to Z as 0 to 25; -1 for anything else, which no word is built from.
int Code(char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}
int Code(const std::string& letter) {
    return letter.size() == 1 ? Code(letter[0]) : -1;
}

// The usable slots in slot order, as positions 0, 1, ... of the word the check reads.
struct Layout {
    std::vector<int> slotIndex;        // position -> the slot's Index
    std::vector<std::string> letters;  // position -> its letter, empty when free
    Counts slotCounts{};
    int slotLetters = 0;

    int size() const { return static_cast<int>(letters.size()); }
};

Layout ReadLayout(const PlayerView& view) {
    Layout layout;
    for (const PlayerView::Slot& slot : view.slots) {
        if (!slot.usable)
            continue;
        layout.slotIndex.push_back(slot.index);
        layout.letters.push_back(slot.letter);
        if (int code = Code(slot.letter); code >= 0) {
            ++layout.slotCounts[code];
            ++layout.slotLetters;
        }
    }
    return layout;
}

// How much a letter is wanted by the target words still to find.
Counts TargetLetterWeights(const PlayerView& view) {
    Counts weights{};
    for (const std::string& word : view.targets) {
        for (char c : word) {
            if (int code = Code(c); code >= 0)
                ++weights[code];
        }
    }
    return weights;
}

struct Candidate {
    std::string word;
    bool target = false;
    int bins = 0;     // slot letters that must go to the bin to make room
    int effort = 0;   // taps, roughly
    int reveals = 0;  // board letters it takes from stacks with a card under the top

    // Smaller is better: nothing binned, a target word, longer, fewer bins, fewer taps, more
    // cards uncovered, then the alphabet so that the choice is the same every time.
    std::tuple<bool, bool, int, int, int, int, const std::string&> Key() const {
        return {bins > 0, !target, -static_cast<int>(word.size()), bins, effort, -reveals, word};
    }
};

class CandidateFinder {
public:
    CandidateFinder(const PlayerView& view, const Layout& layout) : _layout(layout) {
        for (const PlayerView::Cell& cell : view.cells) {
            int code = Code(cell.top);
            if (cell.locked || code < 0)
                continue;
            ++_topCounts[code];
            if (cell.depth >= 2)
                ++_deepTopCounts[code];
        }
        for (int c = 0; c < kLetters; ++c) _pool[c] = _topCounts[c] + layout.slotCounts[c];
    }

    // Considers `word` and keeps it when it beats the best so far.
    void Consider(std::string_view word, bool target) {
        const int n = static_cast<int>(word.size());
        if (n == 0 || n > _layout.size())
            return;
        Counts need{};
        for (char c : word) {
            int code = Code(c);
            if (code < 0 || ++need[code] > _pool[code])
                return;
        }
        Candidate candidate;
        candidate.target = target;
        int fromSlots = 0;
        for (int c = 0; c < kLetters; ++c) {
            int own = std::min(need[c], _layout.slotCounts[c]);
            fromSlots += own;
            candidate.reveals += std::min(need[c] - own, _deepTopCounts[c]);
        }
        const int fromBoard = n - fromSlots;
        const int junk = _layout.slotLetters - fromSlots;
        candidate.bins = std::max(0, junk - (_layout.size() - n));
        int inPlace = 0;
        for (int i = 0; i < n; ++i)
            inPlace += _layout.letters[i].size() == 1 && _layout.letters[i][0] == word[i];
        candidate.effort = 2 * fromBoard + 2 * (fromSlots - inPlace) + 2 * candidate.bins;
        candidate.word = std::string(word);
        if (!_best || candidate.Key() < _best->Key())
            _best = std::move(candidate);
    }

    const std::optional<Candidate>& best() const { return _best; }
    // The letters the slots and the top cards hold, as mask bits (bit 0 for A): a word with a
    // letter outside them cannot be spelled.
    std::uint32_t PoolMask() const {
        std::uint32_t mask = 0;
        for (int c = 0; c < kLetters; ++c) mask |= _pool[c] > 0 ? 1u << c : 0u;
        return mask;
    }

private:
    const Layout& _layout;
    Counts _topCounts{};
    Counts _deepTopCounts{};
    Counts _pool{};
    std::optional<Candidate> _best;
};

std::optional<Candidate> BestTarget(const PlayerView& view, const Layout& layout) {
    CandidateFinder finder(view, layout);
    for (const std::string& target : view.targets) finder.Consider(UpperCase(target), true);
    return finder.best();
}

std::optional<Candidate> BestDictionaryWord(const PlayerView& view, const Layout& layout) {
    CandidateFinder finder(view, layout);
    if (view.vocabulary != nullptr) {
        // Only the entries the mask lets through can pass the letter count.
        const Dictionary& entries = view.vocabulary->Entries();
        for (std::uint32_t i : entries.PositionsSpeltFrom(finder.PoolMask(), layout.size()))
            finder.Consider(entries[i], false);
    }
    return finder.best();
}

bool IsTarget(const PlayerView& view, const std::string& word) {
    const std::string upper = UpperCase(word);
    return std::any_of(view.targets.begin(), view.targets.end(),
                       [&](const std::string& target) { return UpperCase(target) == upper; });
}

// The open cell whose top card shows `letter`: the one with most cards under it (taking it
// uncovers one), then the first in board order.
const PlayerView::Cell* CellShowing(const PlayerView& view, char letter) {
    const PlayerView::Cell* best = nullptr;
    for (const PlayerView::Cell& cell : view.cells) {
        if (cell.locked || cell.top.size() != 1 || cell.top[0] != letter)
            continue;
        if (best == nullptr || cell.depth > best->depth)
            best = &cell;
    }
    return best;
}

Move CardMove(Move::Kind kind, const std::string& word) {
    Move move;
    move.kind = kind;
    move.word = word;
    return move;
}

Move FromSlot(Move::Kind kind, const Layout& layout, int from, int to, const std::string& word) {
    Move move = CardMove(kind, word);
    move.fromSlot = layout.slotIndex[from];
    move.letter = layout.letters[from];
    if (to >= 0)
        move.toSlot = layout.slotIndex[to];
    return move;
}

// The card in position `from` leaves the word: to the bin, or struck when there is no bin.
Move ThrowAway(const PlayerView& view, const Layout& layout, int from, const std::string& word) {
    if (view.hasBin)
        return FromSlot(Move::Kind::Bin, layout, from, -1, word);
    if (view.hammersLeft > 0)
        return FromSlot(Move::Kind::Hammer, layout, from, -1, word);
    return Move{};
}

// The next step of laying `word` out from position 0: the first position that does not hold
// its letter yet gets it, from another slot if one holds it spare, else from the board.
Move StepToward(const PlayerView& view, const Layout& layout, const std::string& word) {
    const int n = static_cast<int>(word.size());
    const int size = layout.size();
    auto holds = [&](int i, char c) {
        return layout.letters[i].size() == 1 && layout.letters[i][0] == c;
    };
    auto settled = [&](int j) { return j < n && holds(j, word[j]); };
    for (int i = 0; i < n; ++i) {
        if (holds(i, word[i]))
            continue;
        const bool full = !layout.letters[i].empty();
        // A spare copy in the word area: behind the word first, then a misplaced one.
        int spare = -1;
        for (int j = size - 1; j >= 0 && spare < 0; --j) {
            if (j != i && holds(j, word[i]) && !settled(j))
                spare = j;
        }
        if (spare >= 0)
            return FromSlot(full ? Move::Kind::Swap : Move::Kind::Take, layout, spare, i, word);
        if (full) {
            // The card in the way goes where the word wants it, else behind the word, else away.
            const char mine = layout.letters[i].size() == 1 ? layout.letters[i][0] : '\0';
            for (int p = 0; p < n; ++p) {
                if (p != i && mine == word[p] && !settled(p)) {
                    return FromSlot(layout.letters[p].empty() ? Move::Kind::Take : Move::Kind::Swap,
                                    layout, i, p, word);
                }
            }
            for (int q = size - 1; q >= n; --q) {
                if (layout.letters[q].empty())
                    return FromSlot(Move::Kind::Take, layout, i, q, word);
            }
            return ThrowAway(view, layout, i, word);
        }
        const PlayerView::Cell* cell = CellShowing(view, word[i]);
        if (cell == nullptr)
            return Move{};
        Move move = CardMove(Move::Kind::Take, word);
        move.cell = cell->index;
        move.letter = cell->top;
        move.toSlot = layout.slotIndex[i];
        return move;
    }
    Move check = CardMove(view.canCheck ? Move::Kind::Check : Move::Kind::Wait, word);
    return check;
}

// The top card that is best kept: the letter the unfound target words want most, on the stack
// with most cards under it; `deepOnly` leaves out stacks with nothing under the top.
const PlayerView::Cell* MostWantedTop(const PlayerView& view, const Counts& weights,
                                      bool deepOnly) {
    const PlayerView::Cell* best = nullptr;
    auto key = [&](const PlayerView::Cell& cell) {
        return std::make_tuple(cell.depth, weights[static_cast<std::size_t>(Code(cell.top))]);
    };
    for (const PlayerView::Cell& cell : view.cells) {
        if (cell.locked || Code(cell.top) < 0 || (deepOnly && cell.depth < 2))
            continue;
        if (best == nullptr || key(cell) > key(*best))
            best = &cell;
    }
    return best;
}

// The top card that is least missed when binned: on the deepest stack, the letter the target
// words want least.
const PlayerView::Cell* LeastWantedDeepTop(const PlayerView& view, const Counts& weights) {
    const PlayerView::Cell* best = nullptr;
    auto key = [&](const PlayerView::Cell& cell) {
        return std::make_tuple(cell.depth, -weights[static_cast<std::size_t>(Code(cell.top))]);
    };
    for (const PlayerView::Cell& cell : view.cells) {
        if (cell.locked || cell.top.empty() || cell.depth < 2)
            continue;
        if (best == nullptr || key(cell) > key(*best))
            best = &cell;
    }
    return best;
}

int LastFreePosition(const Layout& layout) {
    for (int q = layout.size() - 1; q >= 0; --q) {
        if (layout.letters[q].empty())
            return q;
    }
    return -1;
}

Move TakeTo(const PlayerView::Cell& cell, const Layout& layout, int position) {
    Move move;
    move.kind = Move::Kind::Take;
    move.cell = cell.index;
    move.letter = cell.top;
    move.toSlot = layout.slotIndex[position];
    return move;
}

// A top card with cards under it moved into a free slot: it stays in play and shows the card
// under it. None when no slot is free or no stack hides anything.
std::optional<Move> Uncover(const PlayerView& view, const Layout& layout, const Counts& weights) {
    const int free = LastFreePosition(layout);
    if (free < 0)
        return std::nullopt;
    const PlayerView::Cell* cell = MostWantedTop(view, weights, true);
    if (cell == nullptr)
        return std::nullopt;
    return TakeTo(*cell, layout, free);
}

// Nothing can be spelled and nothing uncovered for free: deal, or throw a card away.
Move Unblock(const PlayerView& view, const Layout& layout, const Counts& weights) {
    const int free = LastFreePosition(layout);
    if (view.dealsLeft > 0) {
        if (!view.canDeal)
            return CardMove(Move::Kind::Wait, "");
        bool emptyCell = false;
        const PlayerView::Cell* cheapest = nullptr;
        for (const PlayerView::Cell& cell : view.cells) {
            if (!cell.locked && cell.depth == 0)
                emptyCell = true;
            if (cell.locked && static_cast<float>(cell.lockCost) <= view.currency &&
                (cheapest == nullptr || cell.lockCost < cheapest->lockCost))
                cheapest = &cell;
        }
        // A deal onto a full board buries a top card; an opened lock is an empty cell for it.
        if (!emptyCell && cheapest != nullptr) {
            Move move;
            move.kind = Move::Kind::BuyLock;
            move.cell = cheapest->index;
            return move;
        }
        // With letters in the word area the deal brings a word that fits them.
        if (layout.slotLetters == 0 && free >= 0) {
            if (const PlayerView::Cell* cell = MostWantedTop(view, weights, false))
                return TakeTo(*cell, layout, free);
        }
        return CardMove(Move::Kind::Deal, "");
    }
    if (view.hasBin) {
        if (const PlayerView::Cell* cell = LeastWantedDeepTop(view, weights)) {
            Move move;
            move.kind = Move::Kind::Bin;
            move.cell = cell->index;
            move.letter = cell->top;
            return move;
        }
    }
    return Move{};
}

// Once every target is found and the rest of the level fits in one word, a shorter word is not
// spelled while deals are left: it would strand the letters in the word area, for which the deal
// is still bringing a word. Waiting for seven letters lost more games in the level checker than
// spelling two shorter words, so the wait stops at six.
constexpr int kLongestAwaitedWord = 6;

bool AwaitsAWordThatFinishes(const PlayerView& view, std::size_t longest) {
    const int toGo = view.lettersToGo;
    return view.targets.empty() && view.dealsLeft > 0 && static_cast<int>(longest) < toGo &&
           toGo <= std::min(view.UsableSlotCount(), kLongestAwaitedWord);
}

}  // namespace

std::string MovePlanner::CheckedWord(const PlayerView& view) {
    if (view.vocabulary == nullptr)
        return {};
    std::string word;
    for (const PlayerView::Slot& slot : view.slots) {
        if (!slot.usable)
            continue;
        if (slot.letter.empty())
            break;
        word += slot.letter;
    }
    for (std::size_t length = word.size(); length > 0; --length) {
        std::string part = word.substr(0, length);
        if (view.vocabulary->FindTheWordFromLevelWords(part) != -1 ||
            view.vocabulary->SearchWithForeach(part))
            return part;
    }
    return {};
}

bool MovePlanner::CanSpellAWord(const PlayerView& view) {
    const Layout layout = ReadLayout(view);
    if (layout.size() == 0)
        return false;
    return !CheckedWord(view).empty() || BestTarget(view, layout).has_value() ||
           BestDictionaryWord(view, layout).has_value();
}

Move MovePlanner::NextMove(const PlayerView& view) const {
    const Layout layout = ReadLayout(view);
    if (layout.size() == 0)
        return Move{};
    auto check = [&](const std::string& word) {
        return CardMove(view.canCheck ? Move::Kind::Check : Move::Kind::Wait, word);
    };
    // A target word standing from slot 0 is checked before anything can take its letters.
    const std::string checked = CheckedWord(view);
    if (!checked.empty() && IsTarget(view, checked))
        return check(checked);
    if (const std::optional<Candidate> target = BestTarget(view, layout))
        return StepToward(view, layout, target->word);
    // No target word can be spelled: uncovering costs nothing, while a dictionary word takes
    // letters that the targets may need.
    const Counts weights = TargetLetterWeights(view);
    if (std::optional<Move> uncover = Uncover(view, layout, weights))
        return *uncover;
    const std::optional<Candidate> word = BestDictionaryWord(view, layout);
    if (AwaitsAWordThatFinishes(view, std::max(checked.size(), word ? word->word.size() : 0)))
        return Unblock(view, layout, weights);
    if (!checked.empty() && (!word || checked.size() >= word->word.size()))
        return check(checked);
    if (word)
        return StepToward(view, layout, word->word);
    return Unblock(view, layout, weights);
}

}  // namespace Zephyrtiles
