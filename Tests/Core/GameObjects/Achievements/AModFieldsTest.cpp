// The registered declarations of the achievement and of the notification
// position pair: field names in order, categories, flags, defaults of a new
// object, descriptions, file filters and the drop-down lists.

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Achievements/AchievementTestParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace amodtest {
namespace {

// The flags a declaration sets (list and reference fields add marks of their
// own, which are not checked).
constexpr uint32_t kAModCheckedFlags =
    zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText | zk::kFieldNamedValues | zk::kFieldDropDown;

// A new object of the class in a hierarchy of its own.
class AModLooseObject {
public:
    explicit AModLooseObject(const zk::ClassTypeInfoPtr& type)
        : hierarchy(zk::CMorl::Morl()->CreateHierarchy(false, false)) {
        made = zk::CHierarchyObject::From(hierarchy->CreateObject(type, "Made", nullptr));
    }
    ~AModLooseObject() { hierarchy->Finalize(); }
    std::shared_ptr<zk::CHierarchy> hierarchy;
    zk::CHierarchyObject* made = nullptr;
};

void ExpectAModFields(const zk::ClassTypeInfoPtr& type, const std::vector<achparts::SFieldRow>& rows) {
    AModLooseObject object(type);
    ASSERT_TRUE(object.made);
    achparts::ExpectOwnFields(type, rows, kAModCheckedFlags, *object.made);
}

using Entries = achparts::Choices;

TEST(AModFields, TheAchievementDeclaresItsTwentyTwoFieldsInOrder) {
    const uint32_t state = zk::kFieldFlag1;
    ExpectAModFields(
        zk::CAchievement::GetStaticTypeInfo(),
        {
            {"Primary Type", "Identifiers", zk::kFieldNamedValues, "0", ""},
            {"GameCenter ID", "Identifiers", 0, "", ""},
            {"Facebook ID", "Identifiers", 0, "", ""},
            {"GameCircle ID", "Identifiers", 0, "", ""},
            {"Steam ID", "Identifiers", 0, "", ""},
            {"GooglePlay Games ID", "Identifiers", 0, "", ""},
            {"Xbox Live ID", "Identifiers", 0, "", ""},
            {"Title", "Description", zk::kFieldDisplayedText, "", "Title usedin achievement visualisation."},
            {"Description", "Description", zk::kFieldDisplayedText, "",
             "Description used in achievement visualisation."},
            {"Completed Description", "Description", zk::kFieldDisplayedText, "",
             "Description used in achievement visualisation when achievement if finished."},
            {"Icon Name", "Description", zk::kFieldResourceName, "", "Icon used in achievement visualisation."},
            {"Completed Icon Name", "Description", zk::kFieldResourceName, "",
             "Icon used in achievement visualisation when achievement if finished."},
            {"Score", "Description", 0, "0",
             "Used by outside achievement services. Number of points this achievement is worth when finished."},
            {"Hidden", "Description", 0, "0",
             "If set to true achievement will not be displayed in achievements list until it is not finished."},
            {"Present On Next Enter Event", "Description", 0, "0",
             "Is set to true achievement notification will not be displayed when its state is changed but after "
             "entering next location. This allows to correctly display achievements obtained in HO  Scenes and "
             "minigames."},
            {"Unique", "Context", 0, "1",
             "When checked every event source can contrubute only once to achievement progress."},
            {"Visited Objects", "Context", state, "", ""},
            {"Progress", "Description", state, "0", ""},
            {"WasPosted", "", state, "0", "To which social networks was this achievement posted."},
            {"No Presentation", "General", 0, "0",
             "If set to true then notifications connected witch this achievement will not be displayed."},
            {"ObjectStorage", "", state, "", ""},
            {"ProgressStorage", "", state, "", ""},
        });
}

TEST(AModFields, IconsPickImagesAndThePrimaryTypeListsEveryIdentifierKind) {
    zk::ClassTypeInfoPtr type = zk::CAchievement::GetStaticTypeInfo();
    for (const char* icon : {"Icon Name", "Completed Icon Name"}) {
        zk::FieldPtr field = type->FindField(icon);
        ASSERT_TRUE(field) << icon;
        EXPECT_EQ(field->GetFileFilter(), zk::kImageFileFilter) << icon;
    }
    EXPECT_TRUE(type->FindField("Title")->GetFileFilter().empty());
    const Entries kinds = achparts::FieldChoices(type, "Primary Type");
    ASSERT_EQ(kinds.size(), 7u);
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(kinds[i].first, i);
    EXPECT_EQ(kinds[0].second, "Automatic");
    EXPECT_EQ(kinds[4].second, "Service 4");
}

TEST(AModFields, ThePairDeclaresServiceAndPositionWithTheirLists) {
    zk::ClassTypeInfoPtr type = zk::CServiceNotificationPositionPair::GetStaticTypeInfo();
    ExpectAModFields(type, {
                               {"Service", "", zk::kFieldNamedValues, "0", ""},
                               {"Position", "", zk::kFieldNamedValues, "0", ""},
                           });
    EXPECT_EQ(achparts::FieldChoices(type, "Position"), (Entries{{0, "Top Left"},
                                                                 {1, "Top Right"},
                                                                 {4, "Top Middle"},
                                                                 {2, "Bottom Left"},
                                                                 {3, "Bottom Right"},
                                                                 {5, "Bottom Middle"}}));
    const Entries services = achparts::FieldChoices(type, "Service");
    ASSERT_EQ(services.size(), 7u);
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(services[i].first, i);
    EXPECT_EQ(services[6].second, "Service 6");
}

}  // namespace
}  // namespace amodtest
