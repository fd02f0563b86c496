// The edit box's keyboard: typed characters through the filters and the
// limits, the caret and deletion keys, accept and cancel, and the test that
// the box sits in the topmost dialog.

#include "Core/Source/Widgets/EditBox.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

namespace {

constexpr uint32_t kHighSurrogateFirst = 0xD800;
constexpr uint32_t kLowSurrogateFirst = 0xDC00;
constexpr uint32_t kSurrogateEnd = 0xE000;

bool ContainsCodePoint(const std::string& text, uint32_t codePoint) {
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor < end)
        if (DecodeUtf8Char(cursor, end) == codePoint) return true;
    return false;
}

}  // namespace

bool CEditBox::IsInTopDialog() {
    std::shared_ptr<CDialog> dialog = FindParentDialog();
    CHierarchy* hierarchy = GetHierarchyRaw();
    return dialog && hierarchy && hierarchy->GetTopDialog() == dialog;
}

bool CEditBox::TakesKeyboardInput() { return m_Active && IsVisible() && IsInTopDialog(); }

bool CEditBox::CombineSurrogates(uint32_t& codePoint) {
    if (codePoint >= kHighSurrogateFirst && codePoint < kLowSurrogateFirst) {
        m_HighSurrogate = codePoint;
        return false;
    }
    if (codePoint >= kLowSurrogateFirst && codePoint < kSurrogateEnd) {
        const uint32_t high = m_HighSurrogate;
        m_HighSurrogate = 0;
        if (high == 0) return false;
        codePoint = 0x10000 + ((high - kHighSurrogateFirst) << 10) + (codePoint - kLowSurrogateFirst);
        return true;
    }
    m_HighSurrogate = 0;
    return true;
}

bool CEditBox::PassesFilters(uint32_t codePoint) {
    if (codePoint < 0x20 || codePoint == 0x7F || codePoint == '&' || codePoint == '<' || codePoint == '>') return false;
    const std::string& valid = GetValidCharset();
    if (!valid.empty() && !ContainsCodePoint(valid, codePoint)) return false;
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    const std::string invalid =
        locale && !m_InvalidCharset.empty() ? locale->Translate(m_InvalidCharset) : m_InvalidCharset;
    if (ContainsCodePoint(invalid, codePoint)) return false;
    return !m_RuntimeFont || CanDrawCharacter(codePoint);
}

bool CEditBox::InsertCharacter(uint32_t codePoint) {
    const int32_t length = static_cast<int32_t>(Utf8Length(m_Text));
    const bool full = m_PixelWidth ? (m_MaxCharacters > 0 && length >= m_MaxCharacters) : length >= GetCharacterLimit();
    if (full) return false;
    std::string encoded;
    AppendUtf8(encoded, codePoint);
    m_Text.insert(Utf8Advance(m_Text, static_cast<size_t>(m_CaretPosition)), encoded);
    return true;
}

bool CEditBox::KeyboardChar(const SKeyboardChar& character) {
    if (!TakesKeyboardInput()) return false;
    uint32_t codePoint = character.character;
    if (!CombineSurrogates(codePoint) || !PassesFilters(codePoint)) return false;
    if (m_AllSelected) {
        m_AllSelected = false;
        Clear();
    }
    if (m_PixelWidth && !m_TextGfx) return true;
    // At the limit the character is consumed without being inserted.
    if (InsertCharacter(codePoint)) ++m_CaretPosition;
    LayoutText();
    return true;
}

void CEditBox::MoveCaret(int32_t position) {
    m_AllSelected = false;
    if (position == m_CaretPosition) return;
    m_CaretPosition = position;
    LayoutText();
}

void CEditBox::EraseCharacter(int32_t index) {
    Utf8Erase(m_Text, static_cast<size_t>(index), 1);
    LayoutText();
}

void CEditBox::Accept() {
    // Enter counts only without a modifier held.
    std::shared_ptr<IInput> input = GetInput();
    if (input && input->GetModifiers() != 0) return;
    FireTrigger(GetOnAcceptTrigger());
    FireActions("OnAccept");
}

bool CEditBox::KeyboardKeyDown(int32_t key) {
    if (!TakesKeyboardInput()) return false;
    const int32_t length = static_cast<int32_t>(Utf8Length(m_Text));
    switch (key) {
        case kKeyRight:
            MoveCaret(std::min(m_CaretPosition + 1, length));
            break;
        case kKeyLeft:
            MoveCaret(std::max(m_CaretPosition - 1, 0));
            break;
        case kKeyHome:
            MoveCaret(0);
            break;
        case kKeyEnd:
            MoveCaret(length);
            break;
        case kKeyBackspace:
        case kKeyDelete:
            if (m_AllSelected) {
                m_AllSelected = false;
                Clear();
            } else if (key == kKeyBackspace && length > 0 && m_CaretPosition > 0) {
                --m_CaretPosition;
                EraseCharacter(m_CaretPosition);
            } else if (key == kKeyDelete && m_CaretPosition < length) {
                EraseCharacter(m_CaretPosition);
            }
            break;
        case kKeyEnter:
            Accept();
            break;
        case kKeyEscape:
            FireActions("OnCancel");
            break;
        default:
            break;
    }
    return true;
}

}  // namespace zk
