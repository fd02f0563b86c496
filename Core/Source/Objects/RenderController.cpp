// The render controller, its sequences and their elements: factories,
// the registry of named render textures, the tasks that scene groups and
// blur passes queue on the renderer, and the taps and quads of a blur pass.

#include "Core/Source/Objects/RenderController.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zk {

namespace RenderController {
namespace {

// The constants of the weight curve, as float values.
constexpr float kTwoPi = 6.2831855f;
constexpr float kE = 2.7182817459106445f;
// The blur's weights add up to this, not to 1: the blurred copy comes out
// slightly darker than its source.
constexpr float kWeightSum = 0.9f;
constexpr int kMaxTaps = 9;
constexpr uint32_t kNoFromKey = 0;
constexpr uint32_t kNoToKey = 0xFFFFFFFF;

std::vector<SBlurTap> CentreTapOnly() { return {SBlurTap{0.0f, kWeightSum}}; }

// The renderer's sort key of an object's drawables, one step past it
// (towards the inside of the range) unless the object itself is included.
uint32_t RangeKey(CHierarchyObject2D& object, int32_t step) {
    const int32_t order = object.GetRenderOrder() + step;
    return IGfxRenderer::MakeOrderKey(static_cast<uint32_t>(order), object.GetRenderLayer());
}

}  // namespace

std::shared_ptr<CRenderController> CreateRenderController() {
    std::shared_ptr<CRenderController> controller(new CRenderController());
    controller->m_Self = controller;
    return controller;
}

std::shared_ptr<CRenderSequence> CreateRenderSequence(const std::shared_ptr<CRenderController>& owner) {
    std::shared_ptr<CRenderSequence> sequence(new CRenderSequence());
    sequence->m_Self = sequence;
    sequence->m_Controller = owner;
    return sequence;
}

std::shared_ptr<CRenderGroup> CreateRenderGroup(const std::shared_ptr<CRenderSequence>& owner) {
    auto group = std::make_shared<CRenderGroup>();
    group->m_Self = group;
    group->m_Sequence = owner;
    return group;
}

std::shared_ptr<CRenderBlurEffect> CreateRenderBlurEffect(const std::shared_ptr<CRenderSequence>& owner) {
    auto effect = std::make_shared<CRenderBlurEffect>();
    effect->m_Self = effect;
    effect->m_Sequence = owner;
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) effect->m_Scene = renderer->CreateScene2D();
    return effect;
}

void AddQuad(const std::shared_ptr<IGfxCustom2D>& drawable, int n, float alpha, float u, float v) {
    if (!drawable) return;
    const color white{1.0f, 1.0f, 1.0f, alpha};
    const float corners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& corner : corners) {
        drawable->AddVertex(corner[0], corner[1]);
        drawable->AddColor(white);
        drawable->AddUV(corner[0] + u, corner[1] + v);
    }
    const uint16_t first = static_cast<uint16_t>(4 * n);
    for (int index : {0, 1, 2, 1, 3, 2}) drawable->AddIndex(static_cast<uint16_t>(first + index));
}

std::vector<SBlurTap> ComputeBlurTaps(const SBlurSettings& settings, float texel) {
    const int count = std::clamp(settings.TapCount, 1, kMaxTaps) / 2 * 2 + 1;
    const float sigma = settings.Sigma;
    // Without spread (or with a broken one) the curve has no finite weights.
    if (!(sigma > 0.0f) || !std::isfinite(sigma)) return CentreTapOnly();
    float step = settings.TapSpacing * texel;
    if (!std::isfinite(step)) step = 0.0f;
    const float twoSigmaSquared = 2.0f * sigma * sigma;
    const float c = 1.0f / std::sqrt(kTwoPi * sigma * sigma);
    std::vector<SBlurTap> taps;
    taps.reserve(static_cast<size_t>(count));
    taps.push_back({0.0f, c});
    for (int k = 1; k <= (count - 1) / 2; ++k) {
        const float distance = static_cast<float>(k) * settings.WeightDistanceScale;
        const float weight = c * std::pow(kE, -(distance * distance) / twoSigmaSquared);
        taps.push_back({-static_cast<float>(k) * step, weight});
        taps.push_back({static_cast<float>(k) * step, weight});
    }
    float sum = 0.0f;
    for (const SBlurTap& tap : taps) sum += tap.Weight;
    const float normalise = kWeightSum / sum;
    for (SBlurTap& tap : taps) {
        tap.Weight *= normalise;
        if (!std::isfinite(tap.Weight)) return CentreTapOnly();
    }
    return taps;
}

// --- Elements ---

