// CSoundScreen: what entering and clicking fire.

#include "Core/Source/Objects/SoundScreen.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSoundScreen, CWidget, 0)

bool CSoundScreen::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSoundScreen;
    FieldTable<C> fields(type);
    fields.Field("Show Screen Only Once", &C::m_ShowScreenOnlyOnce)
        .Description("Flag determines if SoundScreen is shown only during first run of the game.");
    fields.Category("Events");
    for (const char* event : {"OnSkip", "OnStart", "OnEnd"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

void CSoundScreen::EnterLocation() {
    CWidget::EnterLocation();
    if (!m_ShowScreenOnlyOnce) {
        FireActions("OnStart");
        return;
    }
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    if (!profiles) return;
    if (!profiles->IsSoundScreenShown()) {
        // Written to disk with the profiles' next save.
        profiles->SetSoundScreenShown(true);
        FireActions("OnStart");
    } else {
        FireActions("OnSkip");
    }
}

void CSoundScreen::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    FireActions("OnEnd");
}

}  // namespace zk
