#pragma once

#include <ostream>

#include "data/RecordJson.h"

// Failed comparisons of records print them as their JSON.
namespace Zephyrtiles {

// A requires-clause rather than a constrained parameter, so that this is more specialised than
// the library's catch-all PrintTo.
template <class Record>
requires FieldRecord<Record>
void PrintTo(const Record& record, std::ostream* os) {
    *os << DumpCompact(ToJson(record));
}

}  // namespace Zephyrtiles
