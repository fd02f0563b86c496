#include "NewRenderer/Source/Interfaces/GfxScene.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {

SGfxDrawState StateOf(const CGfxObject& object) {
    return {object.GetOrderKey(), object.GetChannelBits(), object.IsRenderableKept()};
}

}  // namespace

CGfxScene::~CGfxScene() {
    CloseGaps();
    if (!m_Objects.empty()) {
        LogWarning(__FILE__, __LINE__, "zk::CGfxScene::~CGfxScene", 0, "Scene still have %d objects !",
                   static_cast<int>(m_Objects.size()));
        for (CGfxObject* object : m_Objects) object->SetScene(nullptr);
        m_Objects.clear();
    }
    m_States.clear();
    m_SubScenes.clear();
}

bool CGfxScene::AddObject(const std::shared_ptr<IGfxObject>& object) {
    return AddObject(std::dynamic_pointer_cast<CGfxObject>(object));
}

bool CGfxScene::RemoveObject(const std::shared_ptr<IGfxObject>& object) {
    return RemoveObject(std::dynamic_pointer_cast<CGfxObject>(object));
}

bool CGfxScene::AddObject(const std::shared_ptr<CGfxObject>& object) {
    if (!object) return false;
    if (CGfxScene* current = object->GetScene()) current->RemoveObject(object);
    object->SetScene(this, static_cast<uint32_t>(m_Objects.size()));
    m_Objects.push_back(object.get());
    m_States.push_back(StateOf(*object));
    if (GetObjectCount() > m_GrowthThreshold) {
        m_GrowthThreshold += kThresholdStep;
        OnCapacityGrown();
    }
    return true;
}

bool CGfxScene::RemoveObject(const std::shared_ptr<CGfxObject>& object) { return object && RemoveRaw(object.get()); }

bool CGfxScene::RemoveRaw(CGfxObject* object) {
    if (!object || object->GetScene() != this) return false;
    const size_t slot = object->GetSceneSlot();
    if (slot >= m_Objects.size() || m_Objects[slot] != object) {
        // Not where it was put: a scene out of step with its drawables is a
        // fault, but the drawable must still leave.
        LogError(__FILE__, __LINE__, "zk::CGfxScene::RemoveRaw", 0, "Drawable not found at its place in the scene");
        auto end = std::remove(m_Objects.begin(), m_Objects.end(), object);
        if (end == m_Objects.end()) return false;
        m_Objects.erase(end, m_Objects.end());
        m_States.resize(m_Objects.size());
        object->SetScene(nullptr);
        CloseGaps(true);
        return true;
    }
    object->SetScene(nullptr);
    m_Objects[slot] = nullptr;
    m_States[slot] = SGfxDrawState{};
    ++m_Gaps;
    // Gaps at the end go at once (a scene emptied back to front never
    // moves anything); the rest once they are half of the list.
    while (!m_Objects.empty() && !m_Objects.back()) {
        m_Objects.pop_back();
        m_States.pop_back();
        --m_Gaps;
    }
    if (m_Gaps * 2 > m_Objects.size()) CloseGaps();
    return true;
}

void CGfxScene::CloseGaps(bool renumber) const {
    if (m_Gaps == 0 && !renumber) return;
    m_States.resize(m_Objects.size());
    size_t kept = 0;
    for (CGfxObject* object : m_Objects) {
        if (!object) continue;
        object->SetScene(const_cast<CGfxScene*>(this), static_cast<uint32_t>(kept));
        m_States[kept] = StateOf(*object);
        m_Objects[kept++] = object;
    }
    m_Objects.resize(kept);
    m_States.resize(kept);
    m_Gaps = 0;
}

bool CGfxScene::RemoveAllObjects() {
    for (CGfxObject* object : m_Objects)
        if (object) object->SetScene(nullptr);
    m_Objects.clear();
    m_States.clear();
    m_Gaps = 0;
    return true;
}

