// Gamepad play takes part in the game flow: the project's gamepad object
// hears when the application loses the focus, and the active controller's
// cursor is where the HUD places its cursor-context label.

#include "Core/Source/InputObjects/GamepadSelector.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CGamepadParticipant : public CProjectParticipant {
public:
    CGamepadParticipant() : CProjectParticipant("Gamepad play", ParticipantRank::AfterKeyCases + 300) {}

    void OnApplicationFocus(CProject& project, bool focused) override {
        if (focused) return;
        if (std::shared_ptr<CProject_GamepadInput> gamepad = FindGamepadInput(project))
            gamepad->OnApplicationFocusLost();
    }

    bool FindActiveGamepadCursor(CProject&, vec2& point, vec2& size) override {
        std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
        auto cursor = rtti_pointer_cast<CGamepadSelector>(gamepad ? gamepad->FindActiveController() : nullptr);
        if (!cursor) return false;
        point = cursor->GetCursorPosition();
        size = cursor->GetCursorSize();
        return true;
    }
};

}  // namespace

std::shared_ptr<CProject_GamepadInput> FindGamepadInput(const CProject& project) {
    const ClassTypeInfoPtr& type = CProject_GamepadInput::GetStaticTypeInfo();
    for (CHierarchyObject* child : project.GetChildren())
        if (child && child->IsKindOf(type.get())) return rtti_pointer_cast<CProject_GamepadInput>(child->GetSelf());
    return nullptr;
}

ZK_PROJECT_PARTICIPANT(CGamepadParticipant);

}  // namespace zk
