#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/AtomicFile.h"

namespace Engine {

// Reading JSON files: those the program itself wrote (save files, preferences) and the assets.
class JsonFile {
public:
    enum class Status { Missing, Ok, Corrupt };

    struct ReadResult {
        Status status = Status::Missing;
        nlohmann::json value;
        std::string error;  // why a Corrupt file could not be read
        // Corrupt because reading failed rather than because of the text; error then names the
        // file itself.
        bool unreadable = false;
    };

    // Missing: no file at the path. Corrupt: the file exists but is not readable JSON (an empty
    // file included); error says why. Reading moves nothing aside: that is MoveAside's job.
    static ReadResult Read(const std::filesystem::path& path);
    // The text half of Read: Ok with the value, or Corrupt with why (an empty text included).
    static ReadResult Parse(const std::string& text);

    // Writes compact JSON atomically.
    static FileResult Write(const std::filesystem::path& path, const nlohmann::json& value);
    // The text Write writes.
    static std::string Compact(const nlohmann::json& value);

    // The format version a file gives in `member` of its top object: 1 when it gives none (a file
    // written before versions were kept, or one whose top value is no object). False, with why,
    // when the member is there but is not a whole number from 1 up.
    static bool FormatVersion(const nlohmann::json& root, const std::string& member,
                              std::uint64_t& version, std::string& why);

    // Moves a file that cannot be used aside (its name plus ".corrupt", replacing an older one)
    // and writes one diagnostic line to stderr naming the file and the reason.
    static void MoveAside(const std::filesystem::path& path, const std::string& reason);
};

}  // namespace Engine
