// CTutorialStartObject: its registration and the one swap of its buttons.

#include "Core/Source/GameObjects/Tutorials/TutorialStartObject.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CTutorialStartObject, CTutorialObject, 0)

namespace {

constexpr const char* kTtSwapDescription = "When defined, Ok/Cancel buttons will change positions automaticly";

// The device platform the engine root reads from the current device type
// (what zk::IsPlatform compares with); -1 without a root or a device.
int32_t TtDevicePlatform() {
    IMorl* root = GetEngineRoot();
    return root ? root->GetPlatform() : -1;
}

}  // namespace

bool CTutorialStartObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTutorialStartObject;
    FieldTable<C> fields(type);
    fields.Field("Ok Button", &C::m_OkButton).Description(kTtSwapDescription);
    fields.Field("Cancel Button", &C::m_CancelButton).Description(kTtSwapDescription);
    fields.Field("Buttons Already Reversed", &C::m_ButtonsAlreadyReversed, kFieldFlag1);
    return true;
}

void CTutorialStartObject::ShowTutorial() {
    // The swap follows even a suppressed show.
    CTutorialObject::ShowTutorial();
    if (m_ButtonsAlreadyReversed) return;
    const int32_t platform = TtDevicePlatform();
    if (platform != kPlatformMacOSX && platform != kPlatformIOS && platform != kPlatformAndroid) return;
    CDialog::SwapButtonPositions(m_OkButton.lock(), m_CancelButton.lock(), this);
    m_ButtonsAlreadyReversed = true;
}

}  // namespace zk
