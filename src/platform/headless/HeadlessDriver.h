#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace Engine {

class World;

// Runs the world without a window: the clock steps 1/60 s a frame, and a script of one command a
// line drives it. Commands run on frame boundaries, one line at a time, so another program can
// drive the game through a pipe.
class HeadlessDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // The most frames one command may run; a wait is held to the same span of game time.
    static constexpr int kMaxFrames = 1000000;

    // A command gets its arguments and returns false with a message for a bad argument.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    HeadlessDriver(World& world, std::ostream& out);

    void AddCommand(const std::string& name, Command command);
    // Called after every frame the driver runs: a sink that follows the game's clock (the
    // mixer's file output) takes its share of each frame here.
    void SetAfterFrame(std::function<void()> afterFrame) { _afterFrame = std::move(afterFrame); }
    // 0 when the script ends or says quit; 2 on a bad line (the message goes to `errors`).
    int Run(std::istream& script, const std::string& scriptName, std::ostream& errors);

    void Frames(int count);
    void Wait(double seconds);
    // A press and release at a screen point (pixels, origin bottom left), over two frames.
    void TapScreen(glm::vec2 screenPoint);
    // A key press: the frame that takes it, and the frames of whatever tap the game makes of it.
    // A scene that takes no keys lets it go.
    void PressKey(KeyPress press);
    void Pause();
    void Resume();
    bool quitRequested() const { return _quit; }
    std::ostream& out() { return _out; }

    // Plain decimal numbers only, an optional sign first: no spaces, hexadecimal, exponents,
    // "inf" or "nan", which a reader would not take for the number they are.
    static bool ParseFloat(const std::string& text, double& value);
    static bool ParseInt(const std::string& text, long& value);
    // Text from outside (an argument, a script word) as a message quotes it: cut to
    // kMaxShownLength bytes with the cut marked, control characters shown as '?', so that a
    // message stays one readable line.
    static std::string Shown(const std::string& text);
    static constexpr std::size_t kMaxShownLength = 80;

private:
    World& _world;
    std::ostream& _out;
    std::map<std::string, Command> _commands;
    std::function<void()> _afterFrame;
    bool _quit = false;
};

}  // namespace Engine
