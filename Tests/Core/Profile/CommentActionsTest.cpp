// Comments and the comment actions on a map written by the engine's writer
// and loaded back, with the real profile manager's active profile for the
// difficulty and the comment quality: comment boxes chosen by kind, presets
// that never add up, the countdown and the hide events, the expert text by
// level, the quality list both ways round, subtitles skipped for the current
// language, major comments typed into comment and plain labels, the fonts
// the texts are gathered for with their error lines, a simulated firing that
// shows nothing, and the minigame help of the HUD.

#include "Tests/Core/Profile/ProfileTestSupport.h"

#include "Core/Source/GameObjects/Actions/InvokeCommentAction.h"
#include "Core/Source/GameObjects/Actions/InvokeMajorCommentAction.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/CommentLabel.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zk;
using CommentFields = std::vector<std::pair<std::string, std::string>>;

HierarchyObjectPtr CmAdd(CHierarchy& h, const char* className, const std::string& name,
                         const HierarchyObjectPtr& parent, const CommentFields& fields = {}) {
    HierarchyObjectPtr made = h.CreateObject(className, name, parent);
    CHierarchyObject* object = CHierarchyObject::From(made);
    EXPECT_TRUE(object) << className;
    for (const auto& [field, text] : fields) {
        FieldPtr found = object ? object->GetClassTypeInfo()->FindField(field) : nullptr;
        EXPECT_TRUE(found && found->FromString(object, text, 0)) << name << ": " << field << " = " << text;
    }
    return made;
}

std::string CmGuid(const HierarchyObjectPtr& object) { return MORL_GUID::ToString(*object->GetGuid()); }

void CmSet(const HierarchyObjectPtr& made, const std::string& field, const std::string& text) {
    CHierarchyObject* object = CHierarchyObject::From(made);
    FieldPtr found = object ? object->GetClassTypeInfo()->FindField(field) : nullptr;
    EXPECT_TRUE(found && found->FromString(object, text, 0)) << field << " = " << text;
}

// A comment box of the kind with its label (font "boxfont", a dark grey) and
// log actions on its show and hide events.
void AddCommentBox(CHierarchy& h, const HierarchyObjectPtr& scene, const std::string& name, const std::string& kind) {
    HierarchyObjectPtr box = CmAdd(h, "CComment", name, scene, {{"Comment Type", kind}});
    HierarchyObjectPtr label =
        CmAdd(h, "CLabel", name + "Text", box, {{"Font Name", "boxfont"}, {"Color", "0.2:0.2:0.2:1"}});
    CmSet(box, "Comment Text Label", CmGuid(label));
    CmAdd(h, "CLogDebugInfoAction", "OnShowComment_Log", box, {{"Log text", name + " shown"}});
    CmAdd(h, "CLogDebugInfoAction", "OnHideComment_Log", box, {{"Log text", name + " hidden"}});
}

