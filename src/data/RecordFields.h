#pragma once

#include <tuple>

#include "data/DealWordCard.h"
#include "data/DealingGrid.h"
#include "data/GridData.h"
#include "data/LevelData.h"
#include "data/LevelDatas.h"
#include "data/LevelWords.h"
#include "data/WordAreaCard.h"
#include "data/WordAreaData.h"
#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// One field of a record: the name it has in save files and assets, and the member that holds it.
template <class Owner, class T>
struct RecordField {
    const char* name;
    T Owner::*member;
};
// Spelled out for compilers without class template argument deduction for aggregates (clang
// before 17, which builds the fuzz targets).
template <class Owner, class T>
RecordField(const char*, T Owner::*) -> RecordField<Owner, T>;

// The fields of each record, each listed once: writing, reading and the paths in read errors all
// go by these lists. The names are the stored format; renaming one breaks every save file.
template <class Record>
struct RecordFields;

// The records that have such a list.
template <class T>
concept FieldRecord = requires {
    RecordFields<T>::fields;
};

template <>
struct RecordFields<LevelWords> {
    static constexpr std::tuple fields{
        RecordField{"Word", &LevelWords::Word},
        RecordField{"IsFind", &LevelWords::IsFind},
    };
};

template <>
struct RecordFields<LevelDatas> {
    static constexpr std::tuple fields{
        RecordField{"LevelIndex", &LevelDatas::LevelIndex},
        RecordField{"TotalLetterCount", &LevelDatas::TotalLetterCount},
        RecordField{"CompletedCount", &LevelDatas::CompletedCount},
        RecordField{"HammerCurrentUseCount", &LevelDatas::HammerCurrentUseCount},
        RecordField{"ExtraHammerUseCount", &LevelDatas::ExtraHammerUseCount},
        RecordField{"CurrentLetterCount", &LevelDatas::CurrentLetterCount},
        RecordField{"ExtraLetterUseCount", &LevelDatas::ExtraLetterUseCount},
        RecordField{"StartBefore", &LevelDatas::StartBefore},
        RecordField{"LevelWords", &LevelDatas::LevelWords},
    };
};

template <>
struct RecordFields<LevelData> {
    static constexpr std::tuple fields{
        RecordField{"LevelDatas", &LevelData::LevelDatas},
    };
};

template <>
struct RecordFields<DealWordCard> {
    static constexpr std::tuple fields{
        RecordField{"Name", &DealWordCard::Name},
        RecordField{"Index", &DealWordCard::Index},
        RecordField{"IsActive", &DealWordCard::IsActive},
        RecordField{"IsLock", &DealWordCard::IsLock},
        RecordField{"LinkedLetters", &DealWordCard::LinkedLetters},
        RecordField{"Row", &DealWordCard::Row},
        RecordField{"Column", &DealWordCard::Column},
        RecordField{"LockCoinAmount", &DealWordCard::LockCoinAmount},
    };
};

template <>
struct RecordFields<DealingGrid> {
    static constexpr std::tuple fields{
        RecordField{"Row", &DealingGrid::Row},
        RecordField{"Column", &DealingGrid::Column},
        RecordField{"DealWordCards", &DealingGrid::DealWordCards},
    };
};

template <>
struct RecordFields<GridData> {
    static constexpr std::tuple fields{
        RecordField{"CellSize", &GridData::CellSize},
        RecordField{"dealingGrid", &GridData::dealingGrid},
    };
};

template <>
struct RecordFields<WordAreaCard> {
    static constexpr std::tuple fields{
        RecordField{"Name", &WordAreaCard::Name},
        RecordField{"Index", &WordAreaCard::Index},
        RecordField{"IsActive", &WordAreaCard::IsActive},
        RecordField{"IsLock", &WordAreaCard::IsLock},
        RecordField{"LockLevelCount", &WordAreaCard::LockLevelCount},
        RecordField{"IsFull", &WordAreaCard::IsFull},
        RecordField{"Row", &WordAreaCard::Row},
        RecordField{"Column", &WordAreaCard::Column},
        RecordField{"Letter", &WordAreaCard::Letter},
    };
};

template <>
struct RecordFields<WordAreaGrid> {
    static constexpr std::tuple fields{
        RecordField{"Row", &WordAreaGrid::Row},
        RecordField{"Column", &WordAreaGrid::Column},
        RecordField{"WordAreaCards", &WordAreaGrid::WordAreaCards},
    };
};

template <>
struct RecordFields<WordAreaData> {
    static constexpr std::tuple fields{
        RecordField{"CellSize", &WordAreaData::CellSize},
        RecordField{"wordAreaGrid", &WordAreaData::wordAreaGrid},
    };
};

}  // namespace Zephyrtiles
