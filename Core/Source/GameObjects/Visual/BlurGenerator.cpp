// CBlurGenerator: its fields, the scenes found at location entry, and the
// blur sequence built for a dialog and removed again.

#include "Core/Source/GameObjects/Visual/BlurGenerator.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CBlurGenerator, CHierarchyObject, 0)

const char* const CBlurGenerator::kSequenceName = "Blur Generator Sequence";

namespace {

const char* const kBlurTopSceneName = "TopScene2D";

}  // namespace

bool CBlurGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CBlurGenerator;
    FieldTable<C> fields(type);
    fields.Category("");
    fields.Field("Render Texture Name", &C::m_RenderTextureName);
    fields.Field("Render Texture Width", &C::m_RenderTextureWidth);
    fields.Field("Render Texture Height", &C::m_RenderTextureHeight);
    fields.Field("Samples", &C::m_Samples);
    fields.Field("Sigma", &C::m_Sigma);
    fields.Field("Pixel Per Sample", &C::m_PixelPerSample);
    fields.Field("Kernel Radius Multiplier", &C::m_KernelRadiusMultiplier);
    fields.Field("Render Scale", &C::m_RenderScale);
    fields.Field("Render Cur Scene", &C::m_RenderCurScene);
    fields.Field("Render Top Scene", &C::m_RenderTopScene);
    fields.Field("Render Scale From First Scene", &C::m_RenderScaleFromFirstScene);
    fields.Field("Render One Frame", &C::m_RenderOneFrame);
    fields.Field("Pre Pass", &C::m_PrePass);
    fields.Field("Additional Scenes", &C::m_AdditionalScenes);
    // Saved as one word; the eight channel switches only edit it.
    fields.Field("Allowed Render Channels", &C::m_AllowedRenderChannels);
    static const char* const kChannelNames[8] = {"Allow Channel 0", "Allow Channel 1", "Allow Channel 2",
                                                 "Allow Channel 3", "Allow Channel 4", "Allow Channel 5",
                                                 "Allow Channel 6", "Allow Channel 7"};
    for (uint32_t bit = 0; bit < 8; ++bit)
        fields.Bit(kChannelNames[bit], &C::m_AllowedRenderChannels, 1u << bit, kFieldNotStored);
    return true;
}

void CBlurGenerator::EnterLocation() {
    m_RenderElement.reset();
    m_CurrentScene.reset();
    m_TopScene.reset();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    std::shared_ptr<IHierarchyObjectCollection> scenes =
        hierarchy->GetObjectsOfClass(CBaseScene2D::GetStaticTypeInfo());
    const int count = scenes ? scenes->GetCount() : 0;
    if (count == 0) return;
    auto sceneAt = [&scenes](int index) {
        CHierarchyObject* object = CHierarchyObject::From(scenes->GetObject(index));
        return object ? rtti_pointer_cast<CBaseScene2D>(object->GetSelf()) : nullptr;
    };
    if (m_RenderCurScene) m_CurrentScene = sceneAt(0);
    if (m_RenderTopScene) {
        std::shared_ptr<CBaseScene2D> last = sceneAt(count - 1);
        if (last && last->GetName() == kBlurTopSceneName) m_TopScene = last;
    }
}

void CBlurGenerator::LeaveLocation() {
    m_RenderElement.reset();
    RemoveBlurSequence();
}

void CBlurGenerator::RemoveBlurSequence() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    if (std::shared_ptr<CRenderController> controller = hierarchy->GetRenderController())
        controller->RemoveSequence(kSequenceName);
}

void CBlurGenerator::SetResultPanel(const std::shared_ptr<CPanel>& panel) {
    m_ResultPanel = std::static_pointer_cast<CRttiClass>(panel);
}

std::vector<std::shared_ptr<CBaseScene2D>> CBlurGenerator::CollectScenes() const {
    std::vector<std::shared_ptr<CBaseScene2D>> scenes;
    if (std::shared_ptr<CBaseScene2D> current = m_CurrentScene.lock()) scenes.push_back(current);
    for (const reference_ptr<CBaseScene2D>& entry : m_AdditionalScenes)
        if (std::shared_ptr<CBaseScene2D> scene = entry.lock()) scenes.push_back(scene);
    if (std::shared_ptr<CBaseScene2D> top = m_TopScene.lock()) scenes.push_back(top);
    return scenes;
}

vec2 CBlurGenerator::ComputeRenderScale() const {
    if (!m_RenderScaleFromFirstScene) return m_RenderScale;
    // Every captured scene is the project's screen in size.
    const vec2 screen = CBaseScene2D::GetScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return m_RenderScale;
    return vec2{static_cast<float>(m_RenderTextureWidth) / screen.x,
                static_cast<float>(m_RenderTextureHeight) / screen.y};
}

void CBlurGenerator::GenerateBlur() {
    const std::vector<std::shared_ptr<CBaseScene2D>> scenes = CollectScenes();
    std::shared_ptr<CPanel> panel = m_ResultPanel.lock();
    if (scenes.empty()) return;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    std::shared_ptr<CRenderController> controller = hierarchy ? hierarchy->GetRenderController() : nullptr;
    if (!controller) return;
    RemoveBlurSequence();
    const vec2 scale = ComputeRenderScale();
    std::vector<RenderController::SRenderRange> sources;
    for (const std::shared_ptr<CBaseScene2D>& scene : scenes) {
        RenderController::SRenderRange source = CRenderController::FromScene(scene);
        source.Channels = m_AllowedRenderChannels;
        sources.push_back(source);
    }
    const RenderController::SBlurSettings settings{m_Samples, m_Sigma, m_PixelPerSample, m_KernelRadiusMultiplier};
    if (CRenderController::SequencePtr sequence = controller->CreateBlurSequence(
            sources, m_RenderTextureWidth, m_RenderTextureHeight, scale.x, scale.y, m_RenderTextureName, settings)) {
        sequence->SetName(kSequenceName);
        sequence->SetRenderOnce(m_RenderOneFrame);
        sequence->SetBeforeScene(m_PrePass);
        sequence->SetRenderOrder(kSequenceRenderOrder);
    }
    if (panel) panel->SetTextureName(m_RenderTextureName);
    m_RenderElement = controller->FindRenderTarget(m_RenderTextureName);
}

}  // namespace zk
