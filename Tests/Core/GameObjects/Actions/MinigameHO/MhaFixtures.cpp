#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace mhatest {

using namespace zk;

ZK_RTTI_IMPLEMENT(CMhaHolder, CWidget, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CMhaCountingGame, CBaseMinigame, 0)

bool CMhaHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CMhaHolder> fields(type);
    for (const char* event : {"OnTest", "OnOther"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

bool FireOn(const actiontest::ActionWorld& world, const std::string& holder, const std::string& event) {
    std::shared_ptr<CMhaHolder> found = world.FindAs<CMhaHolder>(holder);
    return found && found->FireActions(event);
}

}  // namespace mhatest
