/*
 * Gives a game state its name as text.
 */
#include "core/GameStates.h"

const char* ToString(GameStates state) {
    switch (state) {
        case GameStates::Tutorial:
            return "Tutorial";
        case GameStates::Start:
            return "Start";
        case GameStates::Finish:
            return "Finish";
    }
    // A value outside the enum reads as Tutorial.
    return "Tutorial";
}
