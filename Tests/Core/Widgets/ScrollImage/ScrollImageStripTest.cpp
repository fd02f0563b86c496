// The scroll image's declaration, its drawables read back from the null
// renderer (pages, dots, the layout of the one or two pages a position
// covers) and its loading from a map file and its binary twin.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/Widgets/ScrollImage/ScrollImageWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scrollimagetest {
namespace {

using namespace zk;

// Moves the strip by hand: a drag from the widget's centre by dx.
void DragBy(CScrollImage& strip, float dx) {
    SDragGestureEventInfo drag;
    drag.StartPosition = drag.Position = vec2{250.0f, 150.0f};
    strip.DragStart(&drag);
    drag.Position = vec2{250.0f + dx, 150.0f};
    drag.Delta = vec2{dx, 0.0f};
    strip.DragUpdate(&drag);
}

// Back to where the drag began, then cancelled: the strip rests there.
void DragBack(CScrollImage& strip) {
    SDragGestureEventInfo drag;
    drag.Position = vec2{250.0f, 150.0f};
    drag.Delta = vec2{1.0f, 0.0f};
    strip.DragUpdate(&drag);
    strip.DragCancel(&drag);
}

struct FieldCase {
    const char* name;
    int32_t editorKind;
    uint32_t flags;  // must be set
    const char* defaultText;
};

TEST(SIDeclaration, FieldsComeInOrderWithKindsFlagsAndDefaults) {
    ClassTypeInfoPtr type = CScrollImage::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), CWidget::GetStaticTypeInfo());
    const FieldCase cases[] = {
        {"Auto Scroll", kEditorBool, 0x1000, "false"},
        {"Auto Scroll Time", kEditorFloat, 0, "2.00"},
        {"Auto Scroll Animation Time", kEditorFloat, 0, "0.50"},
        {"Dots Position In Percent", kEditorVec2, 0, nullptr},
        {"Used Dot Filename", kEditorResourceName, kFieldResourceName, ""},
        {"Unused Dot Filename", kEditorResourceName, kFieldResourceName, ""},
        {"Images", kEditorResourceName | kEditorList, kFieldResourceName | 0x20000, nullptr},
    };
    const auto& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(cases));
    const std::string imageFilter =
        "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds "
        "*.jpg *.jpeg *.png)";
    for (size_t i = 0; i < own.size(); ++i) {
        const FieldCase& c = cases[i];
        const FieldPtr& field = own[i];
        EXPECT_EQ(field->GetName(), c.name);
        EXPECT_EQ(field->GetFullName(), c.name) << "no prefix";
        EXPECT_EQ(field->GetGroup(), "") << c.name;
        EXPECT_EQ(field->GetCategory(), "") << c.name;
        EXPECT_EQ(field->GetDescription(), "") << c.name;
        EXPECT_EQ(field->GetEditorKind(), c.editorKind) << c.name;
        EXPECT_EQ(field->GetFlags() & c.flags, c.flags) << c.name;
        const bool isFile = (c.flags & kFieldResourceName) != 0;
        EXPECT_EQ(field->GetFileFilter(), isFile ? imageFilter : "") << c.name;
    }
    EXPECT_EQ(own[0]->GetMask(), CScrollImage::kAutoScrollBit);
    // The registry's default check agrees with the constructor, silently.
    alignas(16) static unsigned char scratch[CRTTISystem::kScratchSize];
    TestSupport::LogCapture log;
    EXPECT_TRUE(type->CheckDefaults(scratch, sizeof(scratch)));
    EXPECT_TRUE(log.Empty());
}

TEST_F(SIWorld, AFreshStripHoldsTheDefaults) {
    auto strip = MakeStrip(0, false);
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->IsAutoScroll());
    EXPECT_EQ(strip->GetBoolFields() & CScrollImage::kAutoScrollBit, 0u);
    const struct {
        const char* name;
        std::string text;
    } values[] = {{"Auto Scroll Time", "2"},
                  {"Auto Scroll Animation Time", "0.5"},
                  {"Used Dot Filename", ""},
                  {"Unused Dot Filename", ""}};
    for (const auto& v : values) {
        std::shared_ptr<IProperty> property = strip->FindProperty(v.name, "");
        ASSERT_TRUE(property) << v.name;
        if (v.text.empty()) {
            EXPECT_EQ(property->GetString(), "") << v.name;
        } else {
            EXPECT_FLOAT_EQ(property->GetFloat(), std::stof(v.text)) << v.name;
        }
    }
    EXPECT_EQ(strip->FindProperty("Dots Position In Percent", "")->GetVec2(), (vec2{50.0f, 85.0f}));
    EXPECT_EQ(strip->FindProperty("Images", "")->GetCount(), 0u);
    EXPECT_EQ(strip->GetScrollPosition(), 0.0f);
    EXPECT_EQ(strip->GetAutoTurnCountdown(), 2.0f);
    EXPECT_TRUE(strip->GetPageImages().empty());
    EXPECT_TRUE(strip->GetDotImages().empty());
    // The bit is the reflected field's, and the setter reports the change.
    strip->SetAutoScroll(true);
    EXPECT_TRUE(strip->IsAutoScroll());
    EXPECT_TRUE(strip->FindProperty("Auto Scroll", "")->GetBool());
    EXPECT_NE(strip->GetBoolFields() & CScrollImage::kAutoScrollBit, 0u);
}