void BuildCommentScene(CHierarchy& h, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr presets = CmAdd(h, "CProject_CommentPresets", "CommentPresets", scene);
    CmAdd(h, "CCommentPreset", "Presets_Default", presets, {{"Preset Name", "Default"}, {"Font Name", "minorfont"}});
    CmAdd(h, "CCommentPreset", "Presets_Shout", presets, {{"Preset Name", "Shout"}, {"Font Color", "1:0:0:1"}});
    AddCommentBox(h, scene, "MinorBox", "Minor");
    AddCommentBox(h, scene, "SecondMinorBox", "Minor");
    AddCommentBox(h, scene, "LowerBox", "minor");
    HierarchyObjectPtr plain = CmAdd(h, "CLabel", "Plain", scene, {{"Font Name", "plainfont"}});
    HierarchyObjectPtr major =
        CmAdd(h, "CCommentLabel", "Major", scene, {{"Font Name", "majorfont"}, {"Color", "0:0:1:1"}});
    const CommentFields quiet = {{"Play voiceover", "0"}};
    CommentFields invoke = quiet;
    invoke.insert(invoke.end(), {{"Comment", "LINE"}, {"Expert Comment", "EXPERT"}, {"type", "DEFAULT"}});
    CmAdd(h, "CInvokeCommentAction", "Invoke", scene, invoke);
    CmAdd(h, "CInvokeCommentAction", "InvokeNobody", scene, {{"Comment", "LINE"}, {"type", "Nobody"}});
    for (const char* name : {"Quality", "QualityReversed"}) {
        HierarchyObjectPtr action = CmAdd(h, "CInvokeCommentByQualityAction", name, scene, quiet);
        const bool reversed = std::string(name) == "QualityReversed";
        const std::vector<std::string> qualities =
            reversed ? std::vector<std::string>{"0.2", "0.6", "1"} : std::vector<std::string>{"1", "0.6", "0.2"};
        for (size_t i = 0; i < qualities.size(); ++i)
            CmAdd(h, "CCommentDefinition", "Comment List_" + std::to_string(i), action,
                  {{"Comment", "Q" + qualities[i]}, {"Comment Quality", qualities[i]}});
        CmAdd(h, "CPanel", "Comment List_other", action);  // not a definition: skipped
    }
    CmAdd(h, "CInvokeSubtitleCommentAction", "Subtitle", scene,
          {{"Comment", "SUB"}, {"Ignored Languages", "xx"}, {"Play voiceover", "0"}});
    CmAdd(h, "CInvokeMajorCommentAction", "MajorShout", scene,
          {{"Label", CmGuid(major)}, {"Comment", "MAJOR"}, {"Major Comment Type", "Shout"}, {"Play voiceover", "0"}});
    CmAdd(h, "CInvokeMajorCommentAction", "MajorPlain", scene,
          {{"Label", CmGuid(plain)}, {"Comment", "PLAIN"}, {"Major Comment Type", "Default"}, {"Play voiceover", "0"}});
    CmAdd(h, "CInvokeMajorCommentAction", "MajorNoLabel", scene, {{"Comment", "LOST"}});
}

class CommentWorld : public proftest::ProfilesWorld {
protected:
    void SetUp() override {
        ProfilesWorld::SetUp();
        ASSERT_TRUE(ZarnelTest::SaveBuiltScene(m_Folder.Root(), "comments", &BuildCommentScene, false));
        map = ZarnelTest::MakeHierarchy("comments");
        ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*map, m_Folder.Root(), "comments", ZarnelTest::EStoredForm::kMapFile));
    }
    void TearDown() override {
        if (map) map->Finalize();
        map.reset();
        ProfilesWorld::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) {
        return rtti_pointer_cast<T>(
            CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), name))->GetSelf());
    }
    std::shared_ptr<CLabel> BoxLabel(const std::string& box) { return Get<CLabel>(box + "Text"); }
    bool Fire(const std::string& action) { return Get<CActionLogic>(action)->FireAction(); }
    std::vector<std::string> Logged() { return log.Messages('m'); }
    void Player(int32_t level, float quality) {
        std::shared_ptr<IProfile> player = manager->CreateNewProfile("Ann", false);
        manager->SetActiveProfile(player);
        player->SetDifficulty(level);
        player->GetDifficultyParameters().AdditionalComments = quality;
    }

    ZarnelTest::TempFolder m_Folder{"zarnel-comments"};
    std::shared_ptr<CHierarchy> map;
    TestSupport::LogCapture log;
};

