#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/AtomicFile.h"

namespace Engine {

// Several files that belong together and must never be seen out of step: a write cut short by a
// crash, a kill or a power loss leaves either the whole previous set or the whole new set.
//
// How: every new file is first written whole beside its target as "<target>.next" (each one
// atomic and fsync'd). Then one small commit record is written atomically: from that moment the
// new set counts as written. Then each ".next" is renamed over its target and its folder fsync'd,
// and last the commit record is removed. Recover, run before the files are read (and at the start
// of every write), finishes a set whose commit record is there and drops ".next" files that were
// never committed.
class AtomicFileSet {
public:
    struct File {
        std::filesystem::path path;
        std::string text;
    };

    // The commit record's path; the files of the set are named to each call, so that nothing
    // read from the folder decides which paths are renamed or removed.
    explicit AtomicFileSet(std::filesystem::path commitRecord);

    // Writes all files as one set. On failure before the commit the previous set stays whole;
    // after it, the next Recover finishes the new one.
    FileResult Write(const std::vector<File>& files) const;

    // Brings the set on disk back to a whole one (see above). Returns false, with the reason,
    // when a committed set could not be finished; the commit record then stays for the next try.
    FileResult Recover(const std::vector<std::filesystem::path>& files) const;

    // Moves every file of the set that exists aside, each to its path followed by one suffix that
    // none of them has taken yet: `suffix`, else `suffix` followed by ".2", ".3" and so on, so that
    // a set kept aside before is never replaced. used is the suffix given to them.
    static FileResult KeepAside(const std::vector<std::filesystem::path>& files,
                                const std::string& suffix, std::string& used);

    static std::filesystem::path StagedPath(const std::filesystem::path& path);
    const std::filesystem::path& commitRecord() const { return _commitRecord; }

private:
    std::filesystem::path _commitRecord;
};

}  // namespace Engine
