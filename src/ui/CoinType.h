/*
 * Fixes the 32-bit number behind each of three coin kinds.
 */
#pragma once

#include <cstdint>

namespace RunTime::Managers {

enum class CoinType : std::int32_t { GOLD = 0, GEM = 1, VIDEO = 2 };

}  // namespace RunTime::Managers
