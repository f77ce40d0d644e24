/*
 * Tests where log lines and diagnostics go: to a sink when one is set, otherwise to stderr. Only
 * log lines obey the logEnabled switch, and only diagnostics gain the program's prefix.
 */
#include "platform/services/Debug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

class DebugTest : public ::testing::Test {
protected:
    // The switch and both sinks are static and outlive a test. Null sinks bring back the stderr
    // output that the defaults test relies on.
    void TearDown() override {
        Debug::logEnabled = true;
        Debug::SetLogSink(nullptr);
        Debug::SetDiagnosticSink(nullptr);
    }
};

TEST_F(DebugTest, LogHonoursTheSwitchAndDiagnosticsIgnoreIt) {
    std::vector<std::string> logs;
    std::vector<std::string> diagnostics;
    Debug::SetLogSink([&](const std::string& line) { logs.push_back(line); });
    Debug::SetDiagnosticSink([&](const std::string& line) { diagnostics.push_back(line); });

    Debug::Log("shown");
    Debug::logEnabled = false;
    Debug::Log("hidden");
    // The switch is still off here, so this line's arrival shows that diagnostics bypass it.
    Debug::Diagnostic("levels.json: record 2: field \"Words\" is missing");

    EXPECT_EQ(logs, std::vector<std::string>{"shown"});
    EXPECT_EQ(diagnostics, std::vector<std::string>{
                               "zephyrtiles: levels.json: record 2: field \"Words\" is missing"});
}

// stdout carries the headless state lines, so both kinds of line go to stderr by default.
TEST_F(DebugTest, DefaultsWriteOneLineEachToStderr) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Debug::Log("hello");
    Debug::logEnabled = false;
    Debug::Log("quiet");
    Debug::Diagnostic("bad file");
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(err, "hello\nzephyrtiles: bad file\n");
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace Engine
