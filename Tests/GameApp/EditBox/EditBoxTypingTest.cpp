// Characters and keys typed through SDL, the desktop input source and the
// real input stack: the filters, the limits, the caret keys, accept and
// cancel, the selection, and only the topmost dialog's box taking them.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/GameApp/EditBox/EBClasses.h"
#include "Tests/GameApp/EditBox/EBRoad.h"

namespace editboxtest {
namespace {

using zk::CEditBox;

struct FilterCase {
    const char* what;
    std::string valid;  // "-" keeps the default set
    std::string invalid;
    std::string typed;  // each byte sequence one text-input event
    std::string expected;
};

// Splits into the UTF-8 characters the system reports one by one.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

TEST_F(EBRoad, FilterTable) {
    const FilterCase cases[] = {
        {"default set: & < > refused though listed", "-", "", "a&b<c>d", "abcd"},
        {"default set refuses what it lacks", "-", "", "x\xC3\xA9y", "xy"},
        {"a valid set", "abc", "", "abcd", "abc"},
        {"& refused even when valid", "&ab", "", "a&b", "ab"},
        {"an empty valid set allows all", "", "", "\xC3\xA9\xE2\x82\xAC!", "\xC3\xA9\xE2\x82\xAC!"},
        {"an invalid set", "", "xy", "axyb", "ab"},
        {"both sets", "abc", "b", "abc", "ac"},
        {"a translated valid set", kDigitsKey, "", "a1b2", "12"},
        {"a translated invalid set", "", kNoVowelsKey, "hello", "hll"},
        {"control characters", "", "",
         "a\tb\x7F"
         "c",
         "abc"},
    };
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    box->SetMaxWidth(40.0f);
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        box->SetValidCharset(c.valid == "-" ? CEditBox::kDefaultValidCharset : c.valid);
        ASSERT_TRUE(box->FindProperty("Invalid Charset", "")->SetString(c.invalid));
        box->Clear();
        for (const std::string& character : Characters(c.typed)) Type(character);
        EXPECT_EQ(box->GetText(), c.expected);
    }
}

TEST_F(EBRoad, CharacterLimitRoundsHalfUp) {
    const struct {
        float maxWidth;
        size_t kept;
    } cases[] = {{16.4f, 16}, {16.5f, 17}, {16.0f, 16}, {0.4f, 0}};
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxWidth);
        box->SetMaxWidth(c.maxWidth);
        box->Clear();
        for (int i = 0; i < 20; ++i) Type("x");
        EXPECT_EQ(box->GetText(), std::string(c.kept, 'x'));
        EXPECT_EQ(box->GetCaretPosition(), int32_t(c.kept));
    }
    // A longer text set from code is cut to the limit, the caret clamped.
    box->SetMaxWidth(3.0f);
    box->SetTextAndCaretToEnd("abcdef");
    EXPECT_EQ(box->GetText(), "abc");
    EXPECT_EQ(box->GetCaretPosition(), 3);
}

TEST_F(EBRoad, MultiByteCharactersCountAsOne) {
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    box->SetValidCharset("");
    box->SetMaxWidth(3.0f);
    // The emoji arrives as two UTF-16 halves and is stored as one character.
    for (const char* c : {"\xC3\xA9", "\xF0\x9F\x98\x80", "\xE2\x82\xAC", "z"}) Type(c);
    EXPECT_EQ(box->GetText(), "\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC");
    EXPECT_EQ(box->GetCaretPosition(), 3);
    Press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(box->GetText(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(box->GetCaretPosition(), 1);
    // Bytes that are not UTF-8 set from code: kept, counted, no failure.
    box->SetMaxWidth(8.0f);
    box->SetTextAndCaretToEnd("a\xC3\xFF\xE2\x82");
    Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    Press(SDLK_HOME, SDL_SCANCODE_HOME);
    Press(SDLK_DELETE, SDL_SCANCODE_DELETE);
    Type("b");
    EXPECT_EQ(box->GetText().substr(0, 1), "b");
}

TEST_F(EBRoad, CaretKeysAndDeletion) {
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    for (const char* c : {"a", "b", "c", "d"}) Type(c);
    const struct {
        SDL_Keycode key;
        SDL_Scancode scancode;
        const char* text;
        int caret;
    } steps[] = {
        {SDLK_HOME, SDL_SCANCODE_HOME, "abcd", 0},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, "abcd", 0},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, "abcd", 1},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, "acd", 1},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, "cd", 0},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, "cd", 0},
        {SDLK_END, SDL_SCANCODE_END, "cd", 2},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, "cd", 2},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, "cd", 2},
    };
    for (const auto& step : steps) {
        Press(step.key, step.scancode);
        EXPECT_EQ(box->GetText(), step.text) << SDL_GetKeyName(step.key);
        EXPECT_EQ(box->GetCaretPosition(), step.caret) << SDL_GetKeyName(step.key);
    }
}

