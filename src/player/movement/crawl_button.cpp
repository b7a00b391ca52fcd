/*
 * Passes presses of the crouch button on as an event and shows the stance that comes back. The
 * stance is not decided here: the character input flips it on OnSitButtonClick and answers with
 * OnUpdateSittingStatus, which sets _isSitting and the icon. A mini-game hides the panel, and one
 * tutorial step shows a finger that the next press puts away.
 */
#include "player/movement/crawl_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "player/movement/first_person_character_input.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

// The icon shows what a press does.
constexpr std::string_view SitSprite = "player/crouch";
constexpr std::string_view StaySprite = "player/stand";

} // namespace

CrawlButton& CrawlButton::Build(Object& object, Group& group, Button& button, Image& image, Object& tutorialFinger) {
    auto& crawl = object.Add<CrawlButton>();
    crawl._panelGroup = group;
    crawl._button = button;
    crawl._image = image;
    crawl._tutorialFinger = tutorialFinger;
    image.SetSprite(SitSprite);
    tutorialFinger.SetActive(false);
    return crawl;
}

void CrawlButton::OnEnable() {
    Listen(_button->OnClick, &CrawlButton::OnCrawlButtonClick);
    Listen(FirstPersonCharacterInput::OnUpdateSittingStatus, &CrawlButton::OnUpdateSittingStatus);
    Listen(MiniGame::OnStartMiniGame, &CrawlButton::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &CrawlButton::OnExitMiniGame);
    Listen(Tutorial::OnUpdateTutorialState, &CrawlButton::OnUpdateTutorialState);
}

void CrawlButton::OnCrawlButtonClick() {
    OnSitButtonClick.Raise();
    if (_isTutorialFingerActive) {
        _tutorialFinger->SetActive(false);
        _isTutorialFingerActive = false;
    }
}

void CrawlButton::OnUpdateSittingStatus(bool isSitting) {
    _isSitting = isSitting;
    _image->SetSprite(isSitting ? StaySprite : SitSprite);
}

void CrawlButton::OnStartMiniGame(MiniGames) {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
    // Stands a crouching player up by the same path as a press, which also puts the tutorial
    // finger away. The press is a toggle, so without this test a standing player would crouch.
    // Leaving the mini-game brings back the panel but not the crouch.
    if (_isSitting) OnCrawlButtonClick();
}

void CrawlButton::OnExitMiniGame(MiniGames) {
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
}

void CrawlButton::OnUpdateTutorialState(const TutorialStateSetting& step) {
    if (step.State != TutorialStates::Press_Sit_Button_Day2_NPC2) return;
    _tutorialFinger->SetActive(true);
    _isTutorialFingerActive = true;
}

} // namespace sequora
