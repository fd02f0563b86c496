// What the drag, localized and delayed-resource widgets and the rotation
// synchroniser declare to the reflection system: their bases, their own
// fields with groups, flags and descriptions, and no functions or triggers
// of their own.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/DelayedResourceWidget.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/LocalizedWidget.h"
#include "Core/Source/Widgets/RotationSynchronizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace smallwidgettest {
namespace {

using namespace zk;

struct SOwnField {
    const char* fullName;
    uint32_t flags;  // bits that must be set
    const char* description;
};

struct SClassCase {
    ClassTypeInfoPtr type;
    std::vector<SOwnField> fields;
};

TEST(SWDeclaration, OwnFieldsWithoutGroupAndNoFunctionsOrTriggers) {
    const SClassCase cases[] = {
        {CDragWidget::GetStaticTypeInfo(),
         {{"Events.OnLightUp", kFieldDropDown | kFieldNotStored, ""},
          {"Events.OnTurnOff", kFieldDropDown | kFieldNotStored, ""}}},
        {CLocalizedWidget::GetStaticTypeInfo(),
         {{"Visible Localizations", 0, "Localizations for which widget would be visible"}}},
        {CDelayedResourceWidget::GetStaticTypeInfo(), {}},
        {CRotationSynchronizer::GetStaticTypeInfo(),
         {{"Source", 0, ""}, {"Synchronize Rotation", kFieldCommandButton | kFieldNotStored, ""}}},
    };
    for (const SClassCase& c : cases) {
        ASSERT_TRUE(c.type);
        SCOPED_TRACE(c.type->GetName());
        EXPECT_EQ(c.type->GetBaseClass(), CWidget::GetStaticTypeInfo());
        EXPECT_EQ(c.type->GetClassFlags(), 0u);
        const std::vector<FieldPtr>& own = c.type->GetOwnFields();
        ASSERT_EQ(own.size(), c.fields.size());
        for (size_t i = 0; i < own.size(); ++i) {
            EXPECT_EQ(own[i]->GetFullName(), c.fields[i].fullName);
            EXPECT_EQ(own[i]->GetCategory(), "");
            EXPECT_EQ(own[i]->GetFlags() & c.fields[i].flags, c.fields[i].flags) << c.fields[i].fullName;
            EXPECT_EQ(own[i]->GetDescription(), c.fields[i].description);
            if (std::string(c.fields[i].fullName).rfind("Events.", 0) == 0)
                EXPECT_TRUE(own[i]->GetDropDownProvider()) << "the action-class list";
        }
        EXPECT_TRUE(c.type->GetOwnFunctions().empty());
        EXPECT_TRUE(c.type->GetOwnTriggers().empty());
    }
}

TEST(SWDeclaration, FreshWidgetsStartInTheirQuietState) {
    CDragWidget drag;
    EXPECT_FALSE(drag.IsLit() || drag.IsDragging() || drag.IsPressed() || drag.IsPointerOver());
    CLocalizedWidget localized;
    EXPECT_TRUE(localized.GetVisibleLocalizations().empty());
    EXPECT_FALSE(localized.IsVisibleInLanguage());
    EXPECT_FALSE(localized.IsVisible()) << "an empty list keeps it hidden";
    CDelayedResourceWidget delayed;
    EXPECT_FALSE(delayed.AreResourcesPending());
    EXPECT_TRUE(delayed.IsResourceDelayed()) << "outside an editor hierarchy";
    CRotationSynchronizer sync;
    EXPECT_EQ(sync.GetRotation(), 0.0f);
    sync.Synchronize();
    EXPECT_EQ(sync.GetRotation(), 0.0f) << "no source, no change";
}

}  // namespace
}  // namespace smallwidgettest
