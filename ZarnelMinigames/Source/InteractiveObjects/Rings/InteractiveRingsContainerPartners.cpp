// The rings container's partner links, read from "Partners description".
// Entries "A;B;F" (source ring A, partner ring B, both counted from 1, and a
// signed whole factor F) are separated by a backslash and one more
// character: designers type the two characters of "\n" into the field, so
// a real line break separates nothing. Ring numbers are unsigned decimal
// digits with spaces around them; the factor may have leading spaces and a
// sign, and whatever follows it up to the next separator is ignored.
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <cstdint>
#include <string>

namespace zk {

namespace {

// Beyond any ring count, so an overlong number is simply out of range.
constexpr int64_t kIrNumberCap = int64_t{1} << 40;

// A run of spaces and digits at pos; its digits form the number. Answers
// 0 when the run holds no digit.
int64_t IrReadRingNumber(const std::string& text, size_t& pos) {
    int64_t value = 0;
    for (; pos < text.size() && (text[pos] == ' ' || (text[pos] >= '0' && text[pos] <= '9')); ++pos)
        if (text[pos] != ' ' && value < kIrNumberCap) value = value * 10 + (text[pos] - '0');
    return value;
}

bool IrIsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A signed decimal integer as atoi reads it (leading white space, a sign,
// digits; 0 when there are none), held within the range of an int.
int32_t IrReadFactor(const std::string& text, size_t& pos) {
    while (pos < text.size() && IrIsWhiteSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        if (value <= INT32_MAX) value = value * 10 + (text[pos] - '0');
    if (value > INT32_MAX) value = negative ? int64_t{INT32_MAX} + 1 : INT32_MAX;
    return static_cast<int32_t>(negative ? -value : value);
}

bool IrTakeSemicolon(const std::string& text, size_t& pos) {
    if (pos >= text.size() || text[pos] != ';') return false;
    ++pos;
    return true;
}

}  // namespace

bool CInteractiveRingsContainer::ParsePartners() {
    const std::string& text = m_PartnersDescription;
    const auto count = static_cast<int64_t>(m_Rings.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const int64_t source = IrReadRingNumber(text, pos);
        if (!IrTakeSemicolon(text, pos)) return false;
        const int64_t partner = IrReadRingNumber(text, pos);
        if (!IrTakeSemicolon(text, pos)) return false;
        const int32_t factor = IrReadFactor(text, pos);
        if (source < 1 || source > count || partner < 1 || partner > count || source == partner) return false;
        const auto partnerIndex = static_cast<size_t>(partner - 1);
        m_Rings[static_cast<size_t>(source - 1)].partners.push_back(
            SRingPartner{m_Rings[partnerIndex].ring, static_cast<float>(factor), static_cast<int32_t>(partnerIndex)});
        // The rest of the entry up to the separator is ignored; without a
        // further separator the text ends here.
        const size_t separator = text.find('\\', pos);
        if (separator == std::string::npos) return true;
        pos = separator + 2;
    }
    return true;
}

}  // namespace zk
