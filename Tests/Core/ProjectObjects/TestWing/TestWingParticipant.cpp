// The test wing's participant: each hook records its call while armed and
// otherwise does what the base participant does (nothing).

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Tests/Core/ProjectObjects/TestWing/TestWing.h"

#include <utility>

namespace testwing {
namespace {

// Main thread only, as the project's hooks.
struct SState {
    bool armed = false;
    SArming arming;
    std::vector<SHeardCall> heard;
};

SState& State() {
    static SState state;
    return state;
}

// Records the call when armed; false when inert.
bool Record(zk::CProject& project, SHeardCall call) {
    SState& state = State();
    if (!state.armed) return false;
    state.heard.push_back(std::move(call));
    if (state.arming.atCall) state.arming.atCall(project, state.heard.back());
    return true;
}

SHeardCall Call(EHook hook) {
    SHeardCall call;
    call.hook = hook;
    return call;
}

class CTestWingParticipant : public zk::CProjectParticipant {
public:
    CTestWingParticipant() : CProjectParticipant(kName, kRank) {}

    bool OnBackKey(zk::CProject& project, const zk::SBackKeyEvent& event) override {
        SHeardCall call = Call(EHook::BackKey);
        call.key = event;
        return Record(project, call) && State().arming.takesBackKey;
    }
    bool KeepsBackKeyFromDialog(zk::CProject& project, zk::CDialog&) override {
        Record(project, Call(EHook::KeepsBackKeyFromDialog));
        return false;
    }
    void OnFrame(zk::CProject& project, float step) override {
        SHeardCall call = Call(EHook::Frame);
        call.step = step;
        Record(project, call);
    }
    void OnProcessGameEvents(zk::CProject& project) override { Record(project, Call(EHook::ProcessGameEvents)); }
    void OnGameEvent(zk::CProject& project, const zk::SAchievementEventInfo& info) override {
        SHeardCall call = Call(EHook::GameEvent);
        call.event = info.event;
        call.category = info.category;
        call.sender = info.sender ? info.sender->GetName() : std::string();
        Record(project, call);
    }
    void OnGameContentChanging(zk::CProject& project, const std::shared_ptr<zk::CProject_GameContent>&,
                               const std::shared_ptr<zk::CProject_GameContent>&) override {
        Record(project, Call(EHook::GameContentChanging));
    }
    void OnSaveGame(zk::CProject& project) override { Record(project, Call(EHook::SaveGame)); }
    void OnApplicationFocus(zk::CProject& project, bool focused) override {
        SHeardCall call = Call(EHook::ApplicationFocus);
        call.focused = focused;
        Record(project, call);
    }
    void LetGoOfItemInHand(zk::CProject& project) override { Record(project, Call(EHook::LetGoOfItemInHand)); }
    bool IsOwnControl(zk::CProject& project, const zk::CHierarchyObject&) override {
        Record(project, Call(EHook::OwnControl));
        return false;
    }
    bool FindFastForwardSteps(zk::CProject& project, bool, std::vector<std::shared_ptr<zk::SHintData>>&) override {
        Record(project, Call(EHook::FindFastForwardSteps));
        return false;
    }
    bool PerformFastForwardStep(zk::CProject& project, const zk::SHintData&) override {
        Record(project, Call(EHook::PerformFastForwardStep));
        return false;
    }
};

}  // namespace

void Arm(SArming arming) {
    SState& state = State();
    state.armed = true;
    state.arming = std::move(arming);
    state.heard.clear();
}

void Disarm() {
    State().armed = false;
    State().arming = {};
}

const std::vector<SHeardCall>& Heard() { return State().heard; }

std::vector<SHeardCall> HeardOf(EHook hook) {
    std::vector<SHeardCall> of;
    for (const SHeardCall& call : State().heard)
        if (call.hook == hook) of.push_back(call);
    return of;
}

ZK_PROJECT_PARTICIPANT(CTestWingParticipant);

}  // namespace testwing
