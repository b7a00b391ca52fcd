/*
 * Checks that the stored quality reaches the renderer at two moments: shortly after a
 * QualitySystem is made, and when the pause menu's quality button event is raised.
 */
#include "engine/render/renderer.h"
#include "foundation/settings/quality_system.h"
#include "foundation/settings/settings.h"
#include "support/save_test.h"
#include "ui/pause/pause_ui.h"

namespace sequora {
namespace {

using QualitySystemTest = SaveTest;

TEST_F(QualitySystemTest, TheRendererFollowsTheStoredQualityAtStartAndOnRequest) {
    const auto& renderer = engine::World::Get<engine::Renderer>();
    Settings::Instance()->UpdateQuality(QualityTypes::High);
    Make<QualitySystem>();
    RunFor(0.3f);
    EXPECT_EQ(renderer.Quality(), 2);

    Settings::Instance()->UpdateQuality(QualityTypes::Middle);
    // The level is read with no frame run in between, so the event itself must apply it.
    PauseUI::OnQualityButtonClick.Raise();
    EXPECT_EQ(renderer.Quality(), 1);
}

} // namespace
} // namespace sequora
