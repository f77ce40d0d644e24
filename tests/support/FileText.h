#pragma once

#include <filesystem>
#include <string>

namespace Zephyrtiles::Testing {

// Whole-file reads and writes for setting up and checking files in tests.
std::string ReadText(const std::filesystem::path& path);
// Creates missing parent folders.
void WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace Zephyrtiles::Testing
