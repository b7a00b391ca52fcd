/*
 * Finds the settings folder by climbing from the executable's folder, no further than the
 * filesystem root; content is expected beside the executable.
 */
#include "app/folders.h"

namespace sequora {

engine::WorldOptions FindFolders() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path root = programFolder;
    while (root.has_relative_path() && !fs::is_directory(root / "settings")) root = root.parent_path();
    return {.ContentFolder = programFolder / "content", .SettingsFolder = root / "settings"};
}

} // namespace sequora
