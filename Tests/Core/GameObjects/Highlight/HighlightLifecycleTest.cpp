// The highlight's life on loaded maps updated frame by frame: delay, fade-in,
// typing word by word into its label, the show time and the close (at once
// outside the current map), with its log lines and event lists; clicks and
// close requests; escapes never shown cut; invoking again during the fade-in
// and after; the fade-out steps; busy and fast-forward; and the legacy text
// fields that become a "HighlightLabel" child; a resize during the start
// delay and after it (on the map file and on its binary twin).

#include "Tests/Core/GameObjects/Highlight/HighlightWorld.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

namespace highlighttest {
namespace {

class HighlightLife : public HighlightWorld {};

TEST_F(HighlightLife, DelaysFadesInTypesStaysAndCloses) {
    Load({.fields = {{"Delay time", "0.5"}, {"Fade time", "0.25"}, {"Show Speed", "10"}, {"Show time", "0.9"}},
          .caption = "Hello"});
    const std::string path = hl->GetPath();
    hl->Invoke();
    EXPECT_EQ(log.Count('m', path + ": Invoke HL"), 1u);
    EXPECT_TRUE(hl->IsActive() && hl->IsDelayPending());
    EXPECT_TRUE(hl->IsVisible());
    EXPECT_FALSE(label->IsVisible()) << "the label waits for the second stage";
    Frame(0.25f);
    EXPECT_TRUE(hl->IsDelayPending());
    EXPECT_EQ(Heard("OnShow"), 0u);
    Frame(0.25f);
    EXPECT_EQ(log.Count('m', path + ": HL Call On Show actions"), 1u);
    EXPECT_EQ(Heard("OnShow"), 1u);
    EXPECT_TRUE(hl->IsFadingIn());
    EXPECT_EQ(hl->GetFullText(), "Hello");
    EXPECT_EQ(label->GetCaption(), "");
    EXPECT_TRUE(label->IsVisible());
    EXPECT_TRUE(label->IsNoInput());
    Frame(0.125f);
    const float target = 200.0f / 255.0f;
    EXPECT_NEAR(hl->GetAlpha(), target / 2.0f, 1e-5f);
    EXPECT_NEAR(hl->GetColor().a, 0.5f, 1e-5f);
    Frame(0.125f);
    EXPECT_FALSE(hl->IsFadingIn());
    EXPECT_FLOAT_EQ(hl->GetAlpha(), target);
    EXPECT_FLOAT_EQ(hl->GetShowTimeLeft(), 0.9f);
    const std::vector<std::string> typed = {"He", "Hell", "Hello", "Hello"};
    for (const std::string& text : typed) {
        Frame(0.2f);
        EXPECT_EQ(label->GetCaption(), text);
    }
    EXPECT_NEAR(hl->GetShowTimeLeft(), 0.7f, 1e-5f) << "the show time runs once the text is complete";
    float remaining = 0.0f;
    EXPECT_TRUE(hl->IsBusy(remaining));
    EXPECT_FLOAT_EQ(remaining, 1000.0f);
    Frames(0.2f, 3);
    EXPECT_TRUE(hl->IsActive());
    EXPECT_EQ(Heard("OnHLFinished"), 0u);
    Frame(0.2f);
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
    EXPECT_EQ(log.Count('m', path + ": HL Call On Finished actions"), 1u);
    EXPECT_FALSE(hl->IsVisible());
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FLOAT_EQ(hl->GetAlpha(), 0.0f);
    EXPECT_FALSE(hl->IsBusy(remaining));
}

TEST_F(HighlightLife, AClickCompletesTheTypingAndTheNextOneCloses) {
    Load({.fields = {{"Fade time", "0"}, {"Show Speed", "2"}}, .caption = "Look there"});
    hl->Invoke();
    EXPECT_FALSE(hl->IsFadingIn()) << "a fade time of 0 ends the fade-in at the second stage";
    Frame(1.0f);
    EXPECT_EQ(label->GetCaption(), "Lo");
    hl->MouseClick(1, vec2{10, 10});
    EXPECT_EQ(label->GetCaption(), "Lo") << "a right click does nothing";
    hl->MouseClick(0, vec2{10, 10});
    EXPECT_EQ(label->GetCaption(), "Look there");
    EXPECT_TRUE(hl->IsActive());
    hl->MouseClick(3, vec2{10, 10});
    EXPECT_FALSE(hl->IsActive()) << "a touch with nothing left to type closes it";
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
}

TEST_F(HighlightLife, WithShowSpeedZeroTheWholeTextComesAtOnceAndACloseRequestEndsIt) {
    Load({.fields = {{"Fade time", "0"}, {"Show Speed", "0"}}, .caption = "All at once"});
    hl->Invoke();
    EXPECT_EQ(label->GetCaption(), "All at once");
    hl->RequestClose();
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
    hl->RequestClose();
    EXPECT_EQ(Heard("OnHLFinished"), 1u) << "an inactive highlight ignores the request";
}

TEST_F(HighlightLife, AnEscapeIsNeverShownCut) {
    Load({.fields = {{"Fade time", "0"}, {"Show Speed", "1"}}, .caption = "ab\\ncd"});
    hl->Invoke();
    const std::vector<std::string> steps = {"a", "ab", "ab", "ab\\n", "ab\\nc"};
    for (const std::string& text : steps) {
        Frame(1.0f);
        EXPECT_EQ(label->GetCaption(), text);
    }
}

TEST_F(HighlightLife, TheTextEnterDelayHoldsTheTypingAndItsOvershootTypes) {
    Load({.fields = {{"Fade time", "0"}, {"Show Speed", "10"}, {"Text enter delay", "0.5"}}, .caption = "Wait"});
    hl->Invoke();
    Frame(0.3f);
    EXPECT_EQ(label->GetCaption(), "");
    Frame(0.4f);
    EXPECT_EQ(label->GetCaption(), "Wa") << "0.2 s of the step are left for typing";
}

TEST_F(HighlightLife, InvokeDuringTheFadeInDoesNothingAndAfterTheFadeStartsOver) {
    Load({.fields = {{"Fade time", "1"}, {"Delay time", "0.5"}, {"Show Speed", "0"}}});
    hl->Invoke();
    Frame(0.5f);
    ASSERT_TRUE(hl->IsFadingIn());
    Frame(0.5f);
    const float alpha = hl->GetAlpha();
    log.Clear();
    hl->Invoke();
    EXPECT_EQ(log.Count('m', hl->GetPath() + ": Invoke HL"), 0u);
    EXPECT_TRUE(hl->IsFadingIn());
    Frame(0.5f);
    ASSERT_FALSE(hl->IsFadingIn());
    hl->FadeOut(0.25f);
    EXPECT_LT(hl->GetAlpha(), hl->GetTargetAlpha());
    hl->Invoke();
    EXPECT_TRUE(hl->IsDelayPending()) << "from the fade-out it starts over at its delay";
    EXPECT_FALSE(hl->IsClosing());
    EXPECT_GT(hl->GetAlpha(), alpha) << "the alpha keeps its value";
}

TEST_F(HighlightLife, TheFadeOutStepsDownAndHidesAtZero) {
    Load({.fields = {{"Fade time", "0.5"}, {"Show Speed", "0"}}});
    hl->Invoke();
    Frames(0.25f, 2);
    const float target = hl->GetTargetAlpha();
    ASSERT_FLOAT_EQ(hl->GetAlpha(), target);
    hl->FadeOut(0.25f);
    EXPECT_NEAR(hl->GetAlpha(), target / 2.0f, 1e-5f);
    EXPECT_NEAR(hl->GetColor().a, 0.5f, 1e-5f);
    EXPECT_TRUE(hl->IsActive());
    hl->FadeOut(0.25f);
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
}

TEST_F(HighlightLife, FastForwardEndsItWithinItsSteps) {
    Load({.fields = {{"Delay time", "2"}, {"Show Speed", "5"}}, .caption = "Long enough text"});
    hl->Invoke();
    hl->FastForward();
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(Heard("OnShow"), 1u);
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
    EXPECT_EQ(label->GetCaption(), "Long enough text");
}

TEST_F(HighlightLife, WithoutALabelNothingIsTypedAndTheShowTimeStartsAtOnce) {
    Load({.fields = {{"Fade time", "0"}, {"Show time", "0.5"}}, .withLabel = false, .withTarget = false});
    hl->Invoke();
    EXPECT_EQ(hl->GetFullText(), "");
    Frame(0.3f);
    EXPECT_TRUE(hl->IsActive());
    Frame(0.3f);
    EXPECT_FALSE(hl->IsActive());
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
}

TEST_F(HighlightLife, LegacyTextFieldsBecomeAHighlightLabelChild) {
    // Older files carry "Text", "HL font", "Line spacing", "Text position"
    // and "Text width"; they are written here under the names of current
    // fields and renamed in the file's text.
    int renamed = 0;
    auto rename = [&renamed](std::string& text, const std::string& from, const std::string& to) {
        const std::string quoted = "\"" + from + "\"";
        for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
            text.replace(at, quoted.size(), "\"" + to + "\"");
            ++renamed;
        }
    };
    Load({.fields = {{"Background texture", "Welcome here"}, {"Spot texture", "Serif"}, {"Offset", "12:34"}},
          .withLabel = false},
         [&](std::string& text) {
             rename(text, "Background texture", "Text");
             rename(text, "Spot texture", "HL font");
             rename(text, "Offset", "Text position");
         });
    EXPECT_EQ(renamed, 3);
    EXPECT_EQ(hl->GetLegacyText(), "Welcome here");
    std::shared_ptr<CLabel> made = hl->m_Label.lock();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "HighlightLabel");
    EXPECT_EQ(CHierarchyObject::From(made->GetParent()), hl.get());
    EXPECT_EQ(made->GetCaption(), "Welcome here");
    EXPECT_EQ(made->GetFont(), "Serif");
    EXPECT_FLOAT_EQ(made->GetPositionAbsolute().x, 12.0f);
    EXPECT_FLOAT_EQ(made->GetPositionAbsolute().y, 34.0f);
    EXPECT_FLOAT_EQ(made->GetWidth(), 450.0f) << "the legacy default width";
}