TEST_F(CommentWorld, ACommentGoesToTheFirstLiveBoxOfItsKindInThePresetsStyle) {
    auto minor = Get<CComment>("MinorBox");
    auto second = Get<CComment>("SecondMinorBox");
    auto lower = Get<CComment>("LowerBox");
    ASSERT_TRUE(minor && second && lower);
    EXPECT_TRUE(InvokeComment("Minor", "Default", "HELLO", 4.0f, map, false, true));
    EXPECT_TRUE(minor->IsShown());
    EXPECT_FALSE(second->IsShown()) << "only the first box of the kind";
    EXPECT_FALSE(lower->IsShown()) << "kind names differing in case do not match";
    EXPECT_FLOAT_EQ(minor->GetRemainingTime(), 4.0f);
    std::shared_ptr<CLabel> label = BoxLabel("MinorBox");
    EXPECT_EQ(label->GetCaption(), "HELLO");
    EXPECT_EQ(label->GetFont(), "minorfont");
    EXPECT_NEAR(label->GetColor().r, 0.2f, 1e-6f) << "the all-zero preset colour keeps the label's";

    // A second request on the box hides the first at once, then shows; the
    // label's own style comes back before the new preset applies.
    log.Clear();
    EXPECT_TRUE(InvokeComment("Minor", "Shout", "AGAIN", 2.0f, map, false, true));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"MinorBox hidden", "MinorBox shown"}));
    EXPECT_EQ(label->GetFont(), "boxfont");
    EXPECT_FLOAT_EQ(label->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.0f);

    EXPECT_TRUE(InvokeComment("minor", "Default", "LOW", 2.0f, map, false, true));
    EXPECT_TRUE(lower->IsShown());
    EXPECT_FALSE(InvokeComment("Major", "Default", "NONE", 2.0f, map, false, true)) << "no box of the kind";
    log.Clear();
    EXPECT_TRUE(ShowMinorComment("", 2.0f, map, false, true)) << "an empty key shows nothing";
    EXPECT_TRUE(Logged().empty());

    // The countdown, and HideAll for the use of an object.
    map->Update(1.0f);
    EXPECT_TRUE(minor->IsShown());
    map->Update(1.5f);
    EXPECT_FALSE(minor->IsShown()) << "its time is up";
    EXPECT_TRUE(lower->IsShown() == false) << "the same two seconds";
    EXPECT_TRUE(ShowMinorComment("KEY", 30.0f, map, false, true));
    CComment::HideAll();
    EXPECT_FALSE(minor->IsShown());
}

TEST_F(CommentWorld, TheInvokeActionRewritesDefaultAndChoosesTheExpertTextOnHardLevels) {
    struct SLevel {
        int32_t level;
        const char* shown;
    };
    EXPECT_TRUE(Fire("Invoke")) << "without a profile";
    EXPECT_EQ(BoxLabel("MinorBox")->GetCaption(), "LINE");
    EXPECT_EQ(Get<CInvokeCommentAction>("Invoke")->GetCommentType(), "Minor") << "\"DEFAULT\" is stored as \"Minor\"";
    Player(1, 0.5f);
    for (const SLevel& row : {SLevel{1, "LINE"}, SLevel{2, "EXPERT"}, SLevel{3, "EXPERT"}, SLevel{0, "LINE"}}) {
        manager->GetActiveProfile()->SetDifficulty(row.level);
        EXPECT_TRUE(Fire("Invoke")) << row.level;
        EXPECT_EQ(BoxLabel("MinorBox")->GetCaption(), row.shown) << "level " << row.level;
    }
    EXPECT_FALSE(Fire("InvokeNobody")) << "no box of kind \"Nobody\"";

    // A simulated firing answers true and shows nothing.
    CComment::HideAll();
    CActionLogic::SetFakeFireMode(true);
    CActionLogic::ResetFakeFireState();
    EXPECT_TRUE(Fire("InvokeNobody"));
    EXPECT_TRUE(Fire("Invoke"));
    CActionLogic::SetFakeFireMode(false);
    EXPECT_FALSE(Get<CComment>("MinorBox")->IsShown());
}

TEST_F(CommentWorld, TheQualityListChoosesTheLastDefinitionThatReachesThePlayersQuality) {
    struct SQuality {
        const char* action;
        float quality;
        const char* shown;
    };
    auto quality = Get<CInvokeCommentByQualityAction>("Quality");
    EXPECT_EQ(quality->GetCommentDefinitionCount(), 3) << "the panel in the list is skipped";
    EXPECT_FALSE(quality->GetCommentDefinition(3));
    EXPECT_TRUE(Fire("Quality"));
    EXPECT_EQ(BoxLabel("MinorBox")->GetCaption(), "Q0.6") << "no profile: 0.5";
    Player(1, 0.5f);
    for (const SQuality& row :
         {SQuality{"Quality", 0.5f, "Q0.6"}, SQuality{"Quality", 0.6f, "Q0.6"}, SQuality{"Quality", 0.7f, "Q1"},
          SQuality{"Quality", 0.0f, "Q0.2"}, SQuality{"Quality", 1.1f, ""}, SQuality{"QualityReversed", 0.5f, "Q1"},
          SQuality{"QualityReversed", 0.1f, "Q1"}}) {
        manager->GetActiveProfile()->GetDifficultyParameters().AdditionalComments = row.quality;
        EXPECT_TRUE(Fire(row.action)) << row.action << " " << row.quality;
        EXPECT_EQ(BoxLabel("MinorBox")->GetCaption(), row.shown) << row.action << " at " << row.quality;
    }
}

