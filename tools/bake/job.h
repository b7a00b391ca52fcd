#pragma once

#include "engine/storage/binary.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Where a running job puts what it makes. Names are relative to the baked content folder.
class Output {
public:
    explicit Output(fs::path folder, fs::path content = {})
        : _folder(std::move(folder)), _content(std::move(content)) {}

    /// For a file that another program or library writes; its folder exists on return.
    fs::path PathOf(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;
    template <class T> void WriteRecord(std::string_view name, const T& record) const {
        Write(name, engine::ToBinary(record));
    }

    /// The content that the other jobs made, for a job that `ReadsContent`; empty for the others.
    const fs::path& Content() const { return _content; }

private:
    fs::path _folder;
    fs::path _content;
};

/// One cached piece of work. It runs on any thread, with the project's root as the working folder, and reports
/// trouble by throwing an exception whose message names the recipe or package at fault.
struct Job {
    /// Unique, such as "props/barrel".
    std::string Name;
    /// Every file or folder that can change the result: recipes, package files, and the job's own source code.
    /// Project files count by their bytes; package files (absolute, or in node_modules) by their size.
    std::vector<fs::path> Inputs;
    std::function<void(const Output&)> Run;
    /// Anything else that the result depends on, such as this job's own entry of a shared recipe file.
    std::string Key;
    /// A rough running time in seconds; the longest jobs start first.
    float Cost = 0;
    /// It reads what the other jobs made, so it runs once their results are in the content folder, on its own.
    bool ReadsContent = false;
};

using Plan = std::vector<Job>;

/// The files below `folder` that have this extension (any, if empty), sorted.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension = {});
/// Throws if the file cannot be read.
std::string ReadInput(const fs::path& file);

} // namespace bake
