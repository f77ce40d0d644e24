#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

enum class LevelStatus { Start = 1, Complete = 2, Fail = 3 };

// Receives the analytics and app-event records. The default writes one JSON object a line to
// analytics.jsonl in the data folder.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(const nlohmann::json& event) = 0;
};

class JsonLinesSink : public AnalyticsSink {
public:
    // The log is kept from growing without bound: once it holds rotateAtBytes or more, the next
    // record first moves it to "<file>.1" (replacing the older one) and starts a new file.
    static constexpr std::uintmax_t kRotateAtBytes = 1024 * 1024;

    explicit JsonLinesSink(std::filesystem::path file,
                           std::uintmax_t rotateAtBytes = kRotateAtBytes);
    void Record(const nlohmann::json& event) override;

private:
    void RotateIfFull();

    std::filesystem::path _file;
    std::uintmax_t _rotateAtBytes;
};

class ProgressionAnalytics {
public:
    // {"event": "progression", "status": 1, "level": "1", "subLevel": "", "score": -1}
    static void NewProgressionEvent(LevelStatus status, const std::string& level,
                                    const std::string& subLevel, int score);

    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static AnalyticsSink* Sink();  // may be null: then events are dropped
    // Installs the default sink: a JsonLinesSink on analytics.jsonl in DataFolder::Path().
    static void UseDefaultSink();
};

}  // namespace Engine
