/*
 * The level flow's states, finish kinds and tutorial kinds, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

enum class GameStates : std::int32_t { Tutorial = 0, Start = 1, Finish = 2 };
enum class FinishTypes : std::int32_t { Win = 0, Fail = 1 };
enum class TutorialTypes : std::int32_t { Endless = 0, Horizontal = 1, None = 2 };

const char* ToString(GameStates state);
