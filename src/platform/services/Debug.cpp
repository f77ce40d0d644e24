#include "platform/services/Debug.h"

#include <cstdio>
#include <utility>

namespace Engine {

namespace {

Debug::Sink& LogSink() {
    static Debug::Sink sink;
    return sink;
}

Debug::Sink& DiagnosticSink() {
    static Debug::Sink sink;
    return sink;
}

// stdout carries the headless state lines, so everything else goes to stderr, one whole line
// per call so that lines from different sources do not interleave mid-line.
void WriteLineToStderr(const std::string& line) {
    std::string text = line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void Debug::Log(const std::string& message) {
    if (!logEnabled) {
        return;
    }
    if (LogSink()) {
        LogSink()(message);
    } else {
        WriteLineToStderr(message);
    }
}

void Debug::Diagnostic(const std::string& message) {
    std::string line = "zephyrtiles: " + message;
    if (DiagnosticSink()) {
        DiagnosticSink()(line);
    } else {
        WriteLineToStderr(line);
    }
}

void Debug::SetLogSink(Sink sink) {
    LogSink() = std::move(sink);
}

void Debug::SetDiagnosticSink(Sink sink) {
    DiagnosticSink() = std::move(sink);
}

}  // namespace Engine
