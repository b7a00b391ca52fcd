/*
 * Runs the jobs of a plan whose results are not cached yet and copies all results into the content
 * folder. Each job's fingerprint names its cache folder, so a changed key or input leads to a new
 * folder and an existing one means finished work. Bake makes two passes, because jobs that read
 * content need the first pass published. Within a pass, RunAll shares the due jobs among threads,
 * and files are published only after all of them have succeeded.
 */
#include "bake/oven.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace bake {
namespace {

/// The baked formats themselves: when they change, everything is baked again.
const fs::path FormatSources[] = {"src/engine/assets/model_data.h", "src/engine/storage/binary.h"};

std::size_t Hash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

class Fingerprints {
public:
    std::string Of(const Job& job) {
        std::string all = job.Name + '\n' + job.Key;
        for (const fs::path& input : FormatSources) all += Of(input);
        for (const fs::path& input : job.Inputs) all += Of(input);
        return fmt::format("{:016x}", Hash(all));
    }

private:
    const std::string& Of(const fs::path& input) {
        // A finished print starts with a space and is never empty, so empty means not worked out
        // yet. Map entries stay in place, so the returned reference remains valid.
        std::string& print = _known[input];
        if (!print.empty()) return print;
        const bool isPackaged = input.is_absolute() || *input.begin() == "node_modules";
        if (!fs::exists(input))
            throw std::runtime_error(input.string() + " is missing" + (isPackaged ? " (./play installs it)" : ""));
        std::string all;
        // Packaged files count by path and size alone, which spares reading them; other files are
        // hashed in full. Since paths are included, a renamed file changes the print too.
        for (const fs::path& file : fs::is_directory(input) ? FilesIn(input) : std::vector{input})
            all += fmt::format("{} {}\n", file.string(), isPackaged ? fs::file_size(file) : Hash(ReadInput(file)));
        return print = fmt::format(" {:x}", Hash(all));
    }

    std::map<fs::path, std::string> _known;
};

/// Keeps two bakes that share a cache from doing the same job at once.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : _file(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        // Waits until any other holder is done. Closing the file gives up the lock, which is why
        // the object must not be copied.
        flock(_file, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() { close(_file); }

private:
    int _file;
};

struct Batch {
    // Points into the plan, which must not be sorted or thinned out while batches exist.
    const Job* Work;
    fs::path Result;
};

void Run(const Batch& batch, const fs::path& content) {
    const FileLock lock(batch.Result.string() + ".lock");
    // Checked again under the lock, as another bake may have finished this job during the wait.
    if (fs::exists(batch.Result)) return;
    const fs::path unfinished = batch.Result.string() + ".unfinished";
    fs::remove_all(unfinished);
    fs::create_directories(unfinished);
    batch.Work->Run(batch.Work->ReadsContent ? Output(unfinished, content) : Output(unfinished));
    // The rename makes the result appear all at once. A job that throws leaves only the unfinished
    // folder, which the next attempt clears.
    fs::rename(unfinished, batch.Result);
}

void RunAll(const std::vector<Batch>& batches, int threadCount, const fs::path& content) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t done = 0;
    std::string failure;
    const bool isTerminal = isatty(STDERR_FILENO);
    const auto work = [&] {
        for (std::size_t index = next++; index < batches.size(); index = next++) {
            const std::string& name = batches[index].Work->Name;
            try {
                Run(batches[index], content);
                const std::lock_guard lock(mutex);
                if (isTerminal) fmt::print(stderr, "\r\033[KBaking [{}/{}] {}", ++done, batches.size(), name);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                if (failure.empty()) failure = name + ": " + error.what();
                // Leaves no index for any worker to take; jobs already running still finish.
                next = batches.size();
            }
        }
    };
    fmt::print(stderr, "Baking {} pieces of content", batches.size());
    std::vector<std::jthread> threads;
    for (int count = 0; count < threadCount; ++count) threads.emplace_back(work);
    // Destroying a jthread joins it, so after this `failure` can be read without the mutex.
    threads.clear();
    fmt::print(stderr, "\n");
    if (!failure.empty()) throw std::runtime_error(failure);
}

/// A copy keeps its source's time stamp, which is how the next bake knows that it is current.
void Publish(const fs::path& source, const fs::path& target) {
    std::error_code error;
    const auto stamp = fs::last_write_time(source);
    // A missing target sets `error` and yields a time that does not match, so it gets copied.
    if (fs::last_write_time(target, error) == stamp && fs::file_size(target, error) == fs::file_size(source)) return;
    fs::create_directories(target.parent_path());
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    fs::last_write_time(target, stamp);
}

} // namespace

void Bake(Plan plan, const OvenOptions& options) {
    std::erase_if(plan, [&](const Job& job) { return !job.Name.starts_with(options.Only); });
    // The costliest jobs start first, so that a long one does not begin last and keep the other
    // threads idle.
    std::ranges::stable_sort(plan, std::greater(), &Job::Cost);
    fs::create_directories(options.CacheFolder);

    Fingerprints fingerprints;
    std::set<fs::path> published;
    // First what is made from the recipes, then what is made from that.
    for (const bool readsContent : {false, true}) {
        std::vector<Batch> all;
        std::vector<Batch> due;
        for (const Job& job : plan) {
            if (job.ReadsContent != readsContent) continue;
            // Taken within the pass, so an input that the first pass publishes is read after it
            // has been written.
            all.push_back({&job, options.CacheFolder / fingerprints.Of(job)});
            if (!fs::exists(all.back().Result)) due.push_back(all.back());
        }
        if (!due.empty()) RunAll(due, readsContent ? 1 : std::max(options.Threads, 1), options.ContentFolder);
        for (const Batch& batch : all) {
            for (const fs::path& file : FilesIn(batch.Result)) {
                const fs::path target = options.ContentFolder / file.lexically_relative(batch.Result);
                // Cached results are checked as well, so a clash between two jobs shows up in
                // every bake that includes both.
                if (!published.insert(target).second)
                    throw std::runtime_error(batch.Work->Name + ": another job also makes " + target.string());
                Publish(file, target);
            }
        }
    }
    // A partial bake knows only its own files and would delete everyone else's below.
    if (!options.Only.empty()) return;
    for (const fs::path& file : FilesIn(options.ContentFolder))
        if (!published.contains(file)) fs::remove(file);
}

} // namespace bake