TEST_F(CommentWorld, ASubtitleIsSkippedForAnIgnoredLanguage) {
    auto subtitle = Get<CInvokeSubtitleCommentAction>("Subtitle");
    ASSERT_TRUE(subtitle);
    EXPECT_TRUE(Fire("Subtitle"));
    EXPECT_EQ(BoxLabel("MinorBox")->GetCaption(), "SUB");
    CComment::HideAll();
    subtitle->m_IgnoredLanguages.push_back(GetLanguage());
    EXPECT_FALSE(Fire("Subtitle")) << "the current language \"" << GetLanguage() << "\" is ignored";
    EXPECT_FALSE(Get<CComment>("MinorBox")->IsShown());
}

TEST_F(CommentWorld, AMajorCommentIsTypedWithThePresetsStyleOrTheCommentLabelsOwn) {
    auto major = Get<CCommentLabel>("Major");
    auto plain = Get<CLabel>("Plain");
    ASSERT_TRUE(major && plain);
    major->SetFont("elsewhere");
    major->Hide();
    EXPECT_TRUE(Fire("MajorShout"));
    EXPECT_EQ(major->GetFont(), "majorfont") << "a preset without a font: the comment label's own";
    EXPECT_FLOAT_EQ(major->GetColor().r, 1.0f) << "the preset's colour";
    EXPECT_TRUE(major->IsVisibleLocal());
    map->Update(0.5f);
    map->Update(0.6f);
    EXPECT_EQ(major->GetCaption(), "MAJOR") << "typed out over a second";

    plain->SetColor(color{0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Fire("MajorPlain"));
    EXPECT_EQ(plain->GetFont(), "minorfont") << "the preset's font";
    EXPECT_FLOAT_EQ(plain->GetColor().g, 1.0f) << "no preset colour: a plain label keeps its own";
    EXPECT_FALSE(Fire("MajorNoLabel"));
}

TEST_F(CommentWorld, TheFontsOfTheCommentTextsAndTheirErrorLines) {
    std::vector<std::pair<std::string, std::string>> texts;
    Get<CInvokeCommentAction>("Invoke")->GatherFontTexts(texts);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(texts, (Pairs{{"minorfont", "LINE"}, {"minorfont", "EXPERT"}}));
    texts.clear();
    Get<CInvokeCommentByQualityAction>("Quality")->GatherFontTexts(texts);
    EXPECT_EQ(texts, (Pairs{{"minorfont", "Q1"}, {"minorfont", "Q0.6"}, {"minorfont", "Q0.2"}}));
    texts.clear();
    Get<CInvokeMajorCommentAction>("MajorShout")->GatherFontTexts(texts);
    EXPECT_EQ(texts, (Pairs{{"majorfont", "MAJOR"}})) << "the font the comment label will draw with";

    std::vector<std::string> fonts;
    std::string extra;
    auto invoke = Get<CInvokeCommentAction>("Invoke");
    EXPECT_TRUE(invoke->GetTextFontName("Expert Comment", 1, fonts, extra));
    invoke->m_MinorCommentType = "Whisper";
    EXPECT_TRUE(invoke->GetTextFontName("Comment", 1, fonts, extra));
    EXPECT_TRUE(invoke->GetTextFontName("Comment", 2, fonts, extra));
    EXPECT_EQ(fonts, (std::vector<std::string>{"minorfont", "BlackBar_CE", "BlackBar_Extras"}));

    log.Clear();
    texts.clear();
    Get<CInvokeCommentAction>("InvokeNobody")->GatherFontTexts(texts);
    auto lost = Get<CInvokeMajorCommentAction>("MajorNoLabel");
    lost->GatherFontTexts(texts);
    fonts.clear();
    EXPECT_FALSE(lost->GetTextFontName("Comment", 0, fonts, extra));
    EXPECT_TRUE(texts.empty() && fonts.empty());
    const std::string nobody = Get<CActionLogic>("InvokeNobody")->GetPath();
    EXPECT_EQ(log.Messages('e'),
              (std::vector<std::string>{
                  "[GatherFontTexts] Unable to get font name for Comment from CComment in " + nobody + "!",
                  "[GatherFontTexts] Unable to get font name for MajorComment in " + lost->GetPath() + "!",
                  "[GetFont] Unable to lock label in " + lost->GetPath() + " to check font name!"}));
}

// The HUD's minigame help: a one-second scenario fading the help in and out
// and the label its text goes to.
void BuildHelpScene(CHierarchy& h, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr help = CmAdd(h, "CLabel", "Help", scene);
    HierarchyObjectPtr scenario = CmAdd(h, "CScenario", "ShowHelp", scene);
    HierarchyObjectPtr track = CmAdd(h, "CTrack", "Fade", scenario, {{"Object", CmGuid(help)}, {"Property", "Color"}});
    CmAdd(h, "CKeyColor", "Hidden", track, {{"Time Offset", "0"}, {"Color", "1:1:1:0"}});
    CmAdd(h, "CKeyColor", "Shown", track, {{"Time Offset", "1"}, {"Color", "1:1:1:1"}});
    CmAdd(h, "CHUD", "HUD", scene,
          {{"Minigames configuration.Show Help Scenario", CmGuid(scenario)},
           {"Minigames configuration.Help Label", CmGuid(help)}});
    CmAdd(h, "CHUD", "HUDWithoutLabel", scene, {{"Minigames configuration.Show Help Scenario", CmGuid(scenario)}});
    CmAdd(h, "CHUD", "HUDWithoutScenario", scene);
}

TEST_F(CommentWorld, TheMinigameHelpPlaysItsScenarioOnceEachWay) {
    ASSERT_TRUE(ZarnelTest::SaveBuiltScene(m_Folder.Root(), "help", &BuildHelpScene, false));
    auto help = ZarnelTest::MakeHierarchy("help");
    ASSERT_TRUE(ZarnelTest::LoadBuiltScene(*help, m_Folder.Root(), "help", ZarnelTest::EStoredForm::kMapFile));
    auto find = [&](const char* name) {
        return CHierarchyObject::From(ZarnelTest::FindDescendant(help->GetRoot(), name))->GetSelf();
    };
    auto hud = rtti_pointer_cast<CHUD>(find("HUD"));
    auto label = rtti_pointer_cast<CLabel>(find("Help"));
    auto scenario = rtti_pointer_cast<CScenario>(find("ShowHelp"));
    ASSERT_TRUE(hud && label && scenario);
    EXPECT_FALSE(rtti_pointer_cast<CHUD>(find("HUDWithoutScenario"))->SetMinigameHelpVisible(true, "HELP"));
    EXPECT_FALSE(hud->SetMinigameHelpVisible(false, "HELP")) << "already hidden";
    EXPECT_TRUE(hud->SetMinigameHelpVisible(true, "HELP_TEXT"));
    EXPECT_EQ(label->GetCaption(), "HELP_TEXT");
    for (int i = 0; i < 30; ++i) help->Update(0.05f);
    EXPECT_GE(scenario->GetCurrentTime(), 1.0f);
    EXPECT_FALSE(hud->SetMinigameHelpVisible(true, "HELP_TEXT")) << "already shown";
    EXPECT_TRUE(hud->SetMinigameHelpVisible(false, "HELP_TEXT"));
    for (int i = 0; i < 30; ++i) help->Update(0.05f);
    EXPECT_LE(scenario->GetCurrentTime(), 0.0f);
    EXPECT_FALSE(rtti_pointer_cast<CHUD>(find("HUDWithoutLabel"))->SetMinigameHelpVisible(true, "HELP"))
        << "the scenario plays, but there is no label for the text";
    EXPECT_TRUE(scenario->IsPlaying());
    help->Finalize();
}

}  // namespace
