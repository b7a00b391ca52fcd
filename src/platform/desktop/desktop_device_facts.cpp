/*
 * Gathers the process's memory figures and the machine's facts from uname, sysconf, the allocator
 * and text files under /proc and /sys. Nothing is cached, so each call asks the system again. A
 * text file that cannot be opened reads as an empty line, which the callers turn into a default or
 * a missing value.
 */
#include "platform/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <malloc.h>
#include <string>

namespace platform {
namespace {

std::string FirstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    // The first match is enough, as the file repeats the line for each processor; + 2 skips the
    // colon and the space after it.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    return {};
}

std::optional<Battery> ReadBattery() {
    const std::string folder = "/sys/class/power_supply/BAT0/";
    const std::string status = FirstLine(folder + "status");
    // Without a status there is no battery to report, which differs from a battery at level 0.
    if (status.empty()) return std::nullopt;
    const std::string capacity = FirstLine(folder + "capacity");
    Battery battery{status == "Not charging" ? "NotCharging" : status};
    // The file holds a percentage, so "87" becomes 0.87.
    battery.Level = capacity.empty() ? 0 : std::stof(capacity) / 100;
    return battery;
}

} // namespace

ProcessMemory ReadProcessMemory() {
    // The word struct is needed here, because the function of the same name hides the type.
    const struct mallinfo2 heap = mallinfo2();
    ProcessMemory memory;
    // Blocks that the allocator maps directly are counted in hblkhd and not in arena or uordblks,
    // so both sums add them.
    memory.HeapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
    memory.HeapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    // These two figures are in pages: 5000 resident pages of 4096 bytes are 20480000 bytes.
    statm >> pages >> resident;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    memory.TotalReserved = pages * pageSize;
    memory.TotalUsed = resident * pageSize;
    return memory;
}

DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    utsname system{};
    if (uname(&system) == 0) {
        facts.OperatingSystem = std::string(system.sysname) + " " + system.release;
        facts.DeviceName = system.nodename;
    }
    const std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    facts.DeviceModel = model.empty() ? "PC" : model;
    facts.DeviceType = "Desktop";
    facts.CpuType = CpuModel();
    facts.CpuCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes give 16384.
    facts.SystemMemoryMegabytes =
        static_cast<int>(static_cast<std::int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1 << 20));
    facts.BatteryState = ReadBattery();
    facts.InstallMode = "DeveloperBuild";
    facts.Sandbox = "NotSandboxed";
    return facts;
}

} // namespace platform
