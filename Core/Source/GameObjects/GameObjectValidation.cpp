// The editor's check of a game object's clickable area: the size plus the
// active-area offset on both sides, reported below 96 (too small to hit)
// and below 150 (risky on small screens).

#include "Core/Source/GameObjects/GameObject.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

constexpr float kTooSmallArea = 96.0f;
constexpr float kRiskySmallArea = 150.0f;

// The message for the sides below the limit, empty when none is.
std::string AreaReport(const std::string& path, float width, float height, float limit) {
    if (width >= limit && height >= limit) return std::string();
    std::string text = path + " reason:";
    if (width < limit) text += " Width";
    if (height < limit) text += " Height";
    return text;
}

}  // namespace

bool CGameObject::Validate(const HierarchyObjectPtr& object) {
    const vec2& offset = GetActiveAreaOffset();
    const float width = GetWidth() + 2.0f * offset.x;
    const float height = GetHeight() + 2.0f * offset.y;
    if (std::string text = AreaReport(GetPath(), width, height, kTooSmallArea); !text.empty())
        ZK_LOG_WARNING(0, "%s: %s", "Too small areas", text.c_str());
    else if (std::string risky = AreaReport(GetPath(), width, height, kRiskySmallArea); !risky.empty())
        ZK_LOG_WARNING(0, "%s: %s", "Risky small areas", risky.c_str());
    return CLogicObject::Validate(object);
}

}  // namespace zk
