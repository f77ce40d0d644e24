/*
 * Runs coroutines across frames, each held in a shared RoutineState. Start resumes a routine at
 * once; later the two passes walk the list in start order and resume those whose wait is over. A
 * state with an owner also sits in that owner's ring, which StopAll follows instead of searching
 * the list. Finished states stay listed until Compact, called only at the end of a pass, because
 * the passes index the list while routines start and stop others.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    if (!state->handle) {
        state->finished = true;
        return RoutineHandle(state);
    }
    state->handle.promise().state = state.get();
    // Listed and linked before the first resume, so that a StopAll made during that first run
    // finds the routine.
    _routines.push_back(state);
    LinkToOwner(*state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::LinkToOwner(RoutineState& state) {
    if (state.owner == nullptr)
        return;
    RoutineState*& first = state.owner->_routines;
    if (first == nullptr) {
        first = &state;
        state.ownerPrev = &state;
        state.ownerNext = &state;
        return;
    }
    // The oldest one's previous link is the newest, so appending needs no walk: with A and B in
    // the ring, C goes between B and A.
    RoutineState* last = first->ownerPrev;
    last->ownerNext = &state;
    state.ownerPrev = last;
    state.ownerNext = first;
    first->ownerPrev = &state;
}

void RoutineScheduler::UnlinkFromOwner(RoutineState& state) {
    // Null links mean no owner or already unlinked. A routine stopped from inside comes here
    // twice, from Finish and then from Resume.
    if (state.ownerNext == nullptr)
        return;
    RoutineState*& first = state.owner->_routines;
    if (state.ownerNext == &state) {
        first = nullptr;
    } else {
        state.ownerPrev->ownerNext = state.ownerNext;
        state.ownerNext->ownerPrev = state.ownerPrev;
        if (first == &state)
            first = state.ownerNext;
    }
    state.ownerPrev = nullptr;
    state.ownerNext = nullptr;
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.finished = true;
    UnlinkFromOwner(state);
    state.waitingOn.reset();
    // A coroutine frame cannot be destroyed while it is executing; for a running routine, Resume
    // does it once control is back.
    if (state.handle && !state.running) {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state() != nullptr && !handle.state()->finished)
        Finish(*handle.state());
}

void RoutineScheduler::StopAll(Component* owner) {
    if (owner == nullptr) {
        for (auto& state : _routines) {
            if (state->owner == nullptr && !state->finished)
                Finish(*state);
        }
        return;
    }
    // Oldest first; finishing one unlinks it, and may stop others of the owner too.
    while (RoutineState* state = owner->_routines) Finish(*state);
}

void RoutineScheduler::Clear() {
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& state : routines) {
        if (!state->finished)
            Finish(*state);
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->wait = RoutineState::Wait::None;
    state->waitingOn.reset();
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done() || state->finished) {
        // Stopped from inside, or ran to its end.
        state->finished = true;
        UnlinkFromOwner(*state);
        state->handle.destroy();
        state->handle = {};
    }
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    if (state.finished || state.running || state.suspendedFrame >= Time::frameCount)
        return false;
    switch (state.wait) {
        case RoutineState::Wait::NextFrame:
            return true;
        case RoutineState::Wait::Seconds:
            // With resumeAt 1.0 and a summed time of 0.99999995, the epsilon makes the wait end on
            // this frame, not the next.
            return Time::time + kTimeEpsilon >= state.resumeAt;
        case RoutineState::Wait::Routine:
            // Being stopped counts as finished too, so stopping the awaited routine releases the
            // waiter.
            return state.waitingOn == nullptr || state.waitingOn->finished;
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // A wait that began in this frame, wherever it began (an Update, a routine resumed or started
    // in this pass, a tween's completion), is not ready until the next frame: Ready compares the
    // frame it was suspended in. Routines started by this pass are appended and held back by it.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // Copied, not referenced: the resumed routine may start others, which can move the
        // vector's storage, or clear the list.
        auto state = _routines[i];
        if (Ready(*state))
            Resume(state);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        auto state = _routines[i];
        // Without a frame check, a routine started during this pass that waits for the end of the
        // frame is resumed in the same pass, as it was appended ahead of the index.
        if (!state->finished && !state->running && state->wait == RoutineState::Wait::EndOfFrame) {
            Resume(state);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_routines, [](const auto& s) { return s->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(),
                                                  [](const auto& s) { return !s->finished; }));
}

}  // namespace Engine
