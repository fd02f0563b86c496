#pragma once
// CEditBox: the single-line text entry. It draws its text and a blinking
// caret "|" with two text drawables, takes typed characters through a valid
// and an invalid character set, limits the text to a number of characters or
// to a width in pixels, moves the caret with the arrow, Home and End keys,
// deletes with Backspace and Delete, and reports Enter and Escape through
// "OnAccept" and "OnCancel". It takes keys only while active, visible and
// inside the topmost dialog of its hierarchy. The text lives in memory only.
//
// Files: EditBox.cpp (class definition, fields and setters, life cycle,
// drawables and fonts), EditBoxTyping.cpp (characters, keys, the dialog
// test), EditBoxLayout.cpp (limits, text and caret placement, blinking),
// EditBoxInput.cpp (text-input requests and the character receiver).

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxFont;
class IGfxText2D;
struct SRect2D;

class CEditBox : public CWidget {
    ZK_RTTI_CLASS(CEditBox)

public:
    // Engine key codes the box answers.
    static constexpr int32_t kKeyRight = 4;
    static constexpr int32_t kKeyLeft = 5;
    static constexpr int32_t kKeyBackspace = 10;
    static constexpr int32_t kKeyDelete = 11;
    static constexpr int32_t kKeyEnter = 19;
    static constexpr int32_t kKeyEscape = 23;
    static constexpr int32_t kKeyHome = 26;
    static constexpr int32_t kKeyEnd = 27;
    // The request kind the box hands to the input with its rectangle.
    static constexpr int kTextInputKind = 1;
    // The blink half-period, and the fixed step of an editor hierarchy.
    static constexpr float kBlinkPeriod = 0.5f;
    static constexpr float kEditorBlinkStep = 0.05f;
    // "Font Name" without a font of that name.
    static constexpr float kMissingFontSize = 10.0f;

    // The default "Valid Charset": 95 characters.
    static const char* const kDefaultValidCharset;

    // noexcept: the reflected factories create widgets with a plain new.
    CEditBox() noexcept;
    ~CEditBox() override;

    // --- Operations added by the class, in their order ---
    virtual bool IsActive() const { return m_Active; }
    // Through the field's change, so the activation runs.
    virtual void SetActive(bool active);
    virtual const std::string& GetText() const { return m_Text; }
    // Takes at most "maximum characters" of the string when that is set,
    // then trims to the limit and lays out; the caret is clamped.
    virtual void SetText(const std::string& text);
    virtual float GetMaxWidth() const { return m_MaxWidth; }
    virtual void SetMaxWidth(float maxWidth);
    virtual int32_t GetMaxCharacters() const { return m_MaxCharacters; }
    // Negative values become 0 (no limit); no new layout.
    virtual void SetMaxCharacters(int32_t count);
    virtual bool IsPixelWidth() const { return m_PixelWidth; }
    virtual void SetPixelWidth(bool pixelWidth);
    virtual float GetFontSize();
    virtual const std::string& GetFontName() const { return m_FontName; }
    virtual void SetFontName(const std::string& name);
    virtual void SetValidCharset(const std::string& charset);
    // "Valid Charset" translated by the locale system (kept in a cache).
    virtual const std::string& GetValidCharset();
    // Empties the text, caret to 0, lays out.
    virtual void Clear();
    // A run-time font generates the glyphs of the text it cannot draw yet.
    virtual void PrepareGlyphs(const std::string& text);
    // Whether the run-time font can produce the character; false without it.
    virtual bool CanDrawCharacter(uint32_t codePoint);

    // The next typed character replaces the whole text (Backspace or Delete
    // clear it); a caret key drops the selection.
    void SetAllSelected(bool selected) { m_AllSelected = selected; }
    bool IsAllSelected() const { return m_AllSelected; }
    // SetText, then the caret after the last character.
    void SetTextAndCaretToEnd(const std::string& text);

