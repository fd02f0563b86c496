// The fake-fire state of CActionLogic: one set for the whole program, on the
// main thread only. The visit counts hold their actions weakly, ordered by
// owner, so an entry stays a valid key after its action is gone.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <map>

namespace zk {
namespace {

bool g_fakeFireMode = false;
bool g_progressionReached = false;

std::map<std::weak_ptr<CActionLogic>, int, std::owner_less<std::weak_ptr<CActionLogic>>>& VisitCounts() {
    static std::map<std::weak_ptr<CActionLogic>, int, std::owner_less<std::weak_ptr<CActionLogic>>> counts;
    return counts;
}

}  // namespace

bool CActionLogic::IsFakeFireMode() { return g_fakeFireMode; }

bool CActionLogic::SetFakeFireMode(bool on) {
    g_fakeFireMode = on;
    return g_fakeFireMode;
}

void CActionLogic::ResetFakeFireState() {
    VisitCounts().clear();
    g_progressionReached = false;
}

bool CActionLogic::WasGameProgressionActionFired() { return g_progressionReached; }

void CActionLogic::MarkGameProgressionReached() { g_progressionReached = true; }

int CActionLogic::CountFakeFireVisit(const std::shared_ptr<CActionLogic>& action) {
    auto [entry, first] = VisitCounts().try_emplace(action, 0);
    if (!first) ++entry->second;
    return entry->second;
}

}  // namespace zk
