#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Zephyrtiles::Testing {

// Records the diagnostic lines (Engine::Debug::Diagnostic) written while it lives instead of
// letting them reach stderr, so that a test can check what a bad file reports; stderr gets them
// again when it goes. One at a time: it does not restore an outer capture.
class DiagnosticCapture {
public:
    DiagnosticCapture();
    ~DiagnosticCapture();
    DiagnosticCapture(const DiagnosticCapture&) = delete;
    DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;

    // Whole lines, "zephyrtiles: " prefix included, oldest first.
    const std::vector<std::string>& lines() const { return _lines; }
    void Clear() { _lines.clear(); }
    // Success when exactly one line was written and it contains every one of `parts`.
    ::testing::AssertionResult OneLineWith(const std::vector<std::string>& parts) const;

private:
    std::vector<std::string> _lines;
};

}  // namespace Zephyrtiles::Testing
