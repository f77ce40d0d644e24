// Headless scripts, read line by line by the driver with its own commands, on an empty world.
#include <sstream>

#include "FuzzSupport.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/scene/World.h"
#include "platform/services/Application.h"

namespace {

// A wait may run a million frames; past this many an input is cut short with a quit, which
// the driver honours as the window's close, so the fuzzer keeps its pace.
constexpr int kFrameBudget = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Application::ResetQuit();
    // A fresh world resets the clock and the input queue.
    Engine::World world;
    int frames = 0;
    world.onDraw = [&frames] {
        if (++frames >= kFrameBudget)
            Engine::Application::Quit();
    };
    std::ostringstream out;
    std::ostringstream errors;
    Engine::HeadlessDriver driver(world, out);
    std::istringstream script(FuzzSupport::Text(data, size));
    const int status = driver.Run(script, "script.txt", errors);
    if (status == 2)
        FuzzSupport::ExpectError(errors.str(), "script.txt:");
    else if (status != 0)
        FuzzSupport::Fail("the driver ended with status " + std::to_string(status));
    Engine::Application::ResetQuit();
    return 0;
}
