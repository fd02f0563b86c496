// Labels on map files written by the engine's writer and loaded back: a
// chain of labels where the first clamps its dictionary text and the next
// shows the rest, and gets its own caption back when the first stops
// clamping; the labels that never pass text on; and the deprecated fields
// of old map files.

#include "Core/Source/Widgets/ContextLabel.h"
#include "Core/Source/Widgets/DebugLabel.h"
#include "Core/Source/Widgets/Label.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/Core/Widgets/LabelClasses/LabelWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace labelclasses {
namespace {

using zk::TestSupport::LogCapture;

// A label nine and a half characters of the mono font wide, top aligned.
void Shape(CBaseLabel& label, float advance, float lines) {
    SetField(label, "Width", std::to_string(advance * 9.5f));
    SetField(label, "Vertical Align", "1");
    SetField(label, "Height", std::to_string(lines * label.GetLineHeight()));
}

TEST(LCChain, TheNextLabelShowsTheClampedRestUntilTheFirstStopsClamping) {
    LabelWorld world;
    const float advance = world.MonoAdvance();
    ASSERT_GT(advance, 0.0f);
    {
        // Made in a hierarchy of its own, gone before the file loads, so the
        // reference can only find the loaded label.
        std::shared_ptr<CHierarchy> source = LabelWorld::NewMap("Source");
        auto first = world.Add<CLabel>("First", source);
        auto second = world.Add<CLabel>("Second", source);
        ASSERT_TRUE(first && second);
        first->SetCaption(kLongKey);
        second->SetCaption(kGreetingKey);
        Shape(*first, advance, 1.5f);
        SetField(*first, "Clamp text", "1");
        SetField(*second, "Width", "400");
        SetField(*first, "Next label", MORL_GUID::ToString(*second->GetGuid()));
        // Before the chain is saved: three lines of nine characters.
        SetField(*first, "Clamp text", "0");
        EXPECT_EQ(LineTexts(*first), (std::vector<std::string>{"aaaa bbbb", "cccc dddd", "eeee ffff"}));
        SetField(*first, "Clamp text", "1");
        world.Save(source, "chain.morlmap");
        first.reset();
        second.reset();
        source->Finalize();
    }
    std::shared_ptr<CHierarchy> loaded = world.Load("chain.morlmap");
    auto first = LabelWorld::Find<CLabel>(loaded, "First");
    auto second = LabelWorld::Find<CLabel>(loaded, "Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetNextLabel(), std::static_pointer_cast<CBaseLabel>(second));
    LabelWorld::Frames(loaded, 2);
    EXPECT_EQ(LineTexts(*first), (std::vector<std::string>{"aaaa bbbb"}));
    EXPECT_EQ(second->GetOverrideText(), "cccc dddd eeee ffff");
    EXPECT_EQ(LineTexts(*second), (std::vector<std::string>{"cccc dddd eeee ffff"}));

    // The first stops clamping: the next label's moved text empties on the
    // next layout and it shows its own caption again.
    SetField(*first, "Clamp text", "0");
    LabelWorld::Frames(loaded, 2);
    EXPECT_EQ(LineTexts(*first).size(), 3u);
    EXPECT_EQ(second->GetOverrideText(), "");
    EXPECT_EQ(LineTexts(*second), (std::vector<std::string>{"Hello"}));
}

TEST(LCChain, ANextLabelThatIsGoneOrNoPlainLabelTakesNothing) {
    LabelWorld world;
    auto label = world.Add<CLabel>("Label");
    auto context = world.Add<CContextLabel>("Context");
    ASSERT_TRUE(label && context);
    EXPECT_FALSE(label->GetNextLabel()) << "null reference";
    SetField(*label, "Next label", MORL_GUID::ToString(*context->GetGuid()));
    EXPECT_FALSE(label->GetNextLabel()) << "not a CLabel";
    auto gone = world.Add<CLabel>("Gone");
    SetField(*label, "Next label", MORL_GUID::ToString(*gone->GetGuid()));
    EXPECT_EQ(label->GetNextLabel(), std::static_pointer_cast<CBaseLabel>(gone));
    world.map->DestroyObject(gone->GetObjectSelf());
    gone.reset();
    EXPECT_FALSE(label->GetNextLabel()) << "deleted";
}

TEST(LCChain, ContextAndDebugLabelsNeverPassTextOn) {
    LabelWorld world;
    const float advance = world.MonoAdvance();
    auto receiver = world.Add<CLabel>("Receiver");
    ASSERT_TRUE(receiver);
    receiver->SetCaption(kGreetingKey);
    SetField(*receiver, "Width", "400");
    const std::vector<std::shared_ptr<CBaseLabel>> senders = {world.Add<CContextLabel>("Context"),
                                                              world.Add<CDebugLabel>("Debug")};
    for (const std::shared_ptr<CBaseLabel>& sender : senders) {
        ASSERT_TRUE(sender);
        SCOPED_TRACE(sender->GetClassName());
        sender->SetCaption(kLongKey);
        Shape(*sender, advance, 1.5f);
        SetField(*sender, "Clamp text", "1");
        EXPECT_FALSE(sender->GetNextLabel());
        EXPECT_EQ(LineTexts(*sender), (std::vector<std::string>{"aaaa bbbb"}));
    }
    LabelWorld::Frames(world.map, 2);
    EXPECT_EQ(receiver->GetOverrideText(), "");
    EXPECT_EQ(LineTexts(*receiver), (std::vector<std::string>{"Hello"}));
}

TEST(LCChain, DeprecatedFieldsOfAnOldMapFileWarnAndAreDropped) {
    LabelWorld world;
    {
        auto old = world.Add<CLabel>("Old");
        ASSERT_TRUE(old);
        old->SetCaption(kGreetingKey);
    }
    std::string text = world.Save(world.map, "old.morlmap");
    // The caption's line, copied under the two names old files used.
    const size_t at = text.find("NAME=\"Caption\"");
    ASSERT_NE(at, std::string::npos);
    const size_t begin = text.rfind('\n', at) + 1;
    const size_t end = text.find('\n', at) + 1;
    const std::string line = text.substr(begin, end - begin);
    std::string background = line, adjust = line;
    background.replace(background.find("NAME=\"Caption\""), 14, "NAME=\"Background\"");
    adjust.replace(adjust.find("NAME=\"Caption\""), 14, "NAME=\"Adjust Width\"");
    text.insert(end, background + adjust);
    world.Write("old.morlmap", text);

    LogCapture log;
    std::shared_ptr<CHierarchy> loaded = world.Load("old.morlmap");
    auto old = LabelWorld::Find<CLabel>(loaded, "Old");
    ASSERT_TRUE(old);
    const std::string path = old->GetPath();
    EXPECT_TRUE(log.Has('w', "Background in Label is deprecated! Use LabelWithBackground instead! Object " + path));
    EXPECT_TRUE(log.Has('w', "Adjust Width in Label is deprecated! Object " + path));
    // The values are dropped: the label shows its own caption.
    EXPECT_EQ(old->GetCaption(), kGreetingKey);
    EXPECT_EQ(LineTexts(*old), (std::vector<std::string>{"Hello"}));
}

}  // namespace
}  // namespace labelclasses
