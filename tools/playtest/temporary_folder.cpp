/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents when the object dies.
 */
#include "playtest/temporary_folder.h"

#include "engine/core/fault.h"

#include <cstdlib>

namespace playtest {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "sequora-XXXXXX";
    // mkdtemp replaces the X's in this very buffer, so afterwards `name` is the real path.
    if (!mkdtemp(name.data())) throw engine::FatalError("cannot make a temporary folder like " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace playtest
