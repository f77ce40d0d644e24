#pragma once

#include <ostream>

#include "data/RecordJson.h"

// Failed comparisons of records print them as their JSON.
namespace Zephyrtiles {

template <class T>
void PrintRecord(const T& record, std::ostream* os) {
    *os << DumpCompact(ToJson(record));
}

inline void PrintTo(const LevelWords& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const LevelDatas& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const LevelData& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const DealWordCard& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const DealingGrid& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const GridData& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const WordAreaCard& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const WordAreaGrid& r, std::ostream* os) {
    PrintRecord(r, os);
}
inline void PrintTo(const WordAreaData& r, std::ostream* os) {
    PrintRecord(r, os);
}

}  // namespace Zephyrtiles
