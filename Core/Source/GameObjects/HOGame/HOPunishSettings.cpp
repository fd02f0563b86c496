// CHOPunishSettings: its fields and the verdict on one tap: which step of
// the game's punish cycle the tap takes.

#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOPunishSettings, CHierarchyObject, 0)

bool CHOPunishSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOPunishSettings;
    FieldTable<C> fields(type);
    fields.Field("Enabled", &C::m_Enabled).Description("");
    fields.Field("Clicks to punish", &C::m_ClicksToPunish).Description("");
    fields.Field("Reset time", &C::m_ResetTime).Description("");
    fields.Field("Punish time", &C::m_PunishTime).Description("");
    fields.Field("Punish disable pick", &C::m_PunishDisablePick).Description("");
    return true;
}

CHOPunishSettings::CHOPunishSettings() noexcept = default;
CHOPunishSettings::~CHOPunishSettings() = default;

void CHOPunishSettings::ReportTap(const vec2&, const std::shared_ptr<CHOGame>& game,
                                  const std::shared_ptr<CHOMechanics>& mechanics, bool miss) {
    if (!game || !mechanics || !IsPunishEnabled()) return;
    if (game->IsPunished()) {
        // While picking is blocked every tap prolongs the punishment; else a
        // hit ends it and a miss prolongs it.
        if (IsPickDisabledWhilePunished() || miss)
            game->RestartPunishment(m_PunishTime);
        else
            game->PunishEnd();
        return;
    }
    if (!miss) {
        game->PunishReset();
        return;
    }
    game->SetMissCount(game->GetMissCount() + 1);
    if (game->GetMissCount() >= m_ClicksToPunish)
        game->StartPunishment(m_PunishTime);
    else
        game->ArmPunishReset(m_ResetTime);
}

}  // namespace zk
