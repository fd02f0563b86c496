#include "Tests/Core/GameObjects/Actions/Map/MActMapFile.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/Property.h"

namespace macttest {

namespace {

std::shared_ptr<zk::CRttiClass> MActHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

}  // namespace

MActMapFile::MActMapFile(float fadeTime) {
    m_Scene = m_World.Add("CWidget", "Scene");
    m_Map = m_World.Add("CGameMap", "Map", m_Scene);
    zk::HierarchyObjectPtr shade = m_World.Add("CWidget", "Shade", m_Scene);
    zk::HierarchyObjectPtr fade = m_World.Add("CColorProgressControler", "Fade", m_Scene);
    if (auto controller = projecttest::HeldAs<zk::CColorProgressControler>(fade)) {
        controller->m_Time = fadeTime;
        controller->m_Start = kHiddenShade;
        controller->m_End = kShownShade;
    }
    if (auto widget = projecttest::HeldAs<zk::CHierarchyObject2D>(shade)) widget->SetColor(kHiddenShade);
    m_World.Link(m_Map, "Progress Controler", fade);
    m_World.Link(m_Map, "Progress target", shade);
}

zk::HierarchyObjectPtr MActMapFile::Add(const std::string& className, const std::string& name, const Fields& fields,
                                        const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr made = m_World.Add(className, name, parent ? parent : m_Map);
    if (!made) return nullptr;
    for (const auto& [field, text] : fields)
        if (!m_World.Set(made, field, text)) return nullptr;
    return made;
}

zk::HierarchyObjectPtr MActMapFile::Action(const std::string& className, const std::string& clicker,
                                           const Fields& fields) {
    zk::HierarchyObjectPtr owner = m_World.Add("CWidget", clicker, m_Scene);
    m_Actions.push_back("OnClick_" + clicker);
    return Add(className, m_Actions.back(), fields, owner);
}

bool MActMapFile::Append(const zk::HierarchyObjectPtr& object, const std::string& field,
                         const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = MActHeld(object);
    std::shared_ptr<zk::CRttiClass> named = MActHeld(target);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    if (!property || !named) return false;
    return property->InsertItemGuid(property->GetCount(), *named->GetGuid());
}

bool MActMapFile::Load() {
    if (!m_World.SaveAndLoad("travel.morlmap")) return false;
    bool listening = m_Heard.Listen(LoadedMap(), {"Show Start Action", "Hide Start Action"});
    for (const std::string& action : m_Actions)
        listening = m_Heard.Listen(Find<zk::CHierarchyObject>(action), {"OnFired"}) && listening;
    return listening;
}

std::shared_ptr<zk::CGameMap> MActMapFile::LoadedMap() const { return Find<zk::CGameMap>("Map"); }

bool MActMapFile::Fire(const std::string& clicker) {
    auto owner = Find<zk::CHierarchyObject>(clicker);
    return owner && owner->FireActions("OnClick");
}

void MActMapFile::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i)
        if (m_World.Loaded()) m_World.Loaded()->Update(seconds);
}

zk::color MActMapFile::Shade() const {
    auto shade = Find<zk::CHierarchyObject2D>("Shade");
    return shade ? shade->GetColor() : zk::color{};
}

}  // namespace macttest
