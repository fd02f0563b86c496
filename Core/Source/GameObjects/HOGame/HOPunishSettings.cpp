// CHOPunishSettings: its fields and the verdict on one tap.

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

void CHOPunishSettings::ReportTap(const vec2&, const std::shared_ptr<CHOGame>&, const std::shared_ptr<CHOMechanics>&,
                                  bool) {}

}  // namespace zk