    // --- Widget and object operations ---
    bool KeyboardChar(const SKeyboardChar& character) override;
    bool KeyboardKeyDown(int32_t key) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void Uninitialize() override;
    void UpdateGfxColor() override;
    void RefreshGfx(bool force) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;

    // --- State read by callers and tests ---
    int32_t GetCaretPosition() const { return m_CaretPosition; }
    bool IsCaretShown() const { return m_CaretShown; }
    float GetBlinkTimer() const { return m_BlinkTimer; }
    bool IsRuntimeFont() const { return m_RuntimeFont; }
    const std::string& GetInvalidCharset() const { return m_InvalidCharset; }
    int32_t GetHorizontalAlign() const { return m_HorizontalAlign; }
    int32_t GetVerticalAlign() const { return m_VerticalAlign; }
    const std::shared_ptr<IGfxText2D>& GetTextDrawable() const { return m_TextGfx; }
    const std::shared_ptr<IGfxText2D>& GetCaretDrawable() const { return m_CaretGfx; }
    // Active, visible and inside the topmost dialog of its hierarchy.
    bool TakesKeyboardInput();
    // The first dialog among the parents is its hierarchy's topmost dialog.
    bool IsInTopDialog();
    // The box's rectangle in absolute coordinates.
    SRect2D GetInputRect();
    // Whether the box holds a text-input request and its receiver place.
    bool HasInputTargets() const { return m_InputTargets; }

    // The limit in characters: trunc("Max Width" + 0.5).
    int32_t GetCharacterLimit() const;
    // Cuts the text to the character limit (character mode) and clamps the
    // caret to the text.
    void TrimToLimit();
    // Shows the text, cuts it to the pixel width, places text and caret.
    void LayoutText();
    void RefreshVisibility();

    // The registered fields and the trigger (empty before registration).
    static std::shared_ptr<CClassField> GetActiveField();
    static std::shared_ptr<CTriggerDef> GetOnAcceptTrigger();

private:
    // Replaces both drawables, then lays out and refreshes visibility.
    void CreateDrawables();
    void ReleaseDrawables();
    void OnActiveChanged();
    // Steps 1 to 4 of a typed character: control characters, "&", "<",
    // ">", the two sets and the run-time font.
    bool PassesFilters(uint32_t codePoint);
    // Inserts at the caret within the limit; false at the limit.
    bool InsertCharacter(uint32_t codePoint);
    // Pairs UTF-16 halves as the platform reports them; false while a pair
    // is incomplete or a half stands alone.
    bool CombineSurrogates(uint32_t& codePoint);
    void MoveCaret(int32_t position);
    void EraseCharacter(int32_t index);
    void Accept();
    // The text width, showing the first count characters in the caret
    // drawable when count is below the length.
    float MeasureCaretOffset();
    std::shared_ptr<IGfxFont> FindFont() const;
    // Posts the show or hide request and (un)registers the receiver.
    void AddInputTargets();
    void RemoveInputTargets();

    bool m_Active = false;
    bool m_PixelWidth = false;
    bool m_AllSelected = false;
    bool m_RuntimeFont = false;
    float m_MaxWidth = 16.0f;
    int32_t m_MaxCharacters = 0;
    std::string m_Text;
    std::string m_FontName = "Default";
    std::string m_ValidCharset;
    std::string m_ValidCharsetTranslated;
    std::string m_InvalidCharset;
    std::shared_ptr<IGfxText2D> m_TextGfx;
    std::shared_ptr<IGfxText2D> m_CaretGfx;
    bool m_CaretShown = false;
    int32_t m_CaretPosition = 0;
    float m_BlinkTimer = 0.0f;
    int32_t m_HorizontalAlign = 0;
    int32_t m_VerticalAlign = 0;

    // Run-time state beyond the declared fields: whether the box holds its
    // input targets, how many text-input requests it made (each is withdrawn
    // when it hides), and the first half of a UTF-16 pair being typed.
    bool m_InputTargets = false;
    int m_TextInputShows = 0;
    uint32_t m_HighSurrogate = 0;
};

}  // namespace zk
