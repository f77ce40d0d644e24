/*
 * Runs a command through the shell, taking stdout from a pipe and stderr from a temporary file.
 */
#include "support/RunCommand.h"

#include <sys/wait.h>

#include <cstdio>

#include "support/FileText.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {

CommandOutcome RunCommand(const std::string& command) {
    TempDir dir;
    const std::string errFile = (dir.path() / "stderr.txt").string();
    CommandOutcome outcome;
    FILE* pipe = ::popen((command + " 2>" + errFile).c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        outcome.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status: on Linux, exit code 3 arrives as 768 and is unpacked to 3.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = ReadText(errFile);
    return outcome;
}

}  // namespace Zephyrtiles::Testing
