/*
 * Reads, writes and sets aside JSON files, reporting outcomes as values instead of throwing parse
 * errors. Read separates a missing file from an unusable one and passes the text it gets to Parse;
 * Write sends the text from Compact through the atomic file writer. Judging the content is left to
 * the caller, who can check the format version and then call MoveAside on a file it rejects.
 */
#include "platform/storage/JsonFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/services/Debug.h"

namespace Engine {

namespace {

// The library prefixes its messages with an id ("[json.exception.parse_error.101] ") that
// means nothing to a player reading the diagnostic.
std::string WithoutExceptionId(const std::string& message) {
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without such
    // a prefix comes back unchanged.
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string::npos) {
            return message.substr(end + 2);
        }
    }
    return message;
}

}  // namespace

JsonFile::ReadResult JsonFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    std::error_code ec;
    // An error from the check itself, such as a folder that may not be searched, does not count as
    // missing; the read below then decides.
    if (!std::filesystem::exists(path, ec) && !ec) {
        result.status = Status::Missing;
        return result;
    }

    std::string text;
    const FileResult read = AtomicFile::Read(path, text);
    if (!read) {
        // Gone between the check and the read: still just missing.
        if (!std::filesystem::exists(path, ec) && !ec) {
            result.status = Status::Missing;
            return result;
        }
        result.status = Status::Corrupt;
        result.error = read.error;
        result.unreadable = true;
        return result;
    }
    return Parse(text);
}

JsonFile::ReadResult JsonFile::Parse(const std::string& text) {
    ReadResult result;
    if (text.empty()) {
        result.status = Status::Corrupt;
        result.error = "empty file";
        return result;
    }
    try {
        // Any JSON value passes, even a bare 5, so Ok says nothing about the shape of the
        // document.
        result.value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        result.status = Status::Corrupt;
        result.error = WithoutExceptionId(error.what());
        result.value = nullptr;
        return result;
    }
    result.status = Status::Ok;
    return result;
}

FileResult JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value) {
    return AtomicFile::Write(path, Compact(value));
}

std::string JsonFile::Compact(const nlohmann::json& value) {
    // Replace, not throw, on a string that is not UTF-8: a save must never abort the game.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonFile::FormatVersion(const nlohmann::json& root, const std::string& member,
                             std::uint64_t& version, std::string& why) {
    version = 1;
    why.clear();
    if (!root.is_object() || !root.contains(member))
        return true;
    const nlohmann::json& value = root[member];
    // The parser stores non-negative whole numbers as unsigned, so -1, 1.0 and "1" all fail the
    // type test; 0 passes it and needs its own. On failure version stays 1.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() == 0) {
        why = "expected a whole number from 1 up";
        return false;
    }
    version = value.get<std::uint64_t>();
    return true;
}

void JsonFile::MoveAside(const std::filesystem::path& path, const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    // rename(2) replaces an older .corrupt file in one step.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Debug::Diagnostic(path.string() + ": " + reason + "; could not move it aside to " +
                          aside.string() + ": " + std::strerror(errno));
        return;
    }
    Debug::Diagnostic(path.string() + ": " + reason + "; moved aside to " + aside.string());
}

}  // namespace Engine