TEST_F(SIWorld, ThePagesAndDotsFollowTheFields) {
    auto strip = MakeStrip(3);
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->GetPageImages().size(), 3u);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Page(*strip, k).texture, kPageNames[k]);
    // Dots: natural size, blended, centred on (50 %, 85 %) of 300 x 200.
    ASSERT_EQ(strip->GetDotImages().size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        IGfxImage2D& dot = *strip->GetDotImages()[k];
        EXPECT_EQ(dot.GetWidth(), kDotWidth);
        EXPECT_EQ(dot.GetHeight(), kDotHeight);
        EXPECT_EQ(dot.GetAlphaMode(), 1);
        EXPECT_TRUE(dot.IsVisible());
        EXPECT_EQ(dot.GetTransform()->m[12], 138.0f + 8.0f * float(k)) << k;
        EXPECT_EQ(dot.GetTransform()->m[13], 170.0f) << k;
    }
    EXPECT_EQ(UsedDot(*strip), 0);

    // The dot row moves with its field (x rounds half up: 12.5 % of 300 is 37.5).
    strip->FindProperty("Dots Position In Percent", "")->SetVec2(vec2{12.5f, 10.0f});
    ASSERT_EQ(strip->GetDotImages().size(), 3u);
    EXPECT_EQ(strip->GetDotImages()[0]->GetTransform()->m[12], 26.0f);
    EXPECT_EQ(strip->GetDotImages()[0]->GetTransform()->m[13], 20.0f);

    // Without either dot file there are no dots; pages stay.
    EditField(*strip, "Used Dot Filename", "");
    EXPECT_TRUE(strip->GetDotImages().empty());
    EXPECT_EQ(strip->GetPageImages().size(), 3u);
    EditField(*strip, "Used Dot Filename", kUsedDot);
    EXPECT_EQ(strip->GetDotImages().size(), 3u);

    // Fewer images: surplus pages and dots go.
    SetImages(*strip, {kPageNames[2], kPageNames[0]});
    ASSERT_EQ(strip->GetPageImages().size(), 2u);
    EXPECT_EQ(Page(*strip, 0).texture, kPageNames[2]);
    EXPECT_EQ(Page(*strip, 1).texture, kPageNames[0]);
    EXPECT_EQ(strip->GetDotImages().size(), 2u);
    EXPECT_EQ(strip->GetGfx().size(), 4u);
}

struct LayoutCase {
    float dx;  // drag from the centre, local units
    float position;
    size_t a;
    float aWidth, aLeftUV;
    int b;  // -1: not shown
    float bWidth, bOffset, bRightUV;
};

TEST_F(SIWorld, APositionShowsOneOrTwoPagesOverlappingByOneUnit) {
    auto strip = MakeStrip(3);
    ASSERT_TRUE(strip);
    const LayoutCase cases[] = {
        {0.0f, 0.0f, 0, 300.0f, 0.0f, -1, 0, 0, 0},
        // p = 0.3: page 0's right part (c = 210), page 1's left part.
        {-90.0f, 0.3f, 0, 210.0f, 0.3f, 1, 91.0f, 209.0f, 91.0f / 300.0f},
        // p = -0.25 wraps to 2.75: the last page, then the first.
        {75.0f, -0.25f, 2, 75.0f, 0.75f, 0, 226.0f, 74.0f, 226.0f / 300.0f},
        {-750.0f, 2.5f, 2, 150.0f, 0.5f, 0, 151.0f, 149.0f, 151.0f / 300.0f},
        {-300.0f, 1.0f, 1, 300.0f, 0.0f, -1, 0, 0, 0},
        {600.0f, -2.0f, 1, 300.0f, 0.0f, -1, 0, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        DragBy(*strip, c.dx);
        EXPECT_NEAR(strip->GetScrollPosition(), c.position, 1e-6f) << c.dx;
        const std::vector<size_t> expected = c.b < 0 ? std::vector<size_t>{c.a}
                                                     : (size_t(c.b) < c.a ? std::vector<size_t>{size_t(c.b), c.a}
                                                                          : std::vector<size_t>{c.a, size_t(c.b)});
        EXPECT_EQ(ShownPages(*strip), expected) << c.dx;
        const SPageState a = Page(*strip, c.a);
        EXPECT_EQ(a.width, c.aWidth) << c.dx;
        EXPECT_EQ(a.height, 200.0f) << c.dx;
        EXPECT_EQ(a.offsetX, 0.0f) << c.dx;
        EXPECT_NEAR(a.uv[0], c.aLeftUV, 1e-6f) << c.dx;
        EXPECT_EQ(a.uv[2], 1.0f) << c.dx;
        if (c.b >= 0) {
            const SPageState b = Page(*strip, size_t(c.b));
            EXPECT_EQ(b.width, c.bWidth) << c.dx;
            EXPECT_EQ(b.offsetX, c.bOffset) << c.dx;
            EXPECT_EQ(b.uv[0], 0.0f) << c.dx;
            EXPECT_NEAR(b.uv[2], c.bRightUV, 1e-6f) << c.dx;
        }
        DragBack(*strip);
    }
}

TEST_F(SIWorld, ASinglePageIsNeverShownOnBothSidesOfTheSeam) {
    auto strip = MakeStrip(1);
    ASSERT_TRUE(strip);
    DragBy(*strip, -90.0f);
    EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0}));
    EXPECT_EQ(Page(*strip, 0).width, 210.0f);
    EXPECT_EQ(Page(*strip, 0).offsetX, 0.0f);
}

