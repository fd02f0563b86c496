// The engine root's class list of the scene-objects unit: every class of the
// unit that is not named by the code that starts the game is touched once
// here, at the root's initialisation.

#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/FlyToActions.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/ListContainer.h"
#include "Core/Source/Objects/ObjectsUnit.h"

namespace zk {

void TouchObjectsUnitClasses() {
    TouchStaticTypeInfo<CFaderScenario>();
    TouchStaticTypeInfo<CFlyToSinAction>();
    TouchStaticTypeInfo<CGroup>();
    TouchStaticTypeInfo<CListContainer>();
}

}  // namespace zk