TEST_F(HighlightLife, TheLegacyDefaultsPlaceTheLabel) {
    Load({.fields = {{"Background texture", "Old text"}}, .withLabel = false}, [](std::string& text) {
        const size_t at = text.find("\"Background texture\"");
        if (at != std::string::npos) text.replace(at, 20, "\"Text\"");
    });
    std::shared_ptr<CLabel> made = hl->m_Label.lock();
    ASSERT_TRUE(made);
    EXPECT_FLOAT_EQ(made->GetPositionAbsolute().x, 341.0f);
    EXPECT_FLOAT_EQ(made->GetPositionAbsolute().y, 231.0f);
    EXPECT_FLOAT_EQ(made->GetWidth(), 450.0f);
}

TEST_F(HighlightLife, TheSecondStageSpeaksTheTextAsAVoiceOver) {
    ASSERT_NO_FATAL_FAILURE(Load({.fields = {{"Fade time", "0"}}, .caption = "HighlightVoiceLine", .withVoice = true}));
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    ASSERT_TRUE(sounds);
    sounds->SetVoiceoverMasterVolume(1.0f);
    CComment::SetVoiceoversEnabled(true);
    CComment::SetCommentVoicesAllowed(true);
    hl->Invoke();
    EXPECT_EQ(CComment::GetCurrentCommentKey(), "HighlightVoiceLine");
    std::shared_ptr<CSoundInstance> voice = CComment::GetCurrentCommentSound();
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->IsActive());
    voice->Stop();
}

