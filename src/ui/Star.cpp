/*
 * Lights a star by changing its sprite and popping its scale in a coroutine. animDone is set when
 * the pop starts, not when it ends, so a second StarAnim is ignored until Reset clears it.
 */
#include "ui/Star.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/time/Time.h"
#include "platform/ui/Image.h"

using Engine::Routine;

namespace {

// One frame's step of the scale toward target, faster the longer the frame.
void ScaleToward(Engine::Transform* transform, glm::vec3 target) {
    // A frame of 0.02 seconds covers a fifth of the way; from 0.1 seconds on, the clamp lands on
    // the target instead of overshooting it.
    const float f = std::clamp(Engine::Time::deltaTime * 10.0f, 0.0f, 1.0f);
    const glm::vec3 scale = transform->localScale();
    transform->SetLocalScale(scale + (target - scale) * f);
}

}  // namespace

void Star::StarAnim() {
    if (animDone)
        return;
    animDone = true;
    StartCoroutine(Pop());
}

void Star::Reset() {
    if (auto* image = GetComponent<Engine::Image>())
        image->sprite = blueSprite;
    animDone = false;
}

Routine Star::Pop() {
    if (auto* image = GetComponent<Engine::Image>())
        image->sprite = yellowSprite;
    const glm::vec3 grown(kPopScale);
    const glm::vec3 rest(1.0f);
    Engine::Transform* t = transform();
    // Steps shrink as the scale nears the target, so the loop ends on closeness, not equality.
    while (glm::distance(t->localScale(), grown) > 0.01f) {
        ScaleToward(t, grown);
        co_await Engine::NextFrame{};
    }
    while (glm::distance(t->localScale(), rest) > 0.01f) {
        ScaleToward(t, rest);
        co_await Engine::NextFrame{};
    }
    // The approach never lands on 1 by itself.
    t->SetLocalScale(rest);
}
