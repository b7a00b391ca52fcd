/*
 * Writes each notification call to the services log as one JSON object, and works out the country
 * from the locale variables. Nothing is scheduled here: a delay is only recorded.
 */
#include "platform/desktop/desktop_notifications.h"

#include "platform/desktop/json_lines_file.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace platform {

using json = nlohmann::ordered_json;

void DesktopNotifications::Initialize() {
    ServicesLog().Append(json{{"service", "Notifications"}, {"call", "Initialize"}}.dump());
}

void DesktopNotifications::CancelAll() {
    ServicesLog().Append(json{{"service", "Notifications"}, {"call", "CancelAll"}}.dump());
}

void DesktopNotifications::Send(const LocalNotification& notification) {
    // dump without an indent stays on one line and escapes line breaks in the texts, so a record
    // never spans two lines.
    ServicesLog().Append(json{
        {"service", "Notifications"},
        {"call", "Send"},
        {"title", notification.Title},
        {"text", notification.Text},
        {"delaySeconds", notification.DelaySeconds},
        {"smallIcon", notification.SmallIcon},
        {"largeIcon", notification.LargeIcon},
        {"data",
         notification.Data}}.dump());
}

std::string DesktopRegion::CountryCode() const {
    // The first variable with a value decides, even if it names no territory: LC_ALL=C gives an
    // empty code whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) return TerritoryOf(locale);
    return {};
}

std::string DesktopRegion::TerritoryOf(std::string_view locale) {
    const std::size_t underscore = locale.find('_');
    // Two characters must follow the underscore: "en_GB" passes with 5 > 5 false, "en_G" fails
    // with 5 > 4.
    if (underscore == std::string_view::npos || underscore + 3 > locale.size()) return {};
    std::string code(locale.substr(underscore + 1, 2));
    for (char& letter : code) {
        // Digits are refused, so "es_419" gives an empty code, while "en_gb" becomes "GB".
        if (!std::isalpha(static_cast<unsigned char>(letter))) return {};
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return code;
}

} // namespace platform
