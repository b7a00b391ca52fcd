#pragma once

#include "bake/job.h"

namespace bake {

struct OvenOptions {
    fs::path ContentFolder;
    /// Holds each job's result under the hash of its inputs. Several checkouts may share it.
    fs::path CacheFolder;
    int Threads = 1;
    /// If not empty, only the jobs whose names start with it are run, and nothing is removed.
    std::string Only;
};

/// Runs the jobs whose results are not in the cache, then makes the content folder hold exactly the results.
/// Throws the first failure, with the job's name in front.
void Bake(Plan plan, const OvenOptions& options);

} // namespace bake
