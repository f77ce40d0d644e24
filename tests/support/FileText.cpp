/*
 * Moves whole files in binary mode, so line endings survive, and builds folder snapshots from the
 * same reader.
 */
#include "support/FileText.h"

#include <fstream>
#include <sstream>

namespace Zephyrtiles::Testing {

std::string ReadText(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

Folder ReadFolder(const std::filesystem::path& dir) {
    Folder files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = std::filesystem::relative(entry.path(), dir).string();
        // Names are relative to `dir`, so a log inside a subfolder is still listed.
        if (entry.is_regular_file() && name != "analytics.jsonl")
            files[name] = ReadText(entry.path());
    }
    return files;
}

}  // namespace Zephyrtiles::Testing
