/*
 * Checks what the app events service sends to the analytics sink, and that it already counts as
 * initialised when Init's callback runs. Service state and sink are both global, so the fixture
 * resets the service and installs a fresh recording sink before a test, then undoes both.
 */
#include "platform/services/AppEventsService.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/ProgressionAnalytics.h"

namespace Engine {
namespace {

// Keeps events in memory in order of arrival, so one comparison checks both their content and
// their sequence.
class RecordingSink : public AnalyticsSink {
public:
    void Record(const nlohmann::json& event) override { events.push_back(event); }
    std::vector<nlohmann::json> events;
};

class AppEventsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppEventsService::ResetForTests();
        ProgressionAnalytics::SetSink(sink);
    }
    void TearDown() override {
        ProgressionAnalytics::SetSink(nullptr);
        AppEventsService::ResetForTests();
    }

    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(AppEventsServiceTest, InitRecordsThenCallsBackInitialised) {
    EXPECT_FALSE(AppEventsService::IsInitialized());
    bool initialisedInCallback = false;
    std::size_t recordedBeforeCallback = 0;
    // The callback notes what it sees while it runs: the flag must already be set and the init
    // event, but nothing else, recorded.
    AppEventsService::Init([&] {
        initialisedInCallback = AppEventsService::IsInitialized();
        recordedBeforeCallback = sink->events.size();
    });
    AppEventsService::ActivateApp();

    EXPECT_TRUE(initialisedInCallback);
    EXPECT_EQ(recordedBeforeCallback, 1u);
    EXPECT_TRUE(AppEventsService::IsInitialized());
    const std::vector<nlohmann::json> expected = {{{"event", "appEvents.init"}},
                                                  {{"event", "appEvents.activateApp"}}};
    EXPECT_EQ(sink->events, expected);

    AppEventsService::ResetForTests();
    EXPECT_FALSE(AppEventsService::IsInitialized());
}

TEST_F(AppEventsServiceTest, WorksWithoutASink) {
    // Takes away the sink SetUp installed: Init then has nowhere to record and must still call
    // back.
    ProgressionAnalytics::SetSink(nullptr);
    bool called = false;
    AppEventsService::Init([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(AppEventsService::IsInitialized());
}

}  // namespace
}  // namespace Engine
