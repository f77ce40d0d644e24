/*
 * Sets the sprite names on a cell's two renderers, which must be assigned before either call.
 */
#include "board/BaseHandler.h"

#include "platform/render/SpriteRenderer.h"

namespace Zephyrtiles {

void BaseHandler::SetBaseSprite(const std::string& sprite) {
    baseSprite->sprite = sprite;
}

void BaseHandler::SetShadow(const std::string& sprite) {
    shadow->sprite = sprite;
}

}  // namespace Zephyrtiles
