#pragma once

#include "platform/scene/Component.h"

namespace Engine {

// A component that draws in the world (a mesh, a sprite, a text, a burst). The world keeps a list
// of them, so that drawing a frame visits what draws and not every object of the scene, and each
// says what it is, so that the renderer needs no type look-up to draw it.
class Drawable : public Component {
public:
    using TrackedAs = Drawable;
    enum class Kind { Mesh, Sprite, Text, Particles };

    const Kind kind;

protected:
    explicit Drawable(Kind drawnAs) : kind(drawnAs) {}
};

}  // namespace Engine
