// The linked-sliders container's class definition, the gathering and start
// placement of its sliders, the solution test, the skip and the hint.

#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlidersContainer.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Random.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LinkedSliders/InteractiveLinkedSlider.h"

#include <cstddef>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveLinkedSlidersContainer, CBaseInteractiveObject, 0)

bool CInteractiveLinkedSlidersContainer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveLinkedSlidersContainer;
    FieldTable<C> fields(type);
    fields.Field("loadedfromsave", &C::m_LoadedFromSave, kFieldFlag1);
    fields.Field("Use Widget Highlighter", &C::m_UseWidgetHighlighter);
    fields.Field("Check Solution State Every Frame", &C::m_CheckSolutionStateEveryFrame);
    return true;
}

CInteractiveLinkedSlidersContainer::~CInteractiveLinkedSlidersContainer() { m_Sliders.clear(); }

void CInteractiveLinkedSlidersContainer::Uninitialize() {
    m_Sliders.clear();
    CBaseInteractiveObject::Uninitialize();
}

void CInteractiveLinkedSlidersContainer::CollectSliders(CHierarchyObject& object, SliderList& list) {
    std::vector<std::shared_ptr<CInteractiveLinkedSlider>> found;
    object.CollectDescendants(found);
    list.insert(list.end(), found.begin(), found.end());
}

void CInteractiveLinkedSlidersContainer::Initialize() {
    if (!GetHierarchyRaw() || IsEditorMode()) return;
    m_Sliders.clear();
    CollectSliders(*this, m_Sliders);
    // A loaded game keeps the positions and progress it was saved with.
    if (m_LoadedFromSave) return;
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock();
        if (!slider) continue;
        slider->SetPosition(slider->GetPointAt(slider->m_StartProgress));
        slider->m_SolutionProgress = slider->m_CorrectSlide;
    }
    m_LoadedFromSave = true;
}

void CInteractiveLinkedSlidersContainer::DropHoldObject() {
    CBaseInteractiveObject::DropHoldObject();
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders)
        if (std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock()) slider->ReleaseHold();
    m_PickUpAllowed = true;
}

// --- Solution and skip ---

void CInteractiveLinkedSlidersContainer::TestSolution() {
    if (m_Sliders.empty()) return;
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock();
        if (slider && !slider->IsAtCorrectPosition()) return;
    }
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock();
        if (!slider) continue;
        slider->SetTexturePanelsVisible(false, "both");
        if (m_UseWidgetHighlighter) slider->SetTexturePanelsHighlight(false);
    }
    Finish();
}

void CInteractiveLinkedSlidersContainer::Skip() {
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock();
        if (!slider) continue;
        slider->SetPosition(slider->GetCorrectPosition());
        slider->CheckPositionAndFireEvents();
    }
}

// --- Hints ---

bool CInteractiveLinkedSlidersContainer::HasHintToShow() {
    for (const std::weak_ptr<CInteractiveLinkedSlider>& weak : m_Sliders) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = weak.lock();
        if (slider && !slider->IsAtCorrectPosition()) return true;
    }
    return false;
}

void CInteractiveLinkedSlidersContainer::RefreshHintState() {
    CBaseInteractiveObject::RefreshHintState();
    // Without a hint system there is nobody to show the path to.
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    const size_t count = m_Sliders.size();
    if (!hints || count == 0) return;
    const size_t start = static_cast<size_t>(Rand()) % count;
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<CInteractiveLinkedSlider> slider = m_Sliders[(start + i) % count].lock();
        if (!slider || slider->IsAtCorrectPosition()) continue;
        const vec2 hint = slider->GetSolutionHint();
        if (Vec2::Length(hint) == 0.0f) continue;
        const vec2 from = slider->GetPositionAbsolute();
        hints->ShowHintEffects({from, from + slider->LocalToGlobalVector(hint)});
        return;
    }
}

}  // namespace zk
