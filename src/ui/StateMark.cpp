/*
 * Asks shownWhile each frame and switches the mark only when its own state differs.
 */
#include "ui/StateMark.h"

#include "platform/scene/SceneObject.h"

void StateMark::Update() {
    if (mark == nullptr || !shownWhile)
        return;
    const bool shown = shownWhile();
    if (mark->activeSelf() != shown)
        mark->SetActive(shown);
}
