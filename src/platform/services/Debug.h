#pragma once

#include <functional>
#include <string>

namespace Engine {

// The game's log, with the on/off switch the start-up presets use. Diagnostics about bad files
// or assets do not go through the switch: they always reach stderr.
class Debug {
public:
    static inline bool logEnabled = true;

    static void Log(const std::string& message);
    // One line "zephyrtiles: <message>" on stderr, whatever logEnabled says.
    static void Diagnostic(const std::string& message);

    // Where Log lines go (stderr by default); tests install a recorder. An empty sink restores
    // the default.
    using Sink = std::function<void(const std::string&)>;
    static void SetLogSink(Sink sink);
    // Where diagnostic lines go (stderr by default), given the whole line without its newline;
    // tests install a recorder to check what a bad file reports. An empty sink restores stderr.
    static void SetDiagnosticSink(Sink sink);
};

}  // namespace Engine
