#pragma once

#include <string>

namespace Zephyrtiles::Testing {

struct CommandOutcome {
    int status = -1;  // the exit status; -1 when the command did not exit (a signal)
    std::string out;
    std::string err;
};

// Runs a shell command as a user would, and collects its exit status, stdout and stderr.
CommandOutcome RunCommand(const std::string& command);

}  // namespace Zephyrtiles::Testing
