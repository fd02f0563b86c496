// The declarations hierarchy files and the editor rely on for the hidden-
// object, minigame and navigation switchers: their bases, own fields in
// order with their names, bits, categories and descriptions; and what a
// newly made switcher of each kind answers the project and the input.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace navtest {
namespace {

std::shared_ptr<zk::CHierarchySwitcher> NavFresh(const char* className) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, true);
    std::shared_ptr<zk::CRttiClass> made;
    if (type) type->CreateInstance(made, zk::MORL_GUID(), className);
    return zk::rtti_pointer_cast<zk::CHierarchySwitcher>(made);
}

TEST(NavDeclarations, OwnFieldsInOrderWithTheirDescriptions) {
    NavGame game;  // the classes are registered by the engine
    const std::vector<actiontest::SDeclaredClass> rows = {
        {"CHOSwitcher",
         {{"Particle", 0, "The particle effect to be played on the HO Switcher when a HO instance is active."},
          {"Mini Ho Zoom", 0, "A reference to ZoomContent containing a mini HO."},
          {"Show tooltip", 0, ""}}},
        {"CMinigameSwitcher", {{"Turn off glimmering after visit", 0, ""}}},
        {"CLocationSwitcher", {{"Is On Diary Map", 0, ""}}},
        {"CBackSwitcher",
         {{"Can back to HO", 0, "Allow back to HO"}, {"Can back to Minigame", 0, "Allow back to Minigame"}}},
        {"CSkipIntroSwitcher", {{"Base Target", 0, "Intro Hierarchy"}, {"Skip Target", 0, "Main menu Hierarchy"}}},
        {"CExitGameSwitcher", {}},
        {"CForceNewGameSwitcher", {}},
        {"CExtrasSwitcher", {{"Show InGameMenu On Back", 0, ""}}},
    };
    actiontest::ExpectDeclaredFields(rows);
}

struct NavFieldDetail {
    const char* className;
    const char* field;
    const char* category;
    uint32_t mask;  // 0 for fields that are no bit
};

TEST(NavDeclarations, BasesBitsAndCategories) {
    NavGame game;
    const std::pair<const char*, const char*> bases[] = {
        {"CHOSwitcher", "CHierarchySwitcher"},           {"CMinigameSwitcher", "CHierarchySwitcher"},
        {"CLocationSwitcher", "CHierarchySwitcher"},     {"CBackSwitcher", "CLocationSwitcher"},
        {"CSkipIntroSwitcher", "CHierarchySwitcher"},    {"CExitGameSwitcher", "CHierarchySwitcher"},
        {"CForceNewGameSwitcher", "CHierarchySwitcher"}, {"CExtrasSwitcher", "CHierarchySwitcher"},
    };
    for (const auto& [name, base] : bases) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type && type->GetBaseClass()) << name;
        EXPECT_EQ(type->GetBaseClass()->GetName(), base) << name;
    }
    const NavFieldDetail details[] = {
        {"CHOSwitcher", "Particle", "Logic", 0},
        {"CHOSwitcher", "Mini Ho Zoom", "Logic", 0},
        {"CHOSwitcher", "Show tooltip", "Logic", 0},
        {"CMinigameSwitcher", "Turn off glimmering after visit", "", 0x40000000},
        {"CLocationSwitcher", "Is On Diary Map", "Logic", 0x8000000},
        {"CBackSwitcher", "Can back to HO", "", 0},
        {"CBackSwitcher", "Can back to Minigame", "", 0},
        {"CSkipIntroSwitcher", "Base Target", "", 0},
        {"CSkipIntroSwitcher", "Skip Target", "", 0},
        {"CExtrasSwitcher", "Show InGameMenu On Back", "", 0},
    };
    for (const NavFieldDetail& d : details) {
        SCOPED_TRACE(std::string(d.className) + " " + d.field);
        zk::FieldPtr field = zk::CRTTISystem::FindType(d.className, false)->FindField(d.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), d.category);
        if (d.mask != 0) EXPECT_EQ(field->GetMask(), d.mask);
    }
}

struct NavAnswers {
    const char* className;
    bool closeUp, onDiaryMap, contextText, back, exit, newGame, menuOnBack;
    int32_t twoTap;
};

