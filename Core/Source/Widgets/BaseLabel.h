#pragma once
// CBaseLabel: the base of every text widget. It turns its caption (a
// dictionary key while "Translate text" is set, else literal text) into
// display text, breaks it into lines (LineBreaking.h) wrapped to its width,
// optionally clamps them to its height and hands the rest to the next label,
// and places one text drawable per line by its alignment. It can follow its
// text with its height ("Vertical Align" None) and its width
// (AdjustWidthToText), and hosts one label effect.
//
// Work is deferred: changes mark the layout (lines broken again) or the
// positions (drawables placed again) dirty, and Update, PreRender or a getter
// that needs the result does it once.
//
// Files: BaseLabel.cpp (class definition, fields, bound functions, setters,
// getters), BaseLabelLayout.cpp (display text, layout pass, drawables),
// BaseLabelPlacement.cpp (offsets, placing, bounds, width to text),
// BaseLabelLifecycle.cpp (life cycle, change handling, effect),
// BaseLabelChecks.cpp (font texts, the editor check, deprecated fields).
// BaseLabelTyping.cpp defines StartTypingEffect.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/LabelEffect.h"
#include "Core/Source/Widgets/TextAlignment.h"
#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class IGfxFont;
class IGfxText2D;

class CBaseLabel : public CWidget {
    ZK_RTTI_CLASS(CBaseLabel)

public:
    // Bits of the flag word.
    static constexpr uint32_t kClampTextBit = 0x200;
    static constexpr uint32_t kTranslateTextBit = 0x8000;
    static constexpr uint32_t kDisableTextAlignmentBit = 0x40000000;

    // No clamping happened (the clamp offset of UpdateLayout).
    static constexpr uint32_t kNoClamp = 0xFFFFFFFF;

    // noexcept: the reflected factories create labels with a plain new.
    // Sets "Translate text".
    CBaseLabel() noexcept;
    ~CBaseLabel() override;

    // --- Operations added by the class, in their order ---
    // Sets "Translate text", stores the caption, marks everything dirty and
    // calls OnCaptionChanged.
    virtual void SetCaption(const std::string& caption);
    // The same with "Translate text" cleared: the text shows as written.
    virtual void SetTranslatedCaption(const std::string& text);
    virtual const std::string& GetCaption() const { return m_Caption; }
    // The setters of reflected fields report a differing value as the
    // field's change, so OnPropertyChange runs.
    virtual void SetFont(const std::string& fontName);
    virtual const std::string& GetFont() const { return m_FontName; }
    virtual void SetLineSpacing(float spacing);
    virtual float GetLineSpacing() const { return m_LineSpacing; }
    virtual void SetHorizontalAlign(EHorizontalAlign::TYPE align);
    virtual EHorizontalAlign::TYPE GetHorizontalAlign() const {
        return static_cast<EHorizontalAlign::TYPE>(m_HorizontalAlign);
    }
    virtual void SetVerticalAlign(EVerticalAlign::TYPE align);
    virtual EVerticalAlign::TYPE GetVerticalAlign() const { return static_cast<EVerticalAlign::TYPE>(m_VerticalAlign); }
    // Lays out first when the layout is dirty.
    virtual unsigned GetLineCount();
    virtual float GetAscender() const { return m_Ascender; }
    virtual float GetDescender() const { return m_Descender; }
    virtual float GetLineHeight() const { return m_LineHeight; }
    // Lays out first when dirty; the line's top, baseline and bottom in the
    // label's local units.
    virtual float GetLineTop(unsigned line);
    virtual float GetLineBaseline(unsigned line);
    virtual float GetLineBottom(unsigned line);
    // The label that takes the clamped rest of the text; none here.
    virtual std::shared_ptr<CBaseLabel> GetNextLabel() { return nullptr; }
    // The layout pass. clampOffset receives the byte at which the text was
    // cut (kNoClamp when it was not), lineStarts the lines' first bytes.
    // Without a font nothing changes.
    virtual void UpdateLayout(uint32_t* clampOffset = nullptr, std::vector<uint32_t>* lineStarts = nullptr);
    // The text to show: the override text, else the caption or its
    // dictionary text.
    virtual std::string BuildDisplayText();
    virtual void OnCaptionChanged() {}
    virtual void OnLinesBuilt(const std::vector<uint32_t>&) {}
    // Places the drawables; with "Vertical Align" None the height follows.
    virtual void PositionLines();
    virtual float GetLineOffsetY(unsigned line);
    virtual float GetLineOffsetX(unsigned line);
    // False for a line that has no drawable.
    virtual bool SetLineText(unsigned line, const std::string& text);
    // Sets the object's own "No Input".
    virtual void DisableInput();
    virtual void OnLinesPositioned() {}
    virtual bool TranslateKey(const char* key, std::string& out);
    // The alignments in the text drawable's numbering.
    virtual int GetTextHorizontalAlign();
    virtual int GetTextVerticalAlign();

