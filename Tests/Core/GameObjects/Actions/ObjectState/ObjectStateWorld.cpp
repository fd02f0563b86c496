#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

namespace objectstatetest {

namespace {}  // namespace

ObjectStateWorld::ObjectStateWorld() : NullRendererGameFolder("zarnel-object-state", 800, 600) {}

ObjectStateWorld::~ObjectStateWorld() {
    for (const std::shared_ptr<CHierarchy>& hierarchy : m_Loaded)
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
    m_Loaded.clear();
}

std::shared_ptr<CHierarchy> ObjectStateWorld::Load(const std::string& name, const Builder& build, bool editorMode) {
    const std::string path = folder / (name + ".morlmap");
    {
        std::shared_ptr<CHierarchy> original = CMorl::Morl()->CreateHierarchy(false, false);
        original->SetName(name);
        HierarchyObjectPtr scene =
            original->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", original->GetRoot());
        build(*original, scene);
        const bool saved = original->Save(path, "");
        original->Finalize();
        if (!saved) return nullptr;
    }
    std::shared_ptr<CHierarchy> loaded = CMorl::Morl()->CreateHierarchy(editorMode, false);
    if (!loaded->Load(path, true)) return nullptr;
    m_Loaded.push_back(loaded);
    log.Clear();
    return loaded;
}

HierarchyObjectPtr ObjectStateWorld::FindObject(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name) {
    return hierarchy ? ZarnelTest::FindDescendant(hierarchy->GetRoot(), name) : nullptr;
}

void ObjectStateWorld::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i)
        for (const std::shared_ptr<CHierarchy>& hierarchy : m_Loaded) hierarchy->Update(seconds);
}

void SetField(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    ASSERT_TRUE(found) << field;
    ASSERT_TRUE(found->FromString(&object, text, 0)) << field;
    object.OnPropertyChange(found);
}

}  // namespace objectstatetest
