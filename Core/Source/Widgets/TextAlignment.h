#pragma once
// Alignment values shared by labels, buttons and the edit box. They are
// stored as 32-bit integers in hierarchy files; each widget says how it
// places each value.

#include <cstdint>

namespace zk {

namespace EHorizontalAlign {
// Any value other than Left and Right places like Center.
enum TYPE : int32_t { Left = 0, Right = 1, Center = 2 };
}  // namespace EHorizontalAlign

namespace EVerticalAlign {
// None: the label's height follows its text (lines placed as Top).
// Justify: the lines spread over the height, first at the top, last at the
// bottom.
enum TYPE : int32_t { None = 0, Top = 1, Center = 2, Bottom = 3, Justify = 4 };
}  // namespace EVerticalAlign

}  // namespace zk
