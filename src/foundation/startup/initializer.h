#pragma once

#include "foundation/singleton_behaviour.h"
#include "foundation/startup/languages.h"

#include <optional>

namespace sequora {

enum class BuildTypes { Test, Release };

struct InitializerOptions {
    BuildTypes BuildType = BuildTypes::Release;
    /// Overrides the device's language for the whole run.
    std::optional<Languages> PredefinedLanguage;
};

/// The first manager to wake: it caps the frame rate and chooses the language, and knows what build this is.
class Initializer final : public SingletonBehaviourDontDestroy<Initializer> {
public:
    // How many seconds other managers wait before they start.
    static constexpr float InitializeGA = 0.1f;
    static constexpr float CountryFirstInitializeTime = 0.5f;
    static constexpr float CountryBaseInitializeTime = 0.5f;
    static constexpr float LocalizeDelay_PauseUI = 0.5f;

    explicit Initializer(InitializerOptions options = {}) : _options(options) {}

    BuildTypes BuildType() const { return _options.BuildType; }
    Languages Language() const { return _language; }
    bool IsOverrideLanguage() const { return _options.PredefinedLanguage.has_value(); }

    /// For developers: erases the preferences and the saved game.
    static void DeleteSaveFile();

private:
    void AfterInit() override;
    void ChooseLanguage();

    InitializerOptions _options;
    Languages _language = Languages::Russian;
};

} // namespace sequora
