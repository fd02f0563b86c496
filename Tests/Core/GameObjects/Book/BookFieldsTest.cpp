// The field tables of the book's classes as the editor and the files see
// them: names in order, categories, the flags that make a field reported,
// a file name, a named value or an action list, descriptions and file
// filters; and the values a new object starts with.

#include "Core/Source/GameObjects/Book/Book.h"
#include "Core/Source/GameObjects/Book/BookHintHook.h"
#include "Core/Source/GameObjects/Book/BookPage.h"
#include "Core/Source/GameObjects/Book/BookPageSwitcher.h"
#include "Core/Source/GameObjects/Book/BookPassiveElement.h"
#include "Core/Source/GameObjects/Book/IsBookPageVisibleCondition.h"
#include "Core/Source/GameObjects/Book/ShowBookPageAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace booktest {
namespace {

struct FieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // of kFieldFlag1, kFieldResourceName, kFieldNamedValues, kFieldDropDown
    const char* description;
    const char* filter;
};

constexpr uint32_t kCheckedFlags =
    zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldNamedValues | zk::kFieldDropDown;
const char kSounds[] = "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)";
const char kImages[] =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";
const char kPagesRules[] =
    "The number of pages must be even. Page with index 0 must be front cover or empty. First page inside the book "
    "must have index 1. Page with last index must be back cover or empty. Every page visible on the left side of the "
    "book must have odd index and every page on the right side must have even index.";

void ExpectOwnFields(const zk::ClassTypeInfoPtr& type, const std::vector<FieldRow>& rows) {
    ASSERT_TRUE(type);
    SCOPED_TRACE(type->GetName());
    const std::vector<zk::FieldPtr>& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const FieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), row.category);
        EXPECT_EQ(own[i]->GetFlags() & kCheckedFlags, row.flags);
        EXPECT_EQ(own[i]->GetDescription(), row.description);
        EXPECT_EQ(own[i]->GetFileFilter(), row.filter);
    }
}

TEST(BookFields, TheBookRegistersItsTwelveFieldsInOrder) {
    const char* pages = "Book pages settings";
    const char* positions = "Custom book positions";
    ExpectOwnFields(zk::CBook::GetStaticTypeInfo(),
                    {{"Pages", pages, 0, kPagesRules, ""},
                     {"Page switchers", "", 0, "", ""},
                     {"Page flip time", pages, 0, "", ""},
                     {"Current page number", pages, 0, "", ""},
                     {"Allow closing on front cover", pages, 0,
                      "If this option is disabled then the book cannot be closed on front cover (but it can be opened if it "
                      "is closed at start at front cover)",
                      ""},
                     {"Allow closing on back cover", pages, 0,
                      "If this option is disabled then the book cannot be closed on back cover (but it can be opened if it "
                      "is closed at start at back cover)",
                      ""},
                     {"Use custom positions", positions, 0, "", ""},
                     {"On front cover", positions, 0, "Red cross position", ""},
                     {"On normal page", positions, 0, "Green cross position", ""},
                     {"On back cover", positions, 0, "Blue cross position", ""},
                     {"Page flip sound", "", zk::kFieldResourceName, "", kSounds},
                     {"Hint Hook", "", zk::kFieldFlag1, "", ""}});
}

TEST(BookFields, ThePageSwitcherHookConditionAndActionRegisterTheirFields) {
    ExpectOwnFields(zk::CBookPage::GetStaticTypeInfo(),
                    {{"Requied", "", 0, "If page is requied then hint will indicate that you must show it", ""},
                     {"Cursor", "", zk::kFieldNamedValues, "", ""},
                     {"Custom Cursor", "", zk::kFieldResourceName, "", kImages},
                     {"Visited", "", zk::kFieldFlag1, "", ""},
                     {"Active", "", zk::kFieldFlag1, "", ""},
                     {"Events.OnShow", "Events", zk::kFieldDropDown, "", ""},
                     {"Events.OnHide", "Events", zk::kFieldDropDown, "", ""}});
    ExpectOwnFields(zk::CBookPageSwitcher::GetStaticTypeInfo(),
                    {{"Switcher type", "", zk::kFieldNamedValues, "", ""},
                     {"Cursor", "", zk::kFieldNamedValues, "", ""},
                     {"Custom Cursor", "", zk::kFieldResourceName, "", kImages}});
    ExpectOwnFields(zk::CBookPassiveElement::GetStaticTypeInfo(), {});
    ExpectOwnFields(zk::CBookHintHook::GetStaticTypeInfo(), {{"Book", "", zk::kFieldFlag1, "", ""}});
    for (const zk::ClassTypeInfoPtr& type :
         {zk::CShowBookPageAction::GetStaticTypeInfo(), zk::CIsBookPageVisibleCondition::GetStaticTypeInfo()})
        ExpectOwnFields(type, {{"Book", "", 0, "", ""}, {"Book Page", "", 0, "", ""}});
    for (const zk::ClassTypeInfoPtr& type :
         {zk::CBookPage::GetStaticTypeInfo(), zk::CBookPageSwitcher::GetStaticTypeInfo()}) {
        SCOPED_TRACE(type->GetName());
        EXPECT_FALSE(type->GetOwnFields()[1]->GetDropDownProvider()) << "the cursor has no drop-down provider";
    }
    EXPECT_TRUE(zk::CBookPage::GetStaticTypeInfo()->FindOwnField("Events.OnShow")->GetDropDownProvider())
        << "the editor offers the action classes";
}

TEST(BookFields, NewObjectsStartWithTheirDefaults) {
    zk::CBook book;
    EXPECT_TRUE(book.m_Pages.empty() && book.m_PageSwitchers.empty());
    EXPECT_FLOAT_EQ(book.m_PageFlipTime, 1.0f);
    EXPECT_EQ(book.m_CurrentPageNumber, 0);
    EXPECT_TRUE(book.m_AllowClosingOnFrontCover && book.m_AllowClosingOnBackCover);
    EXPECT_FALSE(book.m_UseCustomPositions);
    EXPECT_EQ(book.m_OnFrontCover, (zk::vec2{}));
    EXPECT_EQ(book.m_OnNormalPage, (zk::vec2{}));
    EXPECT_EQ(book.m_OnBackCover, (zk::vec2{}));
    EXPECT_EQ(book.m_PageFlipSound, "");
    EXPECT_FALSE(book.IsSliding());

    zk::CBookPage page;
    EXPECT_FALSE(page.m_Required || page.m_Visited || page.m_Active);
    EXPECT_EQ(page.m_Cursor, "Default");
    EXPECT_EQ(page.m_CustomCursor, "");
    EXPECT_EQ(page.GetPageIndex(), -1) << "not connected to a book";
    EXPECT_FLOAT_EQ(page.GetFlipTime(), 0.0f);
    EXPECT_FALSE(page.IsFlipping() || page.IsDragging());

    zk::CBookPageSwitcher switcher;
    EXPECT_EQ(switcher.m_SwitcherType, 0);
    EXPECT_EQ(switcher.m_Cursor, "Default");
    EXPECT_EQ(switcher.m_CustomCursor, "");
}

}  // namespace
}  // namespace booktest
