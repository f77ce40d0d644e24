#include "platform/storage/AtomicFileSet.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

FileResult Failure(const std::filesystem::path& path, const std::string& what) {
    return FileResult{false, path.string() + ": " + what};
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

FileResult Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Failure(path, std::string("cannot remove: ") + std::strerror(errno));
    return AtomicFile::FlushFolderOf(path);
}

}  // namespace

AtomicFileSet::AtomicFileSet(std::filesystem::path commitRecord)
    : _commitRecord(std::move(commitRecord)) {}

std::filesystem::path AtomicFileSet::StagedPath(const std::filesystem::path& path) {
    std::filesystem::path staged = path;
    staged += ".next";
    return staged;
}

FileResult AtomicFileSet::Write(const std::vector<File>& files) const {
    std::vector<std::filesystem::path> paths;
    for (const File& file : files) paths.push_back(file.path);
    // A set left committed by an earlier write must be in place before new files are staged,
    // or its commit record would later vouch for them.
    if (FileResult recovered = Recover(paths); !recovered)
        return recovered;

    for (const File& file : files) {
        if (FileResult staged = AtomicFile::Write(StagedPath(file.path), file.text); !staged) {
            for (const File& other : files) ::unlink(StagedPath(other.path).c_str());
            return staged;
        }
    }

    // The commit: one atomic file. It lists the set for whoever opens the folder; Recover goes
    // by the paths it is given, not by this text.
    std::string names;
    for (const File& file : files) names += file.path.filename().string() + "\n";
    if (FileResult committed = AtomicFile::Write(_commitRecord, names); !committed) {
        for (const File& file : files) ::unlink(StagedPath(file.path).c_str());
        return committed;
    }
    return Recover(paths);
}

FileResult AtomicFileSet::KeepAside(const std::vector<std::filesystem::path>& files,
                                    const std::string& suffix, std::string& used) {
    auto taken = [&files](const std::string& candidate) {
        for (const auto& path : files) {
            if (Exists(path.string() + candidate))
                return true;
        }
        return false;
    };
    used = suffix;
    for (int n = 2; taken(used); ++n) used = suffix + "." + std::to_string(n);
    for (const auto& path : files) {
        if (!Exists(path))
            continue;
        const std::string aside = path.string() + used;
        if (::rename(path.c_str(), aside.c_str()) != 0)
            return Failure(path, "cannot move it aside to " + aside + ": " + std::strerror(errno));
        if (FileResult flushed = AtomicFile::FlushFolderOf(path); !flushed)
            return flushed;
    }
    return FileResult{};
}

FileResult AtomicFileSet::Recover(const std::vector<std::filesystem::path>& files) const {
    if (!Exists(_commitRecord)) {
        // Staged files without a commit belong to a write that never finished: the old set holds.
        for (const auto& path : files) {
            const std::filesystem::path staged = StagedPath(path);
            if (Exists(staged)) {
                if (FileResult removed = Remove(staged); !removed)
                    return removed;
            }
        }
        return FileResult{};
    }
    for (const auto& path : files) {
        const std::filesystem::path staged = StagedPath(path);
        if (!Exists(staged))
            continue;  // already in place
        if (::rename(staged.c_str(), path.c_str()) != 0)
            return Failure(
                path, std::string("cannot move the saved set into place: ") + std::strerror(errno));
        if (FileResult flushed = AtomicFile::FlushFolderOf(path); !flushed)
            return flushed;
    }
    // Only once every rename is on disk may the commit go; otherwise a power loss could keep the
    // removal and lose a rename.
    return Remove(_commitRecord);
}

}  // namespace Engine
