/*
 * Sets the frame rate and the language as this manager initializes, and offers a way to wipe
 * stored data.
 */
#include "foundation/startup/initializer.h"

#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "foundation/global_game_prefs.h"

namespace sequora {
namespace {

constexpr int FrameRate = 60;

} // namespace

void Initializer::AfterInit() {
    SingletonBehaviourDontDestroy::AfterInit();
    engine::Application::Current().TargetFrameRate = FrameRate;
    ChooseLanguage();
}

void Initializer::ChooseLanguage() {
    // The game has no language setting: it follows the device at every start, and only notes the result.
    const Languages deviceLanguage = LanguageForDevice(engine::Application::Current().SystemLanguage);
    // The note holds the device's language even when a predefined one overrides it: a German
    // device with Polish predefined stores German and shows Polish.
    engine::Preferences::Current().SetString(GlobalGamePrefs::Language, engine::ToText(deviceLanguage));

    _language = _options.PredefinedLanguage.value_or(deviceLanguage);
    engine::Localization::SetLanguage(engine::EnumName(_language));
}

void Initializer::DeleteSaveFile() {
    // This clears every preference, not just the language: the accepted terms go too.
    engine::Preferences::Current().DeleteAll();
    engine::SaveStore::Current().DeleteFile();
    engine::log::Info("Очищено!");
}

} // namespace sequora
