// CRenderBlurAction: its declaration, the targets it keeps, and the blur
// drawn at firing.

#include "Core/Source/GameObjects/Actions/Render/RenderBlurAction.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CRenderBlurAction, CActionLogic, 0)

namespace {

constexpr const char* kBlurFunction = "zk::CRenderBlurAction::DoFireAction";

// The scene's size in pixels: its own "Scene Size", else the screen's.
vec2 SceneSize(const CBaseScene2D& scene) {
    const vec2& own = scene.GetSceneSize();
    return own.x > 0.0f && own.y > 0.0f ? own : CBaseScene2D::GetScreenSize();
}

}  // namespace

CRenderBlurAction::~CRenderBlurAction() = default;

bool CRenderBlurAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CRenderBlurAction;
    FieldTable<C> fields(type);
    fields.Field("Render Target Name", &C::m_RenderTargetName);
    fields.Field("Downscaled X", &C::m_DownscaledX);
    fields.Field("Downscaled Y", &C::m_DownscaledY);
    fields.Field("Final X", &C::m_FinalX);
    fields.Field("Final Y", &C::m_FinalY);
    fields.Field("Target Scene", &C::m_TargetScene);
    fields.Field("Samples", &C::m_Samples);
    fields.Field("Sigma", &C::m_Sigma);
    fields.Field("PixelPerSample", &C::m_PixelPerSample);
    fields.Field("KernelRadiusMultipler", &C::m_KernelRadiusMultipler);
    fields.Field("Preview", &C::m_Preview);
    return true;
}

void CRenderBlurAction::Update(float timeStep) {
    CActionLogic::Update(timeStep);
    if (!m_Preview) return;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsEditorMode()) DoFireAction();
}

bool CRenderBlurAction::CheckSizes() {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    const int32_t largest = renderer ? renderer->GetMaxTextureSize() : 0;
    for (int32_t side : {m_DownscaledX, m_DownscaledY, m_FinalX, m_FinalY}) {
        if (side > 0 && (largest <= 0 || side <= largest)) continue;
        LogError(__FILE__, __LINE__, kBlurFunction, 0,
                 "RenderBlurAction %s: sizes %dx%d downscaled, %dx%d final, out of 1..%d!", GetPath().c_str(),
                 m_DownscaledX, m_DownscaledY, m_FinalX, m_FinalY, largest);
        return false;
    }
    return true;
}

std::shared_ptr<IGfxRenderTexture> CRenderBlurAction::Refresh(std::weak_ptr<IGfxRenderTexture>& kept,
                                                              const std::string& name, int32_t width, int32_t height,
                                                              int32_t pool) {
    std::shared_ptr<IGfxRenderTexture> target = kept.lock();
    const bool fits = target && target->GetStatus() && target->GetWidth() == static_cast<unsigned>(width) &&
                      target->GetHeight() == static_cast<unsigned>(height);
    if (!fits) {
        target = GetCachedRenderTarget(name, width, height, pool, 0);
        kept = target;
    }
    // A pooled target holds its device texture only once loaded.
    if (target && !target->IsLoaded()) target->LoadResources();
    return target;
}

bool CRenderBlurAction::DoFireAction() {
    if (m_RenderTargetName.empty() || m_TargetScene.empty()) return false;
    std::shared_ptr<CBaseScene2D> first = m_TargetScene.front().lock();
    if (!first) return false;
    const vec2 sceneSize = SceneSize(*first);
    if (sceneSize.x <= 0.0f || sceneSize.y <= 0.0f || !CheckSizes()) return false;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return false;
    std::shared_ptr<IGfxRenderTexture> scratch =
        Refresh(m_Scratch, kScratchName, m_FinalX, m_DownscaledY, kScratchPool);
    std::shared_ptr<IGfxRenderTexture> target = Refresh(m_Target, m_RenderTargetName, m_FinalX, m_FinalY, kTargetPool);
    if (!scratch || !target) return false;

    // The scenes land in the target's top-left downscaled corner.
    target->SetViewMatrix(Matrix4::MakeScale(static_cast<float>(m_DownscaledX) / sceneSize.x,
                                             static_cast<float>(m_DownscaledY) / sceneSize.y, 1.0f));
    target->Register();
    SRenderPass pass;
    pass.target = target;
    for (const reference_ptr<CBaseScene2D>& entry : m_TargetScene) {
        std::shared_ptr<CBaseScene2D> scene = entry.lock();
        std::shared_ptr<IGfxScene2D> drawn = scene ? scene->GetGfxScene() : nullptr;
        if (!drawn) continue;
        pass.scenes.assign(1, std::shared_ptr<IGfxScene>(drawn));
        renderer->AddRenderPass(pass);
    }
    renderer->Render();
    const float source[4] = {0.0f, 0.0f, static_cast<float>(m_DownscaledX), static_cast<float>(m_DownscaledY)};
    const float destination[4] = {0.0f, 0.0f, static_cast<float>(m_FinalX), static_cast<float>(m_FinalY)};
    renderer->BlurRenderTarget(m_RenderTargetName, source, scratch, target, destination, m_Samples, m_Sigma,
                               m_PixelPerSample, m_KernelRadiusMultipler);
    return true;
}

}  // namespace zk