TEST_F(SIWorld, ShowingTheStripAgainShowsOnlyTheNearestPageAndItsNeighbour) {
    auto strip = MakeStrip(3);
    ASSERT_TRUE(strip);
    DragBy(*strip, -90.0f);  // p = 0.3
    strip->SetVisible(false);
    EXPECT_TRUE(ShownPages(*strip).empty());
    for (const auto& dot : strip->GetDotImages()) EXPECT_FALSE(dot->IsVisible());
    strip->SetVisible(true);
    EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0, 1}));
    for (const auto& dot : strip->GetDotImages()) EXPECT_TRUE(dot->IsVisible());
    DragBack(*strip);
    DragBy(*strip, 90.0f);  // p = -0.3: the nearest page 0 and the last one
    strip->SetVisible(false);
    strip->SetVisible(true);
    EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0, 2}));
}

TEST_F(SIWorld, AStripWrittenToAMapFileLoadsByFullFieldNames) {
    const std::string path = folder.Path("maps/strip.morlmap");
    const std::string twin = folder.Path("maps/strip.morlbin");
    folder.MakeFolder("maps");
    {
        auto strip = MakeStrip(3);
        ASSERT_TRUE(strip);
        strip->SetAutoScroll(true);
        EditField(*strip, "Auto Scroll Time", "3");
        EditField(*strip, "Auto Scroll Animation Time", "0.25");
        strip->FindProperty("Dots Position In Percent", "")->SetVec2(vec2{40.0f, 90.0f});
        ASSERT_TRUE(map->Save(path, ""));
        ASSERT_TRUE(map->SaveToStream(twin));
        map->Finalize();
        map.reset();
    }
    const std::string text = folder.Read("maps/strip.morlmap");
    for (const char* name : {"Auto Scroll Time", "Auto Scroll Animation Time", "Dots Position In Percent",
                             "Used Dot Filename", "Unused Dot Filename", "Images"})
        EXPECT_NE(text.find(name), std::string::npos) << name;

    for (bool binary : {false, true}) {
        map = CMorl::Instance()->CreateHierarchy(false, false);
        ASSERT_TRUE(binary ? map->LoadFromStream(twin, true) : map->Load(path, true)) << binary;
        map->LoadResources();
        HierarchyObjectPtr found = map->GetRoot()->FindChild("Strip");
        CHierarchyObject* object = CHierarchyObject::From(found);
        auto strip = object ? rtti_pointer_cast<CScrollImage>(object->GetSelf()) : nullptr;
        ASSERT_TRUE(strip) << binary;
        EXPECT_TRUE(strip->IsAutoScroll());
        EXPECT_FLOAT_EQ(strip->FindProperty("Auto Scroll Time", "")->GetFloat(), 3.0f);
        EXPECT_FLOAT_EQ(strip->FindProperty("Auto Scroll Animation Time", "")->GetFloat(), 0.25f);
        EXPECT_EQ(strip->FindProperty("Dots Position In Percent", "")->GetVec2(), (vec2{40.0f, 90.0f}));
        EXPECT_EQ(strip->FindProperty("Used Dot Filename", "")->GetString(), kUsedDot);
        EXPECT_EQ(strip->FindProperty("Unused Dot Filename", "")->GetString(), kUnusedDot);
        // Loading builds the strip: the countdown starts at the loaded time.
        EXPECT_EQ(strip->GetAutoTurnCountdown(), 3.0f);
        ASSERT_EQ(strip->GetPageImages().size(), 3u);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(Page(*strip, k).texture, kPageNames[k]);
        EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0}));
        ASSERT_EQ(strip->GetDotImages().size(), 3u);
        // The dots learn their size once the textures are loaded.
        EXPECT_EQ(strip->GetDotImages()[1]->GetWidth(), kDotWidth);
        EXPECT_EQ(strip->GetDotImages()[1]->GetTransform()->m[12], 116.0f);
        EXPECT_EQ(strip->GetDotImages()[1]->GetTransform()->m[13], 180.0f);
        EXPECT_EQ(UsedDot(*strip), 0);
        map->Finalize();
        map.reset();
    }
}

}  // namespace
}  // namespace scrollimagetest