    // --- Text and layout ---
    // SetCaption with an empty text.
    void Clear();
    // The width becomes the widest paragraph's, rounded up.
    void AdjustWidthToText();
    // Ascender, descender and line height from the font (0 without one);
    // every drawable gets the font name.
    void UpdateFontMetrics();
    // Creates or removes drawables until there are count; false when one
    // could not be created.
    bool EnsureLineDrawables(unsigned count);
    // False when the counts differ.
    bool SetLineTexts(const std::vector<std::string>& lines);
    // The area the lines cover, in local units (all zero without lines).
    SRect2D GetTextBounds();
    // Typing effect (BaseLabelTyping.cpp).
    void StartTypingEffect(const std::string& text, float typingTime, float fadeOutDelay);
    void MarkLayoutDirty() { m_LayoutDirty = true; }
    void MarkPositionsDirty() { m_PositionsDirty = true; }
    // The text moved in from a preceding label; replaces the caption while
    // not empty. Marks layout and positions dirty.
    void SetOverrideText(const std::string& text);
    const std::string& GetOverrideText() const { return m_OverrideText; }
    const std::vector<std::shared_ptr<IGfxText2D>>& GetLines() const { return m_Lines; }
    // The font of "Font Name" through the engine root; empty without one.
    std::shared_ptr<IGfxFont> FindFont() const;
    bool IsLayoutDirty() const { return m_LayoutDirty; }
    bool IsPositionsDirty() const { return m_PositionsDirty; }
    bool IsTranslateText() const { return (m_BoolFields & kTranslateTextBit) != 0; }
    bool IsClampText() const { return (m_BoolFields & kClampTextBit) != 0; }
    bool IsTextAlignmentDisabled() const { return (m_BoolFields & kDisableTextAlignmentBit) != 0; }
    bool IsAdjustLastLineWrap() const { return m_AdjustLastLineWrap; }
    uint32_t GetTextHash() const { return m_TextHash; }
    CLabelEffect* GetEffect() const { return m_Effect.get(); }
    // Ends and deletes a running effect.
    void EndEffect();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void OnLoadResources() override;
    void Update(float timeStep) override;
    void PreRender() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    bool Validate(const HierarchyObjectPtr& object) override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    float GetHeight() override;
    float GetWidth() override;
    // The handle drag of the editor's resize tool: while the height follows
    // the text, only the width changes.
    void AlignWithin(const vec2& offset, int32_t anchor) override;
    void UpdateGfxColor() override;
    void OnSizeChanged() override;

    // The registered fields (empty before registration).
    static std::shared_ptr<CClassField> GetLineSpacingField();
    static std::shared_ptr<CClassField> GetFontNameField();
    static std::shared_ptr<CClassField> GetDisableTextAlignmentField();
    static std::shared_ptr<CClassField> GetClampTextField();
    static std::shared_ptr<CClassField> GetAdjustLastLineWrapField();
    static std::shared_ptr<CClassField> GetHorizontalAlignField();
    static std::shared_ptr<CClassField> GetVerticalAlignField();

protected:
    // Runs the layout pass and the placing when their flags are set.
    void RefreshDirtyLayout();
    // Sets the display text again for a dynamic key; marks everything dirty
    // when its hash changed.
    void CheckDynamicText();

    float m_LineSpacing = 0.0f;          // "Line Spacing"
    std::string m_FontName = "Default";  // "Font Name"
    std::string m_Caption;               // "Caption" (registered by subclasses)
    std::string m_OverrideText;          // moved in by clamping
    // The alignments are stored as integers holding the enumerations (files
    // and the editor see them so).
    int32_t m_HorizontalAlign = EHorizontalAlign::Left;  // "Horizontal Align"
    int32_t m_VerticalAlign = EVerticalAlign::None;      // "Vertical Align"
    bool m_LayoutDirty = true;
    bool m_PositionsDirty = true;
    bool m_Resizing = false;                           // changing its own height
    bool m_AdjustLastLineWrap = true;                  // "Adjust Last Line Wrap"
    uint32_t m_TextHash = 0;                           // of a dynamic key's text, else 0
    std::vector<std::shared_ptr<IGfxText2D>> m_Lines;  // one drawable per line
    float m_Ascender = 0.0f;
    float m_Descender = 0.0f;
    float m_LineHeight = 0.0f;
    std::unique_ptr<CLabelEffect> m_Effect;  // the running effect

private:
    // Clamping of the layout pass: keeps the lines that fit the height and
    // answers the first byte dropped (kNoClamp when none was).
    uint32_t ClampLines(std::vector<std::string>& lines, std::vector<uint32_t>& starts) const;
    // The next label shows the text from the clamp offset on (empty when
    // nothing was clamped).
    void HandRestToNextLabel(const std::string& text, uint32_t clampOffset);
    // Alignment, spacing and clamping changes.
    void OnPresentationFieldChange(const std::shared_ptr<CClassField>& field);

    bool m_Refreshing = false;  // RefreshDirtyLayout runs
};

}  // namespace zk