TEST_F(HighlightLife, AHighlightSavedActiveStartsOverAtLocationEntry) {
    Load({.fields = {{"HL Active", "1"}, {"Delay time", "0.5"}, {"Fade time", "0"}}});
    EXPECT_TRUE(hl->IsActive());
    EXPECT_TRUE(hl->IsVisible()) << "an active highlight is not hidden at load";
    EXPECT_FALSE(hl->IsDelayPending());
    hl->EnterLocation();
    EXPECT_EQ(log.Count('m', hl->GetPath() + ": Invoke HL"), 1u);
    EXPECT_TRUE(hl->IsDelayPending()) << "it starts over with its delay";
    EXPECT_FLOAT_EQ(hl->GetScaleReference(), 100.0f);
    Frame(0.5f);
    EXPECT_EQ(Heard("OnShow"), 1u);
}

TEST_F(HighlightLife, AFailedMoveUnderTheHudIsLoggedAndItShowsWhereItIs) {
    Load({.fields = {{"Fade time", "0"}}, .withHud = true, .hudParentInsideHighlight = true});
    hl->Invoke();
    EXPECT_EQ(log.Count('e', "Couldn't move Highlight to hud!"), 1u);
    EXPECT_EQ(CHierarchyObject::From(hl->GetParent()), scene.get());
    EXPECT_TRUE(hl->IsActive() && hl->IsVisible());
}

