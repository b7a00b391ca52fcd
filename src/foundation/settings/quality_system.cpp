/*
 * Copies the stored graphics quality to the renderer and tells listeners the level, once after a
 * short delay from the start and again at each click of the pause menu's quality button.
 */
#include "foundation/settings/quality_system.h"

#include "engine/core/enum.h"
#include "engine/render/renderer.h"
#include "foundation/global_constants.h"
#include "foundation/settings/settings.h"
#include "ui/pause/pause_ui.h"

namespace sequora {

void QualitySystem::OnEnable() { Listen(PauseUI::OnQualityButtonClick, &QualitySystem::UpdateQuality); }

void QualitySystem::Start() {
    Invoke("Initialize", GlobalConstants::AnimationDuration02, [this] { Initialize(); });
}

void QualitySystem::Initialize() {
    UpdateQuality();
    OnSetQualityLevel.Raise(Settings::Instance()->Quality());
}

void QualitySystem::UpdateQuality() {
    const QualityTypes quality = Settings::Instance()->Quality();
    auto& renderer = engine::World::Get<engine::Renderer>();
    // The renderer is touched only when its level differs, but the event below goes out either
    // way.
    if (renderer.Quality() != engine::ToInt(quality)) renderer.SetQuality(engine::ToInt(quality));
    OnSetQualityLevel.Raise(quality);
}

} // namespace sequora
