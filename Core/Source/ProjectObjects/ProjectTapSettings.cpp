#include "Core/Source/ProjectObjects/ProjectTapSettings.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_TapSettings, CHierarchyObject, kClassProject)

bool CProject_TapSettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_TapSettings;
    FieldTable<C> fields(type);
    fields.Field("Tap In Menu", &C::m_TapInMenu);
    fields.Field("Tap In Game", &C::m_TapInGame);
    fields.Field("Miss Tap In Menu", &C::m_MissTapInMenu);
    fields.Field("Miss Tap In Game", &C::m_MissTapInGame);
    fields.Field("Miss Tap In HO", &C::m_MissTapInHO);
    fields.Field("Highlight Switchers On Miss Tap", &C::m_HighlightSwitchersOnMissTap);
    fields.Field("Highlight Switchers On Miss Tap Count", &C::m_HighlightSwitchersOnMissTapCount);
    fields.Field("Enable Touch Effects On Switchers", &C::m_EnableTouchEffectsOnSwitchers);
    fields.Field("Minimal HOItem size in cm", &C::m_MinimalHOItemSizeCm);
    fields.Field("3DTouch start force", &C::m_PressureStartForce).Range(0.0f, 1.0f);
    fields.Field("3DTouch invoke force", &C::m_PressureInvokeForce).Range(0.0f, 1.0f);
    fields.Field("3DTouch Scenario", &C::m_PressureScenario);
    return true;
}

const char* CProject_TapSettings::HOTapIndicatorEvent(bool miss) const {
    if (miss) return m_MissTapInHO ? "OnHOMissTap" : nullptr;
    return m_TapInGame ? "OnTap" : nullptr;
}

int32_t CProject_TapSettings::ParseLeadingInteger(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Out-of-range texts saturate instead of wrapping.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void CProject_TapSettings::LoadMissingField(const std::string& name, const std::string& group,
                                            const std::string& value) {
    if (group.empty() && name == "Miss Tap Count In Game") {
        m_HighlightSwitchersOnMissTapCount = ParseLeadingInteger(value);
        return;
    }
    CHierarchyObject::LoadMissingField(name, group, value);
}

std::shared_ptr<CWidget> CProject_TapSettings::Get3DTouchScenario() const { return m_PressureScenario.lock(); }

void CProject_TapSettings::OnLoad() {
    CHierarchyObject::OnLoad();
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->RegisterTapSettings(rtti_pointer_cast<CProject_TapSettings>(GetSelf()));
}

}  // namespace zk
