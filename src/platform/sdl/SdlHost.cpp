/*
 * Puts SDL behind two uses: a window that runs the game, and pictures saved from a headless
 * script. Both load the SDL library first and go no further when that fails, so registering the
 * screenshot command alone loads nothing. Screenshots share one renderer, built at the first one
 * and kept for the run.
 */
#include "platform/sdl/SdlHost.h"

#include <memory>

#include "platform/headless/HeadlessDriver.h"
#include "platform/render/Screen.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/native/SdlLibrary.h"
#include "platform/services/Debug.h"

namespace Engine {

namespace {
// One off-screen target for the run, so that texts are not rasterised anew for every screenshot.
OffscreenRenderer& Offscreen(const std::filesystem::path& fontPath) {
    static std::unique_ptr<OffscreenRenderer> renderer;
    // Only the first call's font path counts: a later call with another path gets the same
    // renderer back.
    if (!renderer)
        renderer = std::make_unique<OffscreenRenderer>(fontPath);
    return *renderer;
}
}  // namespace

int SdlHost::Run(World& world, const std::filesystem::path& fontPath, int width, int height) {
    std::string error;
    if (!SdlLibrary::Load(error)) {
        Debug::Diagnostic(error +
                          "; install SDL2 and SDL2_ttf, or play with --headless and a "
                          "script");
        return 2;
    }
    SdlAppOptions options;
    options.width = width;
    options.height = height;
    options.fontPath = fontPath;
    return SdlApp::Run(world, options);
}

bool SdlHost::Screenshot(const std::filesystem::path& file, const std::filesystem::path& fontPath,
                         std::string& error) {
    if (!SdlLibrary::Load(error))
        return false;
    // The returned text replaces whatever `error` held, and an empty one means success.
    error = Offscreen(fontPath).SaveScreenshot(file, Screen::width, Screen::height);
    return error.empty();
}

void SdlHost::RegisterScreenshotCommand(HeadlessDriver& driver,
                                        const std::filesystem::path& fontPath) {
    // The command keeps its own copy of the path, since it may run when the caller's string is
    // gone.
    driver.AddCommand("screenshot",
                      [fontPath](const std::vector<std::string>& args, std::string& error) {
                          if (args.size() != 1 || args[0].empty()) {
                              error = "screenshot: expected one file name (FILE.png)";
                              return false;
                          }
                          return Screenshot(args[0], fontPath, error);
                      });
}

}  // namespace Engine