void CGfxScene::RefreshEntry(const CGfxObject& object) {
    const uint32_t slot = object.GetSceneSlot();
    if (object.GetScene() != this || slot >= m_Objects.size() || m_Objects[slot] != &object) return;
    m_States[slot] = StateOf(object);
}

bool CGfxScene::Reaches(const CGfxScene* scene) const {
    if (scene == this) return true;
    for (const std::weak_ptr<CGfxScene>& entry : m_SubScenes)
        if (std::shared_ptr<CGfxScene> sub = entry.lock(); sub && sub->Reaches(scene)) return true;
    return false;
}

bool CGfxScene::AddScene(const std::shared_ptr<IGfxScene>& scene) {
    std::shared_ptr<CGfxScene> sub = std::dynamic_pointer_cast<CGfxScene>(scene);
    if (!sub) return false;
    for (const std::weak_ptr<CGfxScene>& entry : m_SubScenes)
        if (entry.lock() == sub) return false;
    // A scene that leads back here would make every walk below endless.
    if (sub->Reaches(this)) {
        LogError(__FILE__, __LINE__, "zk::CGfxScene::AddScene", 0,
                 "A scene cannot contain itself, directly or through its sub-scenes");
        return false;
    }
    m_SubScenes.push_back(sub);
    return true;
}

bool CGfxScene::RemoveScene(const std::shared_ptr<IGfxScene>& scene) {
    std::shared_ptr<CGfxScene> sub = std::dynamic_pointer_cast<CGfxScene>(scene);
    for (auto it = m_SubScenes.begin(); it != m_SubScenes.end(); ++it) {
        if (it->lock() == sub && sub) {
            m_SubScenes.erase(it);
            return true;
        }
    }
    return false;
}

bool CGfxScene::RemoveAllScenes() {
    m_SubScenes.clear();
    return true;
}

bool CGfxScene::CollectScenes(std::vector<std::shared_ptr<CGfxScene>>& scenes) {
    for (const std::weak_ptr<CGfxScene>& entry : m_SubScenes) {
        std::shared_ptr<CGfxScene> sub = entry.lock();
        if (!sub) continue;
        scenes.push_back(sub);
        sub->CollectScenes(scenes);
    }
    return true;
}

bool CGfxScene::OnCapacityGrown() { return true; }
uint32_t CGfxScene::GetUserValue() const { return m_UserValue; }
void CGfxScene::SetUserValue(uint32_t value) { m_UserValue = value; }

void CGfxScene2D::GatherObjects(CGfxRenderList& list, uint32_t minKey, uint32_t maxKey, uint16_t channelMask,
                                uint32_t channelIndex) {
    CloseGaps();
    list.Append(m_Objects, m_States, minKey, maxKey, channelMask, channelIndex);
    size_t index = 0;
    while (index < m_SubScenes.size()) {
        std::shared_ptr<CGfxScene> sub = m_SubScenes[index].lock();
        if (!sub) {
            m_SubScenes.erase(m_SubScenes.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (auto* sub2D = dynamic_cast<CGfxScene2D*>(sub.get()))
            sub2D->GatherObjects(list, minKey, maxKey, channelMask, channelIndex);
        ++index;
    }
}

void CGfxScene2D::GatherObjects(CGfxRenderList& list) { GatherObjects(list, kNoMinKey, kNoMaxKey, kAllChannels, 0); }

void CGfxScene2D::GatherOwnObjects(CGfxRenderList& list, uint32_t minKey, uint32_t maxKey, uint16_t channelMask,
                                   uint32_t channelIndex) {
    CloseGaps();
    list.Append(m_Objects, m_States, minKey, maxKey, channelMask, channelIndex);
}

void CGfxScene2D::GatherOwnObjects(CGfxRenderList& list) {
    GatherOwnObjects(list, kNoMinKey, kNoMaxKey, kAllChannels, 0);
}

}  // namespace zk
