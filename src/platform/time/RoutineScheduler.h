#pragma once

#include <memory>
#include <vector>

#include "platform/time/Routine.h"

namespace Engine {

struct RoutineState {
    enum class Wait { None, Seconds, NextFrame, EndOfFrame, Routine };

    Routine::Handle handle;
    Component* owner = nullptr;
    Wait wait = Wait::None;
    double resumeAt = 0.0;  // for Seconds
    int suspendedFrame = 0;
    std::shared_ptr<RoutineState> waitingOn;
    bool running = false;  // inside resume
    bool finished = false;
    // The owner's running routines form a ring, oldest first, that the owner points into; the
    // links are null once the routine has finished.
    RoutineState* ownerPrev = nullptr;
    RoutineState* ownerNext = nullptr;
};

// Owns every running routine and resumes them at their points of the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    void Clear();

    // Resumes routines waiting for a frame, a time or another routine.
    void ResumeFrameWaits();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    static void Finish(RoutineState& state);
    static void LinkToOwner(RoutineState& state);
    static void UnlinkFromOwner(RoutineState& state);
    void Compact();
    bool Ready(const RoutineState& state) const;

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace Engine
