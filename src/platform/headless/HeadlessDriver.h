#pragma once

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

    static bool ParseFloat(const std::string& text, double& value);
    static bool ParseInt(const std::string& text, long& value);

private:
    World& _world;
    std::ostream& _out;
    std::map<std::string, Command> _commands;
    bool _quit = false;
};

}  // namespace Engine
