// The six classes through the registry: made by name, every field written
// and read back unchanged; the gamepad-event dialog's grouped fields stored
// under "<group>.<name>" (its two "Title" and two "Message" fields keep
// their own values through a written map), shown to the editor as texts,
// without descriptions; the start screen's five events in "Events".

#include "Core/Source/GameObjects/UserPresentation/PadActionDialog.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace userclassestest {
namespace {

using namespace zk;

const char* const kUserClasses[] = {"CXliveEngagementScreen",     "CXlivePadActionDialog",
                                    "CXlivePlayerPresentation",   "CXliveChangeUserAction",
                                    "CXliveShowHelpAction",       "CXliveIsGuestUserCondition"};

TEST(UserClasses, EachIsMadeByNameAndItsFieldsComeBackFromBothStoredForms) {
    for (const char* name : kUserClasses) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(CRTTISystem::FindType(name, false));
        actiontest::ExpectClassRoundTrip(name);
    }
}

TEST(UserClasses, TheDialogsGroupedTextsAreStoredUnderTheirGroupsAndKeepTheirValues) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType("CXlivePadActionDialog", false);
    ASSERT_TRUE(type);
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Gamepad Disconnected Template.Title", "lost title"},
        {"Gamepad Disconnected Template.Message", "lost message"},
        {"User Changed Template.Title", "changed title"},
        {"User Changed Template.Message", "changed message"},
        {"Button Templates.Play As", "play as"},
        {"Button Templates.Continue", "continue"},
    };
    for (const auto& [field, text] : texts) {
        SCOPED_TRACE(field);
        FieldPtr found = type->FindField(field);
        ASSERT_TRUE(found);
        EXPECT_NE(found->GetFlags() & kFieldDisplayedText, 0u);
        EXPECT_TRUE(found->GetDescription().empty());
    }
    for (const char* reference : {"Title Label", "Message Label", "Play As Button", "Continue Button"}) {
        FieldPtr found = type->FindField(reference);
        ASSERT_TRUE(found) << reference;
        EXPECT_TRUE(found->GetGroup().empty());
    }

    actiontest::ActionWorld world;
    auto dialog = world.Add("CXlivePadActionDialog", "Notice");
    ASSERT_TRUE(dialog);
    for (const auto& [field, text] : texts) ASSERT_TRUE(world.Set(dialog, field, text)) << field;
    ASSERT_TRUE(world.SaveAndLoad("notice.morlmap"));
    auto loaded = world.FindAs<CXlivePadActionDialog>("Notice");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_DisconnectedTitle, "lost title");
    EXPECT_EQ(loaded->m_DisconnectedMessage, "lost message");
    EXPECT_EQ(loaded->m_UserChangedTitle, "changed title");
    EXPECT_EQ(loaded->m_UserChangedMessage, "changed message");
    EXPECT_EQ(loaded->m_PlayAsText, "play as");
    EXPECT_EQ(loaded->m_ContinueText, "continue");
}

TEST(UserClasses, TheStartScreenListsItsFiveEventsAndThePresentationItsTwoReferences) {
    const ClassTypeInfoPtr screen = CRTTISystem::FindType("CXliveEngagementScreen", false);
    ASSERT_TRUE(screen);
    for (const char* event : {"OnShowPlay", "OnHidePlay", "OnShowLoading", "OnHideLoading", "OnEngaged"}) {
        FieldPtr found = screen->FindField(std::string("Events.") + event);
        ASSERT_TRUE(found) << event;
        EXPECT_EQ(found->GetCategory(), "Events");
    }
    const ClassTypeInfoPtr presentation = CRTTISystem::FindType("CXlivePlayerPresentation", false);
    ASSERT_TRUE(presentation);
    EXPECT_TRUE(presentation->FindField("Name Label"));
    EXPECT_TRUE(presentation->FindField("Picture Panel"));
}

}  // namespace
}  // namespace userclassestest
