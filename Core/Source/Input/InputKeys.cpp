#include "Core/Source/Input/InputKeys.h"

#include "Core/Source/Input/LowLevelEvent.h"

#include <cstring>

namespace zk {

namespace {

// Characters of key codes 108 to 130, one each.
constexpr char kPunctuation[] = "!#$%^&()_=[]{};:\\|'\"?<>";
constexpr int kFirstPunctuationKey = 108;
constexpr int kPunctuationCount = sizeof(kPunctuation) - 1;
// Key codes 28 to 33: the keypad operators.
constexpr char kKeypadOperators[] = "*+,-./";

struct KeySymbol {
    int key;
    int symbol;
};

constexpr KeySymbol kSymbols[] = {
    {4, 0x2192},  {5, 0x2190},  {6, 0x2191},  {7, 0x2193},  {8, 0x2318},  {10, 0x2408}, {11, 0x2326},
    {17, 0x2399}, {18, 0x2423}, {19, 0x23CE}, {20, 0x21B9}, {21, 0x21EA}, {23, 0x241B},
};

bool HasNoSymbol(int key) {
    return key == 12 || key == 13 || key == 14 || key == 22 || (key >= 24 && key <= 27) || (key >= 82 && key <= 105) ||
           (key >= 131 && key <= 134);
}

}  // namespace

std::string GetInputKeyName(int) { return "Unknown input key code"; }

char InputKeyToChar(int key) {
    if (key == 18) return ' ';
    if (key == 19) return '\n';
    if (key == 20) return '\t';
    if (key >= 28 && key <= 33) return kKeypadOperators[key - 28];
    if (key == 34) return ',';
    if (key == 35) return '.';
    if (key >= 36 && key <= 61) return static_cast<char>('a' + (key - 36));
    if (key >= 62 && key <= 71) return static_cast<char>('0' + (key - 62));
    if (key >= 72 && key <= 81) return static_cast<char>('0' + (key - 72));
    if (key == 106) return '~';
    if (key >= kFirstPunctuationKey && key < kFirstPunctuationKey + kPunctuationCount) {
        return kPunctuation[key - kFirstPunctuationKey];
    }
    return 0;
}

int InputKeyToSymbol(int key) {
    for (const KeySymbol& s : kSymbols) {
        if (s.key == key) return s.symbol;
    }
    if (HasNoSymbol(key)) return 0;
    return static_cast<unsigned char>(InputKeyToChar(key));
}

int InputCharToKey(int ch) {
    if (ch >= 'A' && ch <= 'Z') return 36 + (ch - 'A');
    if (ch >= 'a' && ch <= 'z') return 36 + (ch - 'a');
    if (ch >= '0' && ch <= '9') return 62 + (ch - '0');
    switch (ch) {
        case '*':
            return 28;
        case '+':
            return 29;
        case ',':
            return 34;
        case '-':
            return 31;
        case '.':
            return 35;
        case '/':
            return 33;
        case '~':
            return 106;
        case '`':
            return 107;
        default:
            break;
    }
    if (ch > 0 && ch < 128) {
        const char* found = std::strchr(kPunctuation, ch);
        if (found != nullptr) return kFirstPunctuationKey + static_cast<int>(found - kPunctuation);
    }
    return kNoKey;
}

int InputMouseButtonToKey(int button) {
    if (button >= 0 && button <= 2) return button + 1;
    return kNoKey;
}

bool InputKeyToMouseButton(int key, int& button) {
    if (key >= 1 && key <= 3) {
        button = key - 1;
        return true;
    }
    button = -1;
    return false;
}

}  // namespace zk