class HighlightResize : public HighlightWorld {
protected:
    void ResizeThroughTheDelayAndTheTyping();
};

// The resize steps, on the loaded map the fixture holds.
void HighlightResize::ResizeThroughTheDelayAndTheTyping() {
    hl->Invoke();
    Frame(0.25f);
    ASSERT_TRUE(hl->IsDelayPending());
    const float width = hl->GetWidth();
    hl->SetWidth(width / 2.0f);
    hl->OnSizeChanged();
    EXPECT_EQ(label->GetCaption(), "Hello") << "the label keeps its text while the delay runs";
    EXPECT_FALSE(label->IsVisible());
    EXPECT_TRUE(hl->IsDelayPending()) << "the resize does not end the delay";

    Frame(0.25f);
    ASSERT_FALSE(hl->IsDelayPending());
    EXPECT_EQ(label->GetCaption(), "");
    Frame(0.3f);
    ASSERT_EQ(label->GetCaption(), "Hel");
    // A relayout of the label loses its text; the next resize of the
    // highlight brings back what the typing has reached, and no more.
    label->SetCaption(std::string());
    hl->SetWidth(width);
    hl->OnSizeChanged();
    EXPECT_EQ(label->GetCaption(), "Hel");
    hl->OnSizeChanged();
    EXPECT_EQ(label->GetCaption(), "Hel") << "a resize takes no typing time";
    Frame(0.2f);
    EXPECT_EQ(label->GetCaption(), "Hello");
}

TEST_F(HighlightResize, AResizeDuringTheStartDelayKeepsTheLabelAndLaterRestoresTheTypedText) {
    Load({.fields = {{"Delay time", "0.5"}, {"Fade time", "0"}, {"Show Speed", "10"}}, .caption = "Hello"});
    // The binary twin of the map as loaded, written before anything runs.
    const std::string twinPath = world.Game() + "/highlight-twin.morlbin";
    ASSERT_TRUE(map->SaveToStream(twinPath));
    {
        SCOPED_TRACE("map file");
        ResizeThroughTheDelayAndTheTyping();
    }
    std::shared_ptr<CHierarchy> twin = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(twin->LoadFromStream(twinPath, true));
    map = twin;
    hl = projecttest::FindAs<CHighLight>(twin, "HL");
    label = projecttest::FindAs<CLabel>(twin, "Text");
    ASSERT_TRUE(hl && label);
    {
        SCOPED_TRACE("binary twin");
        ResizeThroughTheDelayAndTheTyping();
    }
    hl.reset();
    label.reset();
    map.reset();
    twin->Finalize();
}

}  // namespace
}  // namespace highlighttest
