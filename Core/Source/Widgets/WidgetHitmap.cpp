// The widget's hit map: loaded from "Hitmap file" through the shared cache
// of hit maps, and asked at normalised coordinates.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"

#include <string>

namespace zk {

namespace {

// The name the file system registers the hit map under: files are known by
// their bare name, while data may name them with a folder
// ("textures/door_hitmap.bmp"). Empty when the file system knows neither.
std::string RegisteredHitmapName(const std::string& name) {
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files) return std::string();
    if (files->HasFile(name)) return name;
    const size_t slash = name.find_last_of("/\\");
    if (slash == std::string::npos) return std::string();
    const std::string bare = name.substr(slash + 1);
    return files->HasFile(bare) ? bare : std::string();
}

}  // namespace

void CWidget::LoadHitmap() {
    m_HitMap.reset();
    // A missing file is no fault: the rectangle decides until it appears.
    if (m_HitmapFile.empty()) return;
    const std::string registered = RegisteredHitmapName(m_HitmapFile);
    if (!registered.empty()) m_HitMap = CHitMap::GetOrCreate(registered);
}

bool CWidget::TestHitmapAt(float u, float v) const { return m_HitMap->TestPoint(u, v); }

}  // namespace zk
