#include "Tests/Core/GameObjects/Actions/Base/AbWorld.h"

namespace abtest {

void AbWorldTest::Listen(const std::string& action, const std::string& ear) {
    std::shared_ptr<zk::CHierarchy> loaded = world.Loaded();
    ASSERT_TRUE(loaded);
    zk::HierarchyObjectPtr made = loaded->CreateObject(CAbEar::GetStaticTypeInfo(), ear, loaded->GetRoot());
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(made);
    ASSERT_TRUE(held);
    m_Ears.push_back(made);
    std::shared_ptr<zk::CActionLogic> source = Loaded<zk::CActionLogic>(action);
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->ConnectTriggerTo("OnFired", held->GetSelf(), "Hear"));
}

}  // namespace abtest