void CRenderSequenceEl::SetTarget(const std::string& name, int width, int height, float scaleX, float scaleY) {
    std::shared_ptr<CRenderSequence> sequence = m_Sequence.lock();
    std::shared_ptr<CRenderController> controller = sequence ? sequence->GetController() : nullptr;
    if (!controller) return;
    std::shared_ptr<IGfxRenderTexture> texture = controller->GetOrCreateRenderTarget(name, width, height);
    if (!texture) return;
    texture->SetViewMatrix(Matrix4::MakeScale(scaleX, scaleY, 1.0f));
    m_Target = texture;
}

void CRenderSequenceEl::ActivateTarget() const {
    if (m_Target) m_Target->Register();
}

void CRenderGroup::AddScene(const std::shared_ptr<CBaseScene2D>& scene) {
    if (scene) AddEntry(CRenderController::FromScene(scene));
}

void CRenderGroup::Render(const std::shared_ptr<IGfxRenderer>& renderer) {
    if (!renderer || m_Entries.empty()) return;
    ActivateTarget();
    // One task kept per thread: its scene list is reused from frame to frame.
    thread_local SRenderPass task;
    for (const SRenderRange& range : m_Entries) {
        // A range whose scene is gone draws nothing.
        if (!range.Scene) continue;
        task.target = m_Target;
        task.scenes.push_back(range.Scene);
        std::shared_ptr<CHierarchyObject2D> from = range.From.lock();
        std::shared_ptr<CHierarchyObject2D> to = range.To.lock();
        task.minKey = from ? RangeKey(*from, range.IncludeFrom ? 0 : 1) : kNoFromKey;
        task.maxKey = to ? RangeKey(*to, range.IncludeTo ? 0 : -1) : kNoToKey;
        task.channelMask = range.Channels;
        task.tag = kGroupTaskKind;
        renderer->AddRenderPass(task);
        task.scenes.clear();
        task.target.reset();
    }
}

CRenderBlurEffect::~CRenderBlurEffect() = default;

void CRenderBlurEffect::Setup(const std::string& sourceName, float width, float height, bool horizontal,
                              const SBlurSettings& settings) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer || !m_Scene) return;
    if (m_Drawable) m_Scene->RemoveAllObjects();
    m_Drawable = renderer->CreateCustom2D();
    if (!m_Drawable) return;
    m_Drawable->SetTextureName(sourceName);
    m_Drawable->SetAlphaMode(kBlurDrawMode);
    // The drawable lives only in this element's scene, which only this
    // element's task draws; the renderer skips drawables of no channel in
    // every pass, so it keeps them all.
    m_Drawable->SetRenderChannels(0xFFFF);
    m_Drawable->SetVisible(true);
    m_Drawable->SetTransform(Matrix4::MakeScale(width, height, 1.0f));
    m_Scene->AddObject(m_Drawable);
    // Loaded, it takes the source texture by its name and can be drawn.
    m_Drawable->LoadResources();

    const float size = horizontal ? width : height;
    const float texel = size > 0.0f ? 1.0f / size : 0.0f;
    const std::vector<SBlurTap> taps = ComputeBlurTaps(settings, texel);
    m_Drawable->Begin(1);
    for (size_t i = 0; i < taps.size(); ++i) {
        const float offset = taps[i].Offset;
        AddQuad(m_Drawable, static_cast<int>(i), taps[i].Weight, horizontal ? offset : 0.0f,
                horizontal ? 0.0f : offset);
    }
    m_Drawable->End();
}

void CRenderBlurEffect::Render(const std::shared_ptr<IGfxRenderer>& renderer) {
    if (!renderer || !m_Scene || !m_Drawable) return;
    ActivateTarget();
    thread_local SRenderPass task;
    task.target = m_Target;
    task.scenes.push_back(m_Scene);
    task.minKey = kNoFromKey;
    task.maxKey = kNoToKey;
    task.channelMask = 0xFFFF;
    task.tag = kDefaultTaskKind;
    renderer->AddRenderPass(task);
    task.scenes.clear();
    task.target.reset();
}

// --- Sequence ---

std::shared_ptr<CRenderGroup> CRenderSequence::AddGroup() {
    std::shared_ptr<CRenderGroup> group;
    AddElement(group);
    return group;
}

void CRenderSequence::AddElement(std::shared_ptr<CRenderGroup>& group) {
    group = CreateRenderGroup(m_Self.lock());
    m_Elements.push_back(group);
}

std::shared_ptr<CRenderBlurEffect> CRenderSequence::AddBlurEffect() {
    std::shared_ptr<CRenderBlurEffect> effect = CreateRenderBlurEffect(m_Self.lock());
    m_Elements.push_back(effect);
    return effect;
}