TEST(NavDeclarations, ANewSwitcherOfEachKindAnswersWhatItsKindSays) {
    NavGame game;
    const NavAnswers rows[] = {
        {"CHOSwitcher", true, false, false, false, false, false, true, 0},
        {"CMinigameSwitcher", true, false, false, false, false, false, true, 0},
        {"CLocationSwitcher", false, true, true, false, false, false, true, 1},
        {"CBackSwitcher", false, true, true, true, false, false, true, 1},
        {"CSkipIntroSwitcher", false, true, false, false, false, false, true, 0},
        {"CExitGameSwitcher", false, true, false, false, true, false, true, 0},
        {"CForceNewGameSwitcher", false, true, false, false, false, true, true, 0},
        {"CExtrasSwitcher", false, true, false, false, false, false, false, 0},
    };
    for (const NavAnswers& r : rows) {
        SCOPED_TRACE(r.className);
        std::shared_ptr<zk::CHierarchySwitcher> switcher = NavFresh(r.className);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(switcher->GetCursorName(), "Default") << "made by the factory, not created anew";
        EXPECT_EQ(switcher->IsCloseUpSwitcher(), r.closeUp);
        EXPECT_EQ(switcher->IsOnDiaryMap(), r.onDiaryMap);
        EXPECT_EQ(switcher->ShowsCursorContextText(), r.contextText);
        EXPECT_EQ(switcher->IsBackSwitcher(), r.back);
        EXPECT_EQ(switcher->IsExitGame(), r.exit);
        EXPECT_EQ(switcher->IsForceNewGame(), r.newGame);
        EXPECT_EQ(switcher->GetShowInGameMenuOnBack(), r.menuOnBack);
        EXPECT_EQ(switcher->GetTwoTapOnTouch(), r.twoTap);
        EXPECT_FALSE(switcher->HasBackCursor());
        EXPECT_TRUE(switcher->AreConditionsMet());
        EXPECT_TRUE(switcher->CanBeUsed()) << "nothing in hand";
    }
    auto back = zk::rtti_pointer_cast<zk::CBackSwitcher>(NavFresh("CBackSwitcher"));
    EXPECT_TRUE(back->m_CanBackToHO);
    EXPECT_TRUE(back->m_CanBackToMinigame);
    auto skip = zk::rtti_pointer_cast<zk::CSkipIntroSwitcher>(NavFresh("CSkipIntroSwitcher"));
    EXPECT_FALSE(skip->m_BaseTarget.lock());
    EXPECT_FALSE(skip->m_SkipTarget.lock());
    auto ho = zk::rtti_pointer_cast<zk::CHOSwitcher>(NavFresh("CHOSwitcher"));
    EXPECT_FALSE(ho->GetMiniHoZoom());
    EXPECT_FALSE(ho->m_Particle.lock());
    auto minigame = zk::rtti_pointer_cast<zk::CMinigameSwitcher>(NavFresh("CMinigameSwitcher"));
    EXPECT_FALSE(minigame->IsTurnOffGlimmeringAfterVisit());
}

TEST(NavDeclarations, TheAnswersFollowTheirFields) {
    NavGame game;
    auto ho = zk::rtti_pointer_cast<zk::CHOSwitcher>(NavFresh("CHOSwitcher"));
    ho->FindProperty("Show tooltip", "")->SetBool(true);
    EXPECT_TRUE(ho->ShowsCursorContextText());
    // The close-up answer is the kind's, whatever the cursor.
    ho->FindProperty("Cursor", "")->SetString("Hand");
    ho->FindProperty("Cursor Context Text", "")->SetString("A drawer");
    EXPECT_TRUE(ho->IsCloseUpSwitcher());

    auto location = NavFresh("CLocationSwitcher");
    location->FindProperty("Is On Diary Map", "")->SetBool(false);
    EXPECT_FALSE(location->IsOnDiaryMap());
    location->FindProperty("Cursor", "")->SetString("Nav Back");
    EXPECT_TRUE(location->HasBackCursor());
    auto back = NavFresh("CBackSwitcher");
    back->FindProperty("Cursor", "")->SetString("Nav Back");
    EXPECT_TRUE(back->HasBackCursor()) << "the location switcher's answer";
    auto plain = NavFresh("CHierarchySwitcher");
    plain->FindProperty("Cursor", "")->SetString("Nav Back");
    EXPECT_FALSE(plain->HasBackCursor());

    auto extras = NavFresh("CExtrasSwitcher");
    extras->FindProperty("Show InGameMenu On Back", "")->SetBool(true);
    EXPECT_TRUE(extras->GetShowInGameMenuOnBack());
}

}  // namespace
}  // namespace navtest
