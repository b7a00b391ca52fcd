/*
 * Gives jobs their access to files: it writes results below the output folder, and lists and reads
 * inputs. A failed read or write becomes an exception that names the file.
 */
#include "bake/job.h"

#include "engine/storage/files.h"

#include <algorithm>
#include <fstream>

namespace bake {

fs::path Output::PathOf(std::string_view name) const {
    // The name must be relative, as joining an absolute path would drop `_folder`.
    fs::path file = _folder / name;
    fs::create_directories(file.parent_path());
    return file;
}

void Output::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = PathOf(name);
    // Flushing here brings a late failure, such as a full disk, into the test.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directories are walked in no fixed order.
    std::ranges::sort(files);
    return files;
}

std::string ReadInput(const fs::path& file) {
    if (auto bytes = engine::ReadFile(file)) return std::move(*bytes);
    throw std::runtime_error("cannot read " + file.string());
}

} // namespace bake
