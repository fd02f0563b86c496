#pragma once
// The kinds of game content by number, as old data stored them: 0 the
// standard game, 1 the collector's-edition content, 2 the extras.

#include <cstdint>

namespace zk {

// The project's name of the content of that kind; null for other numbers.
inline const char* GameContentNameOfKind(int32_t kind) {
    switch (kind) {
        case 0:
            return "Content_SE";
        case 1:
            return "Content_CE";
        case 2:
            return "Content_Extras";
        default:
            return nullptr;
    }
}

}  // namespace zk
