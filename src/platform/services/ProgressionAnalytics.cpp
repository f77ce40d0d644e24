/*
 * Turns progression events into JSON objects and hands them to one process-wide sink, which other
 * services reach through Sink(). Until SetSink or UseDefaultSink has run there is no sink and
 * events are dropped. JsonLinesSink opens and closes the log for each record, so it holds no
 * descriptor between calls; its failures go to Debug::Diagnostic and never reach the caller.
 */
#include "platform/services/ProgressionAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/services/Debug.h"
#include "platform/storage/DataFolder.h"

namespace Engine {

namespace {

std::shared_ptr<AnalyticsSink>& CurrentSink() {
    static std::shared_ptr<AnalyticsSink> sink;
    return sink;
}

}  // namespace

JsonLinesSink::JsonLinesSink(std::filesystem::path file, std::uintmax_t rotateAtBytes)
    : _file(std::move(file)), _rotateAtBytes(rotateAtBytes) {}

void JsonLinesSink::RotateIfFull() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(_file, ec);
    // A size that cannot be read, as when the first record has yet to create the file, means no
    // rotation. With the default limit a file of 1048575 bytes still takes the record, and one of
    // 1048576 is moved first.
    if (ec || size < _rotateAtBytes)
        return;
    std::filesystem::path older = _file;
    older += ".1";
    // rename(2) replaces the older file in one step; a failure just keeps appending here.
    if (std::rename(_file.c_str(), older.c_str()) != 0) {
        Debug::Diagnostic(_file.string() + ": cannot rotate to " + older.string() + ": " +
                          std::strerror(errno));
    }
}

// The log only grows, so it is appended to in place rather than rewritten atomically: each
// record is one write(2) on an O_APPEND descriptor, and the worst a crash can leave is a torn
// last line, which readers of the log skip.
void JsonLinesSink::Record(const nlohmann::json& event) {
    // Indent -1 keeps the object on one line, and line breaks inside strings come out escaped, so
    // the final newline is the only one. The replace handler substitutes invalid UTF-8 where dump
    // would otherwise throw.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    if (_file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(_file.parent_path(), ec);
        if (ec) {
            Debug::Diagnostic(_file.string() + ": cannot create folder " +
                              _file.parent_path().string() + ": " + ec.message());
            return;
        }
    }

    // Must come before the open: a descriptor opened earlier would follow the renamed file, and
    // the record would land in the old log.
    RotateIfFull();
    int fd = -1;
    do {
        fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Debug::Diagnostic(_file.string() + ": cannot open for appending: " + std::strerror(errno));
        return;
    }

    ssize_t written = -1;
    do {
        // Only a call that wrote nothing is repeated. A short count is reported, not continued,
        // which keeps each record to a single write.
        written = ::write(fd, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        Debug::Diagnostic(_file.string() + ": cannot append record: " + std::strerror(errno));
    } else if (static_cast<std::size_t>(written) != line.size()) {
        Debug::Diagnostic(_file.string() + ": record cut short (" + std::to_string(written) +
                          " of " + std::to_string(line.size()) + " bytes written)");
    }
    if (::close(fd) != 0) {
        Debug::Diagnostic(_file.string() + ": cannot close: " + std::strerror(errno));
    }
}

void ProgressionAnalytics::NewProgressionEvent(LevelStatus status, const std::string& level,
                                               const std::string& subLevel, int score) {
    AnalyticsSink* sink = Sink();
    if (sink == nullptr) {
        return;
    }
    sink->Record({{"event", "progression"},
                  {"status", static_cast<int>(status)},
                  {"level", level},
                  {"subLevel", subLevel},
                  {"score", score}});
}

void ProgressionAnalytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    CurrentSink() = std::move(sink);
}

AnalyticsSink* ProgressionAnalytics::Sink() {
    // The pointer is borrowed: SetSink may destroy the object behind it, so fetch it anew for each
    // use.
    return CurrentSink().get();
}

void ProgressionAnalytics::UseDefaultSink() {
    // The path is built once, here; the sink keeps writing there even if DataFolder::Path() later
    // gives another folder.
    SetSink(std::make_shared<JsonLinesSink>(DataFolder::Path() / "analytics.jsonl"));
}

}  // namespace Engine
