/*
 * Gathers diagnostic lines through the sink shared by the whole process and matches them against
 * expected parts.
 */
#include "support/DiagnosticCapture.h"

#include "platform/services/Debug.h"

namespace Zephyrtiles::Testing {

DiagnosticCapture::DiagnosticCapture() {
    // The sink keeps a pointer to this object, so the destructor must take it out.
    Engine::Debug::SetDiagnosticSink([this](const std::string& line) { _lines.push_back(line); });
}

DiagnosticCapture::~DiagnosticCapture() {
    Engine::Debug::SetDiagnosticSink(nullptr);
}

::testing::AssertionResult DiagnosticCapture::OneLineWith(
    const std::vector<std::string>& parts) const {
    bool ok = _lines.size() == 1;
    // `ok` is tested first, so with no lines recorded `_lines[0]` is not touched.
    for (const std::string& part : parts) ok = ok && _lines[0].find(part) != std::string::npos;
    if (ok)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "expected one diagnostic line containing";
    for (const std::string& part : parts) failure << " \"" << part << "\"";
    failure << "; got " << _lines.size() << ":";
    for (const std::string& line : _lines) failure << "\n  " << line;
    return failure;
}

}  // namespace Zephyrtiles::Testing
