// The widget's hit map: loaded from "Hitmap file" through the shared cache
// of hit maps, and asked at normalised coordinates.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

bool HitmapFileExists(const std::string& name) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    return files && files->HasFile(name);
}

}  // namespace

void CWidget::LoadHitmap() {
    m_HitMap.reset();
    // A missing file is no fault: the rectangle decides until it appears.
    if (m_HitmapFile.empty() || !HitmapFileExists(m_HitmapFile)) return;
    m_HitMap = CHitMap::GetOrCreate(m_HitmapFile);
}

bool CWidget::TestHitmapAt(float u, float v) const { return m_HitMap->TestPoint(u, v); }

}  // namespace zk
