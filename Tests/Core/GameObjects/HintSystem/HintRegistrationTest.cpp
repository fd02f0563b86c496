// The start-up registration of the hint, travel-map, location, switcher,
// zoom and widget-component classes: each of the 50 is registered under its
// name with its base, its static type query is the registered type, and a
// new object of it passes the registry's default check; each is made by its
// name from a map file the engine's writer wrote (in both stored forms) and
// loaded through the real file system, the instance's type information is
// the static one, and destroying the last instance brings the class's
// live-instance count back to where it started.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"
#include "Core/Source/GameObjects/HintSystem/HintCompass.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/AmbientSound.h"
#include "Core/Source/GameObjects/Map/CurrentLocationNotifier.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapLocationBase.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Map/HierarchySwitchController.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Core/Source/GameObjects/Map/LocationGroupResolvedIndicator.h"
#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"
#include "Core/Source/GameObjects/Map/ZoomAmbientSound.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ForceNewGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/FullscreenZoomLogic.h"
#include "Core/Source/GameObjects/Zoom/MiniZoomContent.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomGroup.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Components/WidgetComponent.h"
#include "Core/Source/Widgets/Components/WidgetHitmapComponent.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hrtest {
namespace {

using zk::ClassTypeInfoPtr;
using zk::CRTTISystem;
using zk::TestSupport::LogCapture;

// One class of the table: its registered name, its registered base and its
// static type query.
struct SHrRow {
    const char* name;
    const char* base;
    ClassTypeInfoPtr (*staticType)();
};

template <class T>
ClassTypeInfoPtr HrStatic() {
    return T::GetStaticTypeInfo();
}

// clang-format off
const SHrRow kHrRows[] = {
    {"CHintSystem", "CHierarchyObject", &HrStatic<zk::CHintSystem>},
    {"CHintLogicObjectHook", "CHierarchyObject", &HrStatic<zk::CHintLogicObjectHook>},
    {"CHintButtonWithCounter", "CImageButton", &HrStatic<zk::CHintButtonWithCounter>},
    {"CHintCompass", "CPanel", &HrStatic<zk::CHintCompass>},
    {"CGameMap", "CHierarchyObject", &HrStatic<zk::CGameMap>},
    {"CGameMapPointer", "CHierarchyObject", &HrStatic<zk::CGameMapPointer>},
    {"CGameMapLocationBase", "CPanel", &HrStatic<zk::CGameMapLocationBase>},
    {"CGameMapLocation", "CGameMapLocationBase", &HrStatic<zk::CGameMapLocation>},
    {"CGameMapMacroLocation", "CGameMapLocationBase", &HrStatic<zk::CGameMapMacroLocation>},
    {"CGameSubMap", "CWidget", &HrStatic<zk::CGameSubMap>},
    {"CLocation", "CLogicObject", &HrStatic<zk::CLocation>},
    {"CLocationPlaylist", "CHierarchyObject", &HrStatic<zk::CLocationPlaylist>},
    {"CGameMapConnector", "CPanel", &HrStatic<zk::CGameMapConnector>},
    {"CControlMapAction", "CActionLogic", &HrStatic<zk::CControlMapAction>},
    {"CForceCurrentMapLocationAction", "CActionLogic", &HrStatic<zk::CForceCurrentMapLocationAction>},
    {"CLockMapElementsAction", "CActionLogic", &HrStatic<zk::CLockMapElementsAction>},
    {"CMarkAsVisitedAction", "CActionLogic", &HrStatic<zk::CMarkAsVisitedAction>},
    {"CRefreshMapAction", "CActionLogic", &HrStatic<zk::CRefreshMapAction>},
    {"CHierarchySwitchController", "CProgressControler", &HrStatic<zk::CHierarchySwitchController>},
    {"CAmbientSound", "CHierarchyObject", &HrStatic<zk::CAmbientSound>},
    {"CZoomAmbientSound", "CAmbientSound", &HrStatic<zk::CZoomAmbientSound>},
    {"CCurrentLocationNotifier", "CButton", &HrStatic<zk::CCurrentLocationNotifier>},
    {"CLocationGroupResolvedIndicator", "CPanel", &HrStatic<zk::CLocationGroupResolvedIndicator>},
    {"CLocationsTestMapGenerator", "CGameObject", &HrStatic<zk::CLocationsTestMapGenerator>},
    {"CZoomSwitcher", "CGameObject", &HrStatic<zk::CZoomSwitcher>},
    {"CCompositeItemZoomSwitcher", "CZoomSwitcher", &HrStatic<zk::CCompositeItemZoomSwitcher>},
    {"CFullscreenZoomSwitcher", "CLocationSwitcher", &HrStatic<zk::CFullscreenZoomSwitcher>},
    {"CHOSwitcher", "CHierarchySwitcher", &HrStatic<zk::CHOSwitcher>},
    {"CMinigameSwitcher", "CHierarchySwitcher", &HrStatic<zk::CMinigameSwitcher>},
    {"CLocationSwitcher", "CHierarchySwitcher", &HrStatic<zk::CLocationSwitcher>},
    {"CBackSwitcher", "CLocationSwitcher", &HrStatic<zk::CBackSwitcher>},
    {"CSkipIntroSwitcher", "CHierarchySwitcher", &HrStatic<zk::CSkipIntroSwitcher>},
    {"CExitGameSwitcher", "CHierarchySwitcher", &HrStatic<zk::CExitGameSwitcher>},
    {"CExtrasSwitcher", "CHierarchySwitcher", &HrStatic<zk::CExtrasSwitcher>},
    {"CForceNewGameSwitcher", "CHierarchySwitcher", &HrStatic<zk::CForceNewGameSwitcher>},
    {"CPopupSwitcher", "CZoomSwitcher", &HrStatic<zk::CPopupSwitcher>},
    {"CSGPopupSwitcher", "CPopupSwitcher", &HrStatic<zk::CSGPopupSwitcher>},
    {"CWidgetComponent", "CHierarchyObject", &HrStatic<zk::CWidgetComponent>},
    {"CWidgetHitmapComponent", "CWidgetComponent", &HrStatic<zk::CWidgetHitmapComponent>},
    {"CZoomScene", "CPanel", &HrStatic<zk::CZoomScene>},
    {"CZoomContent", "CLogicObject", &HrStatic<zk::CZoomContent>},
    {"CMiniZoomContent", "CZoomContent", &HrStatic<zk::CMiniZoomContent>},
    {"CPopUpContent", "CZoomContent", &HrStatic<zk::CPopUpContent>},
    {"CZoomFrame", "CLogicObject", &HrStatic<zk::CZoomFrame>},
    {"CZoomContentNode", "CZoomFrame", &HrStatic<zk::CZoomContentNode>},
    {"CZoomTemplateDescriptor", "CHierarchyObject", &HrStatic<zk::CZoomTemplateDescriptor>},
    {"CZoomGroup", "CHierarchyObject", &HrStatic<zk::CZoomGroup>},
    {"CFullscreenZoomLogic", "CHierarchyObject", &HrStatic<zk::CFullscreenZoomLogic>},
    {"CZoomBackground", "CPanel", &HrStatic<zk::CZoomBackground>},
    {"CZoomCloseButton", "CImageButton", &HrStatic<zk::CZoomCloseButton>},
};
// clang-format on

// The object each row's class is made as in the written map.
std::string HrObjectName(const SHrRow& row) { return std::string("Hr") + row.name; }

std::map<std::string, int32_t> HrLiveCounts() {
    std::map<std::string, int32_t> counts;
    for (const SHrRow& row : kHrRows) counts[row.name] = row.staticType()->GetLiveCount();
    return counts;
}

TEST(HrRegistration, TheTableHoldsFiftyDifferentClasses) {
    std::map<std::string, int> seen;
    for (const SHrRow& row : kHrRows) ++seen[row.name];
    EXPECT_EQ(std::size(kHrRows), 50u);
    EXPECT_EQ(seen.size(), std::size(kHrRows)) << "no class is listed twice";
}

TEST(HrRegistration, EachClassIsRegisteredUnderItsNameWithItsBaseAndPassesTheDefaultCheck) {
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    for (const SHrRow& row : kHrRows) {
        SCOPED_TRACE(row.name);
        const ClassTypeInfoPtr registered = CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(registered) << "registered under its name, without the namespace";
        EXPECT_EQ(registered, row.staticType()) << "the static type query answers the registered type";
        EXPECT_EQ(registered->GetName(), row.name);
        EXPECT_TRUE(registered->IsRegistered());
        const ClassTypeInfoPtr base = registered->GetBaseClass();
        ASSERT_TRUE(base);
        EXPECT_EQ(base->GetName(), row.base);
        EXPECT_EQ(base, CRTTISystem::FindType(row.base, false));
        LogCapture log;
        EXPECT_TRUE(registered->CheckDefaults(scratch, sizeof(scratch)));
        EXPECT_FALSE(log.Contains("Default value mismatch")) << "every field starts at its declared default";
        EXPECT_EQ(registered->GetLiveCount(), row.staticType()->GetLiveCount());
    }
}

TEST(HrRegistration, EachClassIsMadeByItsNameFromAMapFileAndItsLastInstanceGivesBackItsCount) {
    projecttest::ProjectWorld world;
    world.Start();
    projecttest::SaveMapInBothForms(
        world.Game(), "registered", [](projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
            for (const SHrRow& row : kHrRows)
                ASSERT_TRUE(map.Get()->CreateObject(std::string(row.name), HrObjectName(row), scene)) << row.name;
        });
    for (const char* form : projecttest::kMapForms) {
        SCOPED_TRACE(form);
        const std::map<std::string, int32_t> before = HrLiveCounts();
        std::shared_ptr<zk::CHierarchy> map =
            projecttest::LoadMapFile(world.Game() + "/registered" + form + ".morlmap");
        ASSERT_TRUE(map);
        for (const SHrRow& row : kHrRows) {
            SCOPED_TRACE(row.name);
            std::shared_ptr<zk::CHierarchyObject> object =
                projecttest::FindAs<zk::CHierarchyObject>(map, HrObjectName(row));
            ASSERT_TRUE(object) << "made by its registered name";
            EXPECT_EQ(object->GetClassName(), row.name);
            EXPECT_EQ(object->GetClassTypeInfo(), row.staticType()) << "the instance's type is the static one";
            EXPECT_EQ(object->GetName(), HrObjectName(row));
            const ClassTypeInfoPtr type = row.staticType();
            EXPECT_EQ(type->GetLiveCount(), before.at(row.name) + 1) << "the map holds one of its own";
            const std::weak_ptr<zk::CHierarchyObject> watcher = object;
            map->DestroyObject(object->GetObjectSelf());
            object.reset();
            EXPECT_TRUE(watcher.expired()) << "the hierarchy held the last reference";
            EXPECT_EQ(type->GetLiveCount(), before.at(row.name)) << "destroying it gives the count back";
        }
        map->Finalize();
        map.reset();
        EXPECT_EQ(HrLiveCounts(), before);
        EXPECT_FALSE(zk::CHintSystem::GetInstance()) << "the destroyed hint system is no longer the loaded one";
    }
}

}  // namespace
}  // namespace hrtest
