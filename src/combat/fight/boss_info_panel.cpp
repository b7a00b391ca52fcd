/*
 * Turns the fight's events into what the panel shows. An opponent's arrival fills the bars and
 * schedules the panel to appear after a delay, health events move the bars, and a defeat hides it.
 * Two flags decide whether it may be seen: _isActive says that an opponent is present,
 * _isMiniGameActive that a mini-game is running.
 */
#include "combat/fight/boss_info_panel.h"

#include "combat/boss/boss.h"
#include "combat/horde/horde_spawner.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "player/stations/mini_game.h"

using namespace engine;

namespace sequora {

void BossInfoPanel::OnEnable() {
    Listen(BossView::OnInitializeBoss, &BossInfoPanel::OnInitializeBoss);
    Listen(BossView::OnUpdateBossHealth, &BossInfoPanel::OnUpdateBossHealth);
    Listen(Boss::OnDeath, [this] { OnDefeat(); });
    Listen(HordeSpawner::OnInitializeHorde, &BossInfoPanel::OnInitializeHorde);
    Listen(HordeSpawner::OnUpdateHordeHealth, &BossInfoPanel::OnUpdateBossHealth);
    Listen(HordeSpawner::OnDefeatHorde, [this] { OnDefeat(); });
    Listen(MiniGame::OnStartMiniGame, [this] { OnEnterMiniGame(); });
    Listen(MiniGame::OnExitMiniGame, [this] { OnExitMiniGame(); });
}

bool BossInfoPanel::IsShownNow() const { return _panelGroup->Alpha() > 0; }
float BossInfoPanel::HealthFill() const { return _healthBarFiller->Fill(); }
float BossInfoPanel::ArmorFill() const { return _armorBarFiller->Fill(); }
bool BossInfoPanel::IsArmorBarShown() const { return _armorBarContainer->IsActiveSelf(); }

void BossInfoPanel::OnInitializeBoss(std::string_view name) { Initialize(name, true); }

void BossInfoPanel::OnInitializeHorde(std::string_view name) { Initialize(name, false); }

void BossInfoPanel::Initialize(std::string_view name, bool hasArmor) {
    _name->SetText(name);
    _healthBarFiller->SetFill(1);
    _healthBarSmoothFiller->SetFill(1);
    _armorBarFiller->SetFill(hasArmor ? 1 : 0);
    _armorBarSmoothFiller->SetFill(hasArmor ? 1 : 0);
    _healthBarContainer->SetActive(true);
    _armorBarContainer->SetActive(hasArmor);
    _isActive = true;
    // A new opponent within the delay restarts the wait, so the earlier call cannot show the panel
    // too soon.
    CancelInvoke("Show");
    // The flags are read when the delay runs out, not now. If a mini-game is running by then, the
    // panel stays hidden and OnExitMiniGame shows it.
    Invoke("Show", ShowDelay, [this] {
        if (!_isMiniGameActive && _isActive) _panelGroup->SetAlpha(1);
    });
}

// The filler jumps to the new share while the trail slides after it. The trail's running tween is
// killed first, so that quick hits do not leave two tweens writing the same fill.
void BossInfoPanel::Follow(Image& filler, Image& trail, float share) {
    filler.SetFill(share);
    tween::Kill(trail);
    tween::Fill(trail, share, GlobalConstants::AnimationDuration05).SetEase(Ease::Linear);
}

void BossInfoPanel::OnUpdateBossHealth(float health, float armor) {
    if (health > 0) Follow(*_healthBarFiller, *_healthBarSmoothFiller, health);
    // Armour at 0 takes its whole row away. The horde's updates pass 0 here, so a horde fight
    // never brings the row back.
    if (armor > 0)
        Follow(*_armorBarFiller, *_armorBarSmoothFiller, armor);
    else
        _armorBarContainer->SetActive(false);
}

void BossInfoPanel::OnDefeat() {
    _panelGroup->SetAlpha(0);
    _isActive = false;
}

void BossInfoPanel::OnEnterMiniGame() {
    _isMiniGameActive = true;
    _panelGroup->SetAlpha(0);
}

void BossInfoPanel::OnExitMiniGame() {
    _isMiniGameActive = false;
    if (_isActive) _panelGroup->SetAlpha(1);
}

} // namespace sequora
