#pragma once
// A feature wing of the tests' own, joining the project only as the game's
// wings do: one participant, registered for the life of the process at a
// rank between the item panel's back-key case and the open close-up's. It
// is inert (hears nothing, takes nothing) until a test arms it; armed, it
// records every call it gets, in order.

#include "Core/Source/ProjectObjects/ProjectParticipants.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testwing {

inline constexpr int kRank = zk::ParticipantRank::ItemPanel + 50;
inline constexpr const char* kName = "Test wing";

enum class EHook {
    BackKey,
    KeepsBackKeyFromDialog,
    Frame,
    ProcessGameEvents,
    GameEvent,
    GameContentChanging,
    SaveGame,
    ApplicationFocus,
    LetGoOfItemInHand,
    OwnControl,
    FindFastForwardSteps,
    PerformFastForwardStep,
};

// One call the participant got, with what it was called with.
struct SHeardCall {
    EHook hook = EHook::Frame;
    zk::SBackKeyEvent key;  // BackKey
    float step = 0.0f;      // Frame
    bool focused = false;   // ApplicationFocus
    int32_t event = 0;      // GameEvent: the event, its category and sender
    int32_t category = 0;
    std::string sender;
};

struct SArming {
    // Whether it takes Escape and the back key when they reach it.
    bool takesBackKey = false;
    // Called at each call, after it was recorded: the test looks at the game
    // as the participant finds it at that moment.
    std::function<void(zk::CProject&, const SHeardCall&)> atCall;
};

// Arms the participant afresh (the record starts empty).
void Arm(SArming arming = {});
// Inert again; the record stays for the test to read.
void Disarm();
const std::vector<SHeardCall>& Heard();
// The calls of one hook, in order.
std::vector<SHeardCall> HeardOf(EHook hook);

}  // namespace testwing
