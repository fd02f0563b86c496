#include "Core/Source/GameObjects/Map/ZoomContent.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionTypes.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomContent, CLogicObject, 0)

bool CZoomContent::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomContent> fields(type);
    fields.Field("Expired Counter", &CZoomContent::m_ExpiredCounter)
        .Description(
            "When this value reaches 0, the Zoom will be closed and deactivated automatically. This value can be "
            "decremented using actions.");
    fields.Bit("Shown", &CZoomContent::m_BoolFields, kShownBit, 1);
    fields.Field("HO zoom", &CZoomContent::m_HOZoom);
    fields.Plain("Events", "OnExpired", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Description("This event has been moved to ZoomSwitcher::OnContentExpired. Please move all events there.");
    DeclareFunction(type, "DecExpiredCounter", &CZoomContent::DecExpiredCounter);
    for (const char* trigger : {"AfterShow", "OnHiding", "OnExpired", "OnHideExpired", "OnHidingExpired"})
        DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

void CZoomContent::DecExpiredCounter() {
    constexpr const char* kFunction = "zk::CZoomContent::DecExpiredCounter";
    if (m_ExpiredCounter <= 0) return;
    --m_ExpiredCounter;
    LogWarning(__FILE__, __LINE__, kFunction, 0, "DecExpiredCounter: %i", m_ExpiredCounter);
    if (m_ExpiredCounter != 0) return;
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Try to hide zoom");
    Hide();
    FireActions("OnExpired");
    FireTrigger("OnExpired");
}

void CZoomContent::FakeDecExpiredCounter() {
    if (m_ExpiredCounter != 1) return;
    FireActions("OnExpired");
    FireTrigger("OnExpired");
}

void CZoomContent::Expire() {
    if (m_ExpiredCounter <= 0) return;
    m_ExpiredCounter = 1;
    DecExpiredCounter();
}

bool CZoomContent::NotifyChildren(bool shown) {
    // Collected first: a handler may start or stop a game that changes the
    // objects below the content.
    std::vector<std::shared_ptr<CLogicObject>> objects;
    CollectDescendants(objects);
    for (const std::shared_ptr<CLogicObject>& object : objects) {
        if (shown)
            object->OnZoomShowed();
        else
            object->OnZoomClosed();
    }
    return !objects.empty();
}

}  // namespace zk