void CRenderSequence::Render(const std::shared_ptr<IGfxRenderer>& renderer) {
    if (!renderer) return;
    for (size_t i = 0; i < m_Elements.size(); ++i)
        if (const std::shared_ptr<CRenderSequenceEl> element = m_Elements[i]) element->Render(renderer);
    if (m_RenderOnce) m_Finished = true;
}

}  // namespace RenderController

// --- Controller ---

CRenderController::SequencePtr CRenderController::CreateSequence() {
    SequencePtr sequence = RenderController::CreateRenderSequence(m_Self.lock());
    m_Sequences.push_back(sequence);
    return sequence;
}

size_t CRenderController::RemoveSequence(const std::string& name) {
    std::erase_if(m_Sequences, [&](const SequencePtr& sequence) { return sequence->GetName() == name; });
    return m_Sequences.size();
}

CRenderController::SequencePtr CRenderController::CreateBlurSequence(
    const std::vector<RenderController::SRenderRange>& ranges, int width, int height, float scaleX, float scaleY,
    const std::string& outputName, const RenderController::SBlurSettings& settings) {
    SequencePtr sequence = CreateSequence();
    const std::string first = MakeBlurTextureName();
    const std::string second = MakeBlurTextureName();
    std::shared_ptr<RenderController::CRenderGroup> group = sequence->AddGroup();
    group->SetTarget(first, width, height, scaleX, scaleY);
    for (const RenderController::SRenderRange& range : ranges) group->AddEntry(range);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    std::shared_ptr<RenderController::CRenderBlurEffect> across = sequence->AddBlurEffect();
    across->SetTarget(second, width, height, 1.0f, 1.0f);
    across->Setup(first, w, h, true, settings);
    std::shared_ptr<RenderController::CRenderBlurEffect> down = sequence->AddBlurEffect();
    down->SetTarget(outputName, width, height, 1.0f, 1.0f);
    down->Setup(second, w, h, false, settings);
    return sequence;
}

CRenderController::RenderTexturePtr CRenderController::FindRenderTarget(const std::string& name) {
    for (size_t i = 0; i < m_RenderTextures.size();) {
        RenderTexturePtr texture = m_RenderTextures[i].lock();
        if (!texture) {
            m_RenderTextures.erase(m_RenderTextures.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::string* textureName = texture->GetName();
        if (textureName && *textureName == name) return texture;
        ++i;
    }
    return nullptr;
}

CRenderController::RenderTexturePtr CRenderController::GetOrCreateRenderTarget(const std::string& name, int width,
                                                                               int height) {
    if (RenderTexturePtr found = FindRenderTarget(name)) {
        const bool sameSize = width > 0 && height > 0 && found->GetWidth() == static_cast<unsigned>(width) &&
                              found->GetHeight() == static_cast<unsigned>(height);
        return sameSize ? found : nullptr;
    }
    // A texture without area cannot be drawn into (and a negative size
    // would reach the device as a huge one).
    if (width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return nullptr;
    RenderTexturePtr texture = renderer->CreateRenderTexture(name, width, height, RenderController::kRenderTextureFlag);
    if (!texture) return nullptr;
    m_RenderTextures.push_back(texture);
    texture->LoadResources();
    return texture;
}

std::string CRenderController::MakeBlurTextureName() {
    char name[48];
    std::snprintf(name, sizeof(name), "__blur_tmp_tex2%d", m_TextureCounter);
    ++m_TextureCounter;
    return name;
}

void CRenderController::Render(bool beforeScene) {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer || m_Sequences.empty()) return;
    int top = RenderController::CRenderSequence::kDefaultRenderOrder;
    for (const SequencePtr& sequence : m_Sequences) top = std::max(top, sequence->GetRenderOrder());
    // A sequence may remove sequences while it renders: walk a copy.
    const std::vector<SequencePtr> sequences = m_Sequences;
    if (!beforeScene) {
        const bool drop = std::any_of(sequences.begin(), sequences.end(), [top](const SequencePtr& sequence) {
            return sequence->GetRenderOrder() == top && sequence->DropsDefaultPasses();
        });
        if (drop) renderer->RemoveRenderPasses(RenderController::kDefaultTaskKind);
    }
    for (const SequencePtr& sequence : sequences)
        if (sequence->GetRenderOrder() == top && sequence->IsBeforeScene() == beforeScene) sequence->Render(renderer);
}

void CRenderController::RemoveFinishedSequences() {
    std::erase_if(m_Sequences, [](const SequencePtr& sequence) { return sequence->IsFinished(); });
}

RenderController::SRenderRange CRenderController::FromScene(const std::shared_ptr<CBaseScene2D>& scene) {
    RenderController::SRenderRange range;
    if (scene) range.Scene = scene->GetGfxScene();
    return range;
}

}  // namespace zk
