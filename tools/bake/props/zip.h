#pragma once

#include "bake/job.h"

#include <fstream>
#include <map>

namespace bake {

/// Reads single files out of a zip archive.
class Zip {
public:
    explicit Zip(const fs::path& file);

    bool Has(const std::string& name) const { return _entries.contains(name); }
    /// Throws if it is missing or damaged.
    std::string Read(const std::string& name);

private:
    struct Entry {
        std::size_t Header, PackedSize, Size;
        bool IsPacked;
    };

    std::string ReadBytes(std::size_t offset, std::size_t count);

    fs::path _path;
    std::ifstream _file;
    std::map<std::string, Entry> _entries;
};

} // namespace bake
