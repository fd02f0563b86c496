#include "Core/Source/Cursor/Cursor.h"

namespace zk {
namespace {

std::shared_ptr<ICursor> g_Cursor;

}  // namespace

std::shared_ptr<ICursor> GetCursor() { return g_Cursor; }

void SetCursor(const std::shared_ptr<ICursor>& cursor) { g_Cursor = cursor; }

}  // namespace zk
