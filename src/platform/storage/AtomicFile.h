#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The outcome of a file operation: ok, or a message that names what went wrong.
struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Writes whole files so that a crash or power loss leaves either the old or the new content:
// a temporary file in the same folder is written and checked, fsync'd, renamed over the
// target, and the folder is fsync'd. Missing parent folders are created.
class AtomicFile {
public:
    static FileResult Write(const std::filesystem::path& path, const std::string& text);
    // Reads a whole file; ok is false (with the reason) when it cannot be read.
    static FileResult Read(const std::filesystem::path& path, std::string& text);
    // Reads at most the first `most` bytes, as Read does the whole (for a file only its start
    // tells about).
    static FileResult ReadStart(const std::filesystem::path& path, std::size_t most,
                                std::string& text);

    // Makes a rename or a removal in path's folder durable by flushing the folder itself (in the
    // browser, by asking for the folder's copy to the browser's storage: WebStorage).
    static FileResult FlushFolderOf(const std::filesystem::path& path);

    // Removes the temporaries ("<name>.tmp.<pid>.<n>") that writes cut short by a crash or a kill
    // left anywhere under folder, except those of another process that is still running and may
    // be writing them. Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& folder);
};

}  // namespace Engine
