/*
 * Keeps one process-wide flag and reports calls by name to whichever sink ProgressionAnalytics
 * holds at that moment; with no sink set, the call goes unrecorded.
 */
#include "platform/services/AppEventsService.h"

#include <utility>

#include "platform/services/ProgressionAnalytics.h"

namespace Engine {

namespace {

bool initialized = false;

void RecordCall(const char* name) {
    if (AnalyticsSink* sink = ProgressionAnalytics::Sink()) {
        sink->Record({{"event", name}});
    }
}

}  // namespace

bool AppEventsService::IsInitialized() {
    return initialized;
}

void AppEventsService::Init(std::function<void()> done) {
    RecordCall("appEvents.init");
    // Set before done runs, so the callback already sees IsInitialized() as true.
    initialized = true;
    if (done) {
        done();
    }
}

void AppEventsService::ActivateApp() {
    RecordCall("appEvents.activateApp");
}

void AppEventsService::ResetForTests() {
    initialized = false;
}

}  // namespace Engine