TEST_F(EBRoad, EnterAcceptsOnlyWithoutAModifierAndEscapeCancels) {
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    ASSERT_TRUE(ListenTo(box, "OnAccept"));
    Hold(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, true);
    Press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
    Hold(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, false);
    Hold(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, true);
    Press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL);
    Hold(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE, false);
    EXPECT_TRUE(EBJournal().empty());
    Press(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(EBJournal(), (std::vector<std::string>{"trigger OnAccept", "action OnAccept_1"}));
    EBJournal().clear();
    Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(EBJournal(), (std::vector<std::string>{"action OnCancel_1"}));
}

TEST_F(EBRoad, SelectionIsReplacedByATypedCharacterAndKeptByAnArrow) {
    std::shared_ptr<CEditBox> box = Upper();
    ASSERT_TRUE(box);
    box->SetTextAndCaretToEnd("Alice");
    box->SetAllSelected(true);
    Type("B");
    EXPECT_EQ(box->GetText(), "B");
    EXPECT_FALSE(box->IsAllSelected());

    box->SetTextAndCaretToEnd("Alice");
    box->SetAllSelected(true);
    Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    EXPECT_FALSE(box->IsAllSelected());
    Type("s");
    EXPECT_EQ(box->GetText(), "Alices");

    box->SetAllSelected(true);
    Press(SDLK_DELETE, SDL_SCANCODE_DELETE);
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(box->GetCaretPosition(), 0);
}

TEST_F(EBRoad, OnlyTheTopmostDialogsBoxTakesKeys) {
    std::shared_ptr<CEditBox> upper = Upper();
    std::shared_ptr<CEditBox> lower = Box("LowerBox");
    std::shared_ptr<CEditBox> loose = Box("LooseBox");
    ASSERT_TRUE(upper && lower && loose);
    lower->SetActive(true);
    loose->SetActive(true);
    Type("a");
    Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(upper->GetText(), "a");
    EXPECT_EQ(lower->GetText(), "");
    EXPECT_EQ(loose->GetText(), "");
    EXPECT_EQ(EBJournal(), (std::vector<std::string>{"action OnCancel_1"}));
    // An inactive box in the top dialog takes nothing.
    upper->SetActive(false);
    Type("b");
    EXPECT_EQ(upper->GetText(), "a");
    EXPECT_EQ(lower->GetText(), "");
    // Once the upper dialog is gone, the lower one is on top.
    world->map->RemoveDialog(world->Dialog("Upper"));
    Type("c");
    EXPECT_EQ(lower->GetText(), "c");
    EXPECT_EQ(loose->GetText(), "");
}

TEST_F(EBRoad, ABoxOutsideTheInputHierarchyHearsCharactersAndKeysOnce) {
    // A second map that the input does not walk: its boxes hear only as
    // registered character receivers.
    std::shared_ptr<zk::CHierarchy> other = world->LoadCopy();
    ASSERT_TRUE(other);
    EBWorld::ShowBothDialogsIn(other);
    std::shared_ptr<CEditBox> outside = EBWorld::BoxIn(other, "UpperBox");
    ASSERT_TRUE(outside);
    outside->SetActive(true);
    Type("p");
    Type("q");
    Press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(outside->GetText(), "q");
    EXPECT_EQ(outside->GetCaretPosition(), 0);
    // With the walked map's top box active as well, that one takes them and
    // the receiver behind it hears nothing.
    std::shared_ptr<CEditBox> inside = Upper();
    ASSERT_TRUE(inside);
    Type("r");
    Press(SDLK_END, SDL_SCANCODE_END);
    EXPECT_EQ(inside->GetText(), "r");
    EXPECT_EQ(outside->GetText(), "q");
    EXPECT_EQ(outside->GetCaretPosition(), 0);
    other->Finalize();
}

TEST_F(EBRoad, ActivationPutsTheCaretAtTheEndAndBlinks) {
    std::shared_ptr<CEditBox> box = Box("UpperBox");
    ASSERT_TRUE(box);
    box->SetTextAndCaretToEnd("abc");
    box->SetTextAndCaretToEnd("abc");
    Press(SDLK_HOME, SDL_SCANCODE_HOME);  // inactive: no effect
    box->SetActive(true);
    EXPECT_EQ(box->GetCaretPosition(), 3);
    EXPECT_TRUE(box->IsCaretShown());
    ASSERT_TRUE(box->GetCaretDrawable());
    EXPECT_TRUE(box->GetCaretDrawable()->IsVisible());
    box->Update(0.3f);
    EXPECT_TRUE(box->IsCaretShown());
    box->Update(0.3f);  // 0.6 > 0.5: flips, 0.1 left
    EXPECT_FALSE(box->IsCaretShown());
    EXPECT_NEAR(box->GetBlinkTimer(), 0.1f, 1e-5f);
    EXPECT_FALSE(box->GetCaretDrawable()->IsVisible());
    EXPECT_TRUE(box->GetTextDrawable()->IsVisible());
    box->SetActive(false);
    EXPECT_FALSE(box->IsCaretShown());
    box->Update(1.0f);
    EXPECT_FALSE(box->IsCaretShown());
}

}  // namespace
}  // namespace editboxtest
