#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Zephyrtiles::Testing {

// Whole-file reads and writes for setting up and checking files in tests.
std::string ReadText(const std::filesystem::path& path);
// Creates missing parent folders.
void WriteText(const std::filesystem::path& path, const std::string& text);

// Every file of a data folder by its path under it, but the analytics log: appended to as the
// game goes, and no part of a save.
using Folder = std::map<std::string, std::string>;
Folder ReadFolder(const std::filesystem::path& dir);

}  // namespace Zephyrtiles::Testing
