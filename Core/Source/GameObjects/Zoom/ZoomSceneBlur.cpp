// CZoomScene: the blur. Each shown zoom pushes a blur level (the index of
// its zoom background); the top level's "ZoomBlur" sequences draw the
// location and the zooms below the top one into "__ZoomSceneBlurTex<level>",
// blur it in two passes, and compose the frame from the scenes and the
// zooms from the background below the top one on, so the top zoom's
// background shows the blurred picture behind it.

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/RenderController.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

namespace {

constexpr const char* kCreateBlurFunction = "zk::CZoomScene::CreateBlurRenderSequence";

// The zoom background of that blur level; empty for a level out of range
// or an entry without background.
std::shared_ptr<CZoomBackground> BackgroundAt(const std::vector<std::shared_ptr<CZoomBackground>>& backgrounds,
                                              int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= backgrounds.size()) return nullptr;
    return backgrounds[static_cast<size_t>(level)];
}

std::string BlurTextureName(int32_t level) {
    char name[48];
    std::snprintf(name, sizeof(name), CZoomScene::kBlurTextureFormat, level);
    return name;
}

// The render scale of the blur texture: its size over the screen's.
std::pair<float, float> BlurScale(int32_t textureX, int32_t textureY) {
    const std::pair<int, int> screen = GetProjectScreenSize();
    const float x = screen.first > 0 ? static_cast<float>(textureX) / static_cast<float>(screen.first) : 1.0f;
    const float y = screen.second > 0 ? static_cast<float>(textureY) / static_cast<float>(screen.second) : 1.0f;
    return {x, y};
}

// The range of the zooms scene's drawables between two objects.
RenderController::SRenderRange ZoomsRange(const std::shared_ptr<CBaseScene2D>& zoomsScene,
                                          const std::shared_ptr<CHierarchyObject2D>& from, bool includeFrom,
                                          const std::shared_ptr<CHierarchyObject2D>& to, bool includeTo,
                                          uint16_t channels) {
    RenderController::SRenderRange range;
    range.Scene = zoomsScene->GetGfxScene();
    range.From = from;
    range.IncludeFrom = includeFrom;
    range.To = to;
    range.IncludeTo = includeTo;
    range.Channels = channels;
    return range;
}

// The sequence that draws the frame while the blur shows: the scenes, then
// the zooms from the background below the top one on; the scenes' own
// passes are dropped in its frames.
void CreateComposeSequence(CRenderController& controller, int32_t level, const std::shared_ptr<CBaseScene2D>& main,
                           const std::shared_ptr<CBaseScene2D>& top, const std::shared_ptr<CBaseScene2D>& zoomsScene,
                           const std::shared_ptr<CZoomBackground>& previous) {
    CRenderController::SequencePtr sequence = controller.CreateSequence();
    if (!sequence) return;
    if (std::shared_ptr<RenderController::CRenderGroup> group = sequence->AddGroup()) {
        if (level == 0) group->AddScene(main);
        group->AddScene(zoomsScene->FindParentScene());
        group->AddScene(top);
        group->AddEntry(ZoomsRange(zoomsScene, previous, true, nullptr, true, 0xFFFF));
    }
    sequence->SetName(CZoomScene::kBlurSequenceName);
    sequence->SetDropDefaultPasses(true);
    sequence->SetRenderOrder(CZoomScene::kBlurRenderOrder);
}

}  // namespace

void CZoomScene::PushBlurLevel(int32_t level) {
    if (!m_UseBlurEffect) return;
    m_BlurLevels.push_back(level);
    CreateBlurRenderSequence(level, false, true, true);
}

void CZoomScene::PopBlurLevel() {
    if (!m_UseBlurEffect || m_BlurLevels.empty()) return;
    m_BlurLevels.pop_back();
    if (!m_BlurLevels.empty()) {
        CreateBlurRenderSequence(m_BlurLevels.back(), false, true, true);
        return;
    }
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    std::shared_ptr<CRenderController> controller = hierarchy ? hierarchy->GetRenderController() : nullptr;
    if (controller) controller->RemoveSequence(kBlurSequenceName);
}

// enabled: the engine's render sequences have no switch of their own; a
// sequence of the top render order always draws, so the flag changes
// nothing here.
bool CZoomScene::CreateBlurRenderSequence(int32_t level, bool /*enabled*/, bool replace, bool compose) {
    if (!m_UseBlurEffect) return true;
    std::shared_ptr<CBaseScene2D> main = m_MainScene.lock();
    std::shared_ptr<CBaseScene2D> top = m_TopScene.lock();
    std::shared_ptr<CBaseScene2D> zoomsScene = m_ZoomsScene2D.lock();
    std::shared_ptr<CZoomBackground> previous = BackgroundAt(m_ZoomBackgrounds, level - 1);
    std::shared_ptr<CZoomBackground> current = BackgroundAt(m_ZoomBackgrounds, level);
    if (!main || !zoomsScene || !current) return false;
    LogWarning(__FILE__, __LINE__, kCreateBlurFunction, 0, "CreateBlurRenderSequence( Level = %d )", level);
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    std::shared_ptr<CRenderController> controller = hierarchy ? hierarchy->GetRenderController() : nullptr;
    if (!controller) return false;
    if (replace) controller->RemoveSequence(kBlurSequenceName);

    const std::string textureName = BlurTextureName(level);
    const RenderController::SBlurSettings settings{m_Samples, m_Sigma, m_PixelPerSample, m_KernelRadiusMultiplier};
    const std::pair<float, float> scale = BlurScale(m_TextureX, m_TextureY);
    // The whole location, then the zooms below the current background.
    const std::vector<RenderController::SRenderRange> sources = {
        CRenderController::FromScene(main),
        ZoomsRange(zoomsScene, nullptr, true, current, false, m_AllowedRenderChannels)};
    if (CRenderController::SequencePtr blur = controller->CreateBlurSequence(
            sources, m_TextureX, m_TextureY, scale.first, scale.second, textureName, settings)) {
        blur->SetName(kBlurSequenceName);
        blur->SetRenderOrder(kBlurRenderOrder);
    }
    if (compose) CreateComposeSequence(*controller, level, main, top, zoomsScene, previous);

    current->SetTextureName(textureName);
    LogWarning(__FILE__, __LINE__, kCreateBlurFunction, 0, "%s->SetTextureName( %s )", current->GetPath().c_str(),
               textureName.c_str());
    current->SetBlurRenderElement(controller->FindRenderTarget(textureName));
    return true;
}

}  // namespace zk
