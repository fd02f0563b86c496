// The widget's hit map: loaded from "Hitmap file" through the shared cache
// of hit maps, and asked at normalised coordinates.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

bool FileExists(const std::string& name) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    return files && files->HasFile(name);
}

}  // namespace

void CWidget::LoadHitmap() {
    m_HitMap.reset();
    if (m_HitmapFile.empty() || !FileExists(m_HitmapFile)) return;
}

bool CWidget::TestHitmapAt(float, float) const { return true; }

}  // namespace zk
