#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the device tells about itself and about this process, for developer reports. What a device does not tell
/// reads as empty or 0.
namespace platform {

struct ProcessMemory {
    std::int64_t HeapReserved = 0; ///< Bytes the allocator holds for the game's objects.
    std::int64_t HeapUsed = 0;     ///< Of those, in use.
    std::int64_t TotalReserved = 0;
    std::int64_t TotalUsed = 0; ///< Resident.
};
ProcessMemory ReadProcessMemory();

struct Battery {
    std::string Status; ///< "Charging", "Discharging", "Full", "NotCharging".
    float Level = 0;    ///< 0..1.
};

struct DeviceFacts {
    std::string OperatingSystem;
    std::string DeviceName;
    std::string DeviceModel;
    std::string DeviceType; ///< "Desktop", "Handheld".
    std::string CpuType;
    int CpuCount = 0;
    int SystemMemoryMegabytes = 0;
    /// None where the device does not know.
    std::optional<Battery> BatteryState;
    float Dpi = 0;
    std::string InstallMode; ///< "DeveloperBuild", "Store", ...
    std::string Sandbox;     ///< "NotSandboxed", "Sandboxed".
    bool SupportsLocation = false;
    bool SupportsAccelerometer = false;
    bool SupportsGyroscope = false;
    bool SupportsVibration = false;
    bool SupportsAudio = true;
};
DeviceFacts ReadDeviceFacts();

} // namespace platform
