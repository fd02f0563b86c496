// Classes: CXlivePadActionDialog

#include "Core/Source/GameObjects/UserPresentation/PadActionDialog.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"

namespace zk {

namespace {
std::shared_ptr<CWidgetsInputManager> PadListenerManager(const CHierarchyObject& object) {
    IMorl* root = object.GetCore();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    return input ? input->GetWidgetsInputManager() : nullptr;
}
}  // namespace

ZK_RTTI_IMPLEMENT(CXlivePadActionDialog, CDialog, 0)

bool CXlivePadActionDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CXlivePadActionDialog;
    FieldTable<C> fields(type);
    fields.Field("Gamepad Disconnected Template", "Title", &C::m_DisconnectedTitle, kFieldDisplayedText);
    fields.Field("Gamepad Disconnected Template", "Message", &C::m_DisconnectedMessage, kFieldDisplayedText);
    fields.Field("User Changed Template", "Title", &C::m_UserChangedTitle, kFieldDisplayedText);
    fields.Field("User Changed Template", "Message", &C::m_UserChangedMessage, kFieldDisplayedText);
    fields.Field("Button Templates", "Play As", &C::m_PlayAsText, kFieldDisplayedText);
    fields.Field("Button Templates", "Continue", &C::m_ContinueText, kFieldDisplayedText);
    fields.Field("Title Label", &C::m_TitleLabel);
    fields.Field("Message Label", &C::m_MessageLabel);
    fields.Field("Play As Button", &C::m_PlayAsButton);
    fields.Field("Continue Button", &C::m_ContinueButton);
    return true;
}

CXlivePadActionDialog::~CXlivePadActionDialog() = default;

void CXlivePadActionDialog::ShowPadActionDialog(const std::shared_ptr<CHierarchy>& destination, int32_t,
                                                float duration) {
    ShowDialog(destination, duration);
    if (std::shared_ptr<CWidgetsInputManager> manager = PadListenerManager(*this))
        manager->AddGamepadListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

void CXlivePadActionDialog::HideDialog(bool isCancel, float duration) {
    StopListening();
    CDialog::HideDialog(isCancel, duration);
}

void CXlivePadActionDialog::OnLoad() { CDialog::OnLoad(); }

void CXlivePadActionDialog::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CDialog::GatherFontTexts(out);
    // Every label may show a player's name.
    const std::string names = GetBasicGlyphSet();
    const struct {
        const reference_ptr<CLabel>& label;
        const std::string* first;
        const std::string* second;
    } labels[] = {
        {m_TitleLabel, &m_DisconnectedTitle, &m_UserChangedTitle},
        {m_MessageLabel, &m_DisconnectedMessage, &m_UserChangedMessage},
        {m_PlayAsButton, &m_PlayAsText, nullptr},
        {m_ContinueButton, &m_ContinueText, nullptr},
    };
    for (const auto& entry : labels) {
        std::shared_ptr<CLabel> label = entry.label.lock();
        if (!label) continue;
        out.emplace_back(label->GetFont(), names);
        out.emplace_back(label->GetFont(), *entry.first);
        if (entry.second) out.emplace_back(label->GetFont(), *entry.second);
    }
}

void CXlivePadActionDialog::OnGamepadButtonDown(int32_t, int32_t button) {
    if (!IsVisible()) return;
    PlayClickSound();
    if (button == kCloseButtonA || button == kCloseButtonY) HideDialog(false, kTransitionTime);
}

void CXlivePadActionDialog::StopListening() {
    if (std::shared_ptr<CWidgetsInputManager> manager = PadListenerManager(*this))
        manager->RemoveGamepadListener(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

}  // namespace zk
