#pragma once
// CHOPunishSettings: the rules of an HO game's misclick punishment: how
// many quick misses punish, how quick is quick, how long it lasts and
// whether it blocks picking. The state lives in the game.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHOGame;
class CHOMechanics;

class CHOPunishSettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOPunishSettings)

public:
    CHOPunishSettings() noexcept;
    ~CHOPunishSettings() override;

    // One tap on the game's backgrounds, judged a miss or a hit.
    virtual void ReportTap(const vec2& position, const std::shared_ptr<CHOGame>& game,
                           const std::shared_ptr<CHOMechanics>& mechanics, bool miss);
    virtual bool IsPunishEnabled() { return m_Enabled; }
    virtual bool IsPickDisabledWhilePunished() { return m_PunishDisablePick; }

    bool m_Enabled = true;            // "Enabled"
    int32_t m_ClicksToPunish = 5;     // "Clicks to punish"
    float m_ResetTime = 2.0f;         // "Reset time"
    float m_PunishTime = 1.0f;        // "Punish time"
    bool m_PunishDisablePick = true;  // "Punish disable pick"
};

}  // namespace zk
