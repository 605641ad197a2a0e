#pragma once
// The checkpoints: a guard, the status screen and two roads, the way on kept closed until the
// story has reached a given stage.
#include <cstdint>
#include <limits>

#include "core/game.h"

namespace lambert {

// An OpenFrom that every story progress reaches.
constexpr int16_t kAlwaysOpen = std::numeric_limits<int16_t>::min();

struct CheckpointDef {
    SceneId Scene;
    int16_t OpenFrom;  // the way on is open while GameState.StoryProgress is at least this
    const char* OpenBanner;
    const char* ClosedBanner;
    const char* OpenFooter;
    const char* ClosedFooter;
    const char* WayBackLine;
    RouteId WayBackRoute;
    RouteEnd WayBackSide;
    const char* WayOnLine;
    RouteId WayOnRoute;
    RouteEnd WayOnSide;
    // The guard speaks only while this saved word is 1; nullptr: he always speaks.
    int16_t GameState::*GuardWhen = nullptr;
};

// Runs until a road choice sets LoopFlags.LeaveScene.
void RunCheckpoint(Game& g, const CheckpointDef& checkpoint);

}  // namespace lambert
