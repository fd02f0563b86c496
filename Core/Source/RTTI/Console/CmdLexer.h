#pragma once
// The lexer of console lines and of the alias file: numbers, punctuation,
// booleans and words (with quoted text and backslash escapes), skipping
// whitespace and C/C++ comments.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zk {

struct SCmdToken {
    enum EKind : int32_t {
        kNone = 0,
        kNumber = 1,
        kPunctuation = 2,
        kBoolean = 3,
        kWord = 4,
    };

    std::string text;
    EKind kind = kNone;
    bool quoted = false;      // came (partly) from a quoted section
    int64_t intValue = 0;     // numbers and booleans
    float floatValue = 0.0f;  // numbers and booleans
    bool isFloat = false;     // numbers with "." or "f"
    int32_t line = 1;
    // Where the token lies in the text, [begin, end): tokens written
    // together touch.
    size_t begin = 0;
    size_t end = 0;
};

class CmdLexer {
public:
    enum EOptions : uint32_t {
        kPunctuationEndsWord = 0x1,
        kEscapeEndsWord = 0x2,      // outside quotes
        kQuoteIsPunctuation = 0x4,  // otherwise a double quote opens quoted text
        kDotPunctuation = 0x8,      // ".." and "..."
    };

    explicit CmdLexer(uint32_t options) : m_Options(options) {}

    // Takes a private copy of the text; false when a text is already loaded.
    bool Load(const std::string& text);
    // False at the end of the text (or before any Load).
    bool NextToken(SCmdToken& token);

private:
    char Peek(size_t ahead = 0) const;
    bool IsPunctuationChar(char c) const;
    void SkipWhitespaceAndComments();
    void ReadNumber(SCmdToken& token);
    bool ReadPunctuation(SCmdToken& token);
    bool ReadBoolean(SCmdToken& token);
    // Appends the character an escape pair stands for (the pair is consumed).
    void ReadEscape(std::string& out);
    void ReadWord(SCmdToken& token);
    // One token at the position; false for an empty unquoted word.
    bool ReadToken(SCmdToken& token);

    std::string m_Text;
    size_t m_Pos = 0;
    int32_t m_Line = 1;
    size_t m_LineStart = 0;
    uint32_t m_Options;
    bool m_Loaded = false;
};

}  // namespace zk
