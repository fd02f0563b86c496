// The dialog's own show and hide paths. A dialog is placed by the designers
// in any hierarchy, often the project's dialogs map, which nothing draws:
// showing it moves it into a "dialogs_scene" of the current map hierarchy,
// and hiding it moves it back home.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kDialogSource[] = "Core/Source/GameObjects/Dialogs/Dialog";
const char kDialogsSceneName[] = "dialogs_scene";
// Everything the tree caches of its place and colour.
constexpr uint32_t kShownDialogCaches = CHierarchyObject2D::kChangePosition | CHierarchyObject2D::kChangeRotation |
                                        CHierarchyObject2D::kChangeColor | CHierarchyObject2D::kChangeTransformation;

std::shared_ptr<CHierarchy> CurrentMapOf(CHierarchyObject& object) {
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(object);
    return project ? std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
}

// Mac OS X, iOS and Android put OK on the other side.
constexpr int32_t kFirstReversingPlatform = 1;
constexpr int32_t kLastReversingPlatform = 3;

int32_t RunningPlatform() {
    IMorl* root = GetEngineRoot();
    return root ? root->GetPlatform() : -1;
}

}  // namespace

bool CDialog::IsReversedButtonsPlatform(int32_t platform) {
    return platform >= kFirstReversingPlatform && platform <= kLastReversingPlatform;
}

std::shared_ptr<CHierarchy> CDialog::GetListingHierarchy() const {
    std::shared_ptr<CHierarchy> hierarchy = m_StackHierarchy.lock();
    return hierarchy ? hierarchy : GetOwnerHierarchy();
}

HierarchyObjectPtr CDialog::FindOrCreateDialogsScene(const std::shared_ptr<CHierarchy>& destination) {
    HierarchyObjectPtr root = destination->GetRoot();
    CHierarchyObject* rootObject = CHierarchyObject::From(root);
    if (!rootObject) return nullptr;
    const std::vector<CHierarchyObject*>& children = rootObject->GetChildren();
    for (size_t i = children.size(); i-- > 0;) {
        if (!children[i]->IsKindOf(CWideScene2D::GetStaticTypeInfo().get())) continue;
        // Only the last wide scene counts: dialogs go above every scene.
        if (static_cast<CWideScene2D*>(children[i])->GetSceneType() == ESceneTypeValue::Dialog)
            return children[i]->GetObjectSelf();
        break;
    }
    HierarchyObjectPtr created = destination->CreateObject(CWideScene2D::GetStaticTypeInfo(), kDialogsSceneName, root);
    CHierarchyObject* scene = CHierarchyObject::From(created);
    if (!scene || !scene->IsKindOf(CWideScene2D::GetStaticTypeInfo().get())) return nullptr;
    static_cast<CWideScene2D*>(scene)->SetSceneType(ESceneTypeValue::Dialog);
    return created;
}

void CDialog::ShowDialog(const std::shared_ptr<CHierarchy>& requested, float duration) {
    const char* function = "zk::CDialog::ShowDialog";
    std::shared_ptr<CHierarchy> destination = requested;
    if (!destination) return;
    if (std::shared_ptr<CHierarchy> current = CurrentMapOf(*this); current && current != destination) {
        LogMessage(kDialogSource, __LINE__, function, 1,
                   "Invoking dialog on hierarchy other than current. Force current.");
        destination = current;
    }
    if (m_ShownAway) {
        LogError(kDialogSource, __LINE__, function, 1, "Dialog already shown: %s", GetName().c_str());
        return;
    }
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    if (own && own != destination) {
        HierarchyObjectPtr scene = FindOrCreateDialogsScene(destination);
        if (!scene) {
            LogError(kDialogSource, __LINE__, function, 1,
                     "Can't find or create dialogs scene in destinaion hierarchy!");
        } else if (own->MoveObject(GetObjectSelf(), scene, false)) {
            // Remembered only once the move is done: a dialog that stayed at
            // home has nowhere to go back to.
            m_HomeHierarchy = own;
            m_ShownAway = true;
        }
    }
    // A show that covers no other backdrop leaves nothing covered from an
    // earlier one; a dialog still listed keeps what its first show covered.
    if (m_StackHierarchy.expired()) m_CoveredDialog.reset();
    CoverOtherBackdrops();
    MarkTreeDirty(kShownDialogCaches);
    if (IsReversedButtonsPlatform(RunningPlatform()) && m_AllowReversedButtons && !m_ButtonsAlreadyReversed) {
        ReverseButtons();
        m_ButtonsAlreadyReversed = true;
    }
    OnDialogOpenStart();
    std::shared_ptr<CDialog> self = rtti_pointer_cast<CDialog>(GetSelf());
    if (self) destination->ShowDialog(self, duration);
    SetTreeRenderLayer(kShownRenderLayer);
    MarkTreeDirty(kShownDialogCaches);
    LogMessage(kDialogSource, __LINE__, function, 1, "ShowDialog: %s", GetName().c_str());
}

void CDialog::OnDialogCloseStart() { FireActions("OnDialogCloseStart"); }

void CDialog::HideDialog(bool isCancel, float duration) {
    const char* function = "zk::CDialog::HideDialog";
    LogMessage(kDialogSource, __LINE__, function, 1, "HideDialog: %s", GetName().c_str());
    if (IsFading()) FinishFade();
    OnDialogCloseStart();
    FireTrigger("OnDialogHide");
    std::shared_ptr<CHierarchy> hierarchy = GetListingHierarchy();
    std::shared_ptr<CDialog> self = rtti_pointer_cast<CDialog>(GetSelf());
    if (hierarchy && self) hierarchy->HideDialog(self, isCancel, duration);
}

void CDialog::Hide() {
    // The end of a fade hides the dialog and then reports the end, which
    // hides it again: a dialog already hidden and off its stack is closed,
    // and its close is reported once.
    const bool closedAlready = !IsVisibleLocal() && m_StackHierarchy.expired();
    CPanel::Hide();
    if (!closedAlready) {
        LogMessage(kDialogSource, __LINE__, "zk::CDialog::Hide", 1, "DialogHiden: %s", GetName().c_str());
        FireTrigger("OnDialogHiden");
        std::shared_ptr<CHierarchy> hierarchy = GetListingHierarchy();
        std::shared_ptr<CDialog> self = rtti_pointer_cast<CDialog>(GetSelf());
        m_StackHierarchy.reset();
        if (hierarchy && self) hierarchy->RemoveDialog(self);
        MoveBackHome();
    }
    if (m_ScreenBackgroundImage) m_ScreenBackgroundImage->SetVisible(false);
}

void CDialog::SendHome() {
    if (!m_ShownAway) return;
    FinishEffect();
    if (m_ShownAway) Hide();
}

void CDialog::MoveBackHome() {
    if (!m_ShownAway) return;
    m_ShownAway = false;
    std::shared_ptr<CHierarchy> home = m_HomeHierarchy.lock();
    m_HomeHierarchy.reset();
    std::shared_ptr<CHierarchy> here = GetOwnerHierarchy();
    // A home closed meanwhile leaves the dialog where it is.
    if (!home || !here || home->IsFinalizing()) return;
    here->MoveObject(GetObjectSelf(), home->GetRoot(), false);
}

}  // namespace zk
