#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sequora::studio {

/// What an entry shows: a yes or no, a number, a text, or nothing.
using InfoValue = std::variant<std::monostate, bool, std::int64_t, float, std::string>;

/// One titled fact. A fact whose reading fails shows "Error (its kind)".
class InfoEntry {
public:
    /// Read anew at every access.
    static InfoEntry Create(std::string title, std::function<InfoValue()> getter, bool isPrivate = false);
    /// Fixed when the entry is made.
    static InfoEntry Create(std::string title, InfoValue value, bool isPrivate = false);

    const std::string& Title() const { return title; }
    bool IsPrivate() const { return isPrivate; }
    InfoValue Value() const;
    /// The value as a report writes it.
    std::string ValueText() const;

private:
    std::string title;
    bool isPrivate = false;
    std::function<InfoValue()> getter;
};

/// Facts about the device, the display, the running game and the graphics hardware, grouped by category in the
/// order they were added, for a developer's report.
class StandardSystemInformationService {
public:
    using Category = std::pair<std::string, std::vector<InfoEntry>>;

    StandardSystemInformationService() : info(CreateDefaultSet()) {}

    std::vector<std::string> GetCategories() const;
    /// An unknown title is logged and gives nothing.
    std::vector<InfoEntry> GetInfo(const std::string& category) const;
    std::string GetDefaultSetString(const std::string& category, const std::string& nameColor = "#BCBCBC",
                                    const std::string& tickChar = "\u2713",
                                    const std::string& crossChar = "\u00D7") const;
    /// Category title to entry title to value text; the private entries only when asked for.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
    CreateReport(bool includePrivate = false) const;

    /// Aligned lines: every value starts three characters after the longest title. Empty for no entries.
    static std::string InfoBlockToString(const std::vector<InfoEntry>& entries,
                                         const std::string& nameColor = "#BCBCBC",
                                         const std::string& tickChar = "\u2713",
                                         const std::string& crossChar = "\u00D7");
    /// The drawing counters of the performance metrics, now.
    static std::vector<InfoEntry> GetStatisticsSet();

private:
    static std::vector<Category> CreateDefaultSet();

    std::vector<Category> info;
};

} // namespace sequora::studio
