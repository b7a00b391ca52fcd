/*
 * Drives the sound, music and vibration systems by raising game events, then checks what was
 * played. The fixture makes the save system, the settings and a SoundSystem, and listens to
 * Mixer::OnPlay, so that a test can compare clip names, volumes or the state of a named source.
 * RunFor moves time on between checks, often to just before and just after the delay under test.
 */
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundation/game_controller.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/music_system.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/timed_sound_player.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/health/symptom_object.h"
#include "npc/inspection/npc_inspection_ui.h"
#include "platform/haptics.h"
#include "player/controls/control_ui.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/surface_handler.h"
#include "player/player_manager.h"
#include "player/tools/uv_mode_button.h"
#include "support/world_test.h"
#include "ui/pause/pause_ui.h"
#include "zones/checkpoint/next_button_ui.h"

using namespace engine;
using namespace sequora;
using namespace sequora::Sound;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundTest : public WorldTest {
protected:
    SoundTest() {
        Make<SaveSystem>();
        Make<Settings>();
        Build<SoundSystem>();
    }

    template <class T> static T& Build() { return Instantiate(Template<T>{"Manager", T::Build}); }
    // MusicSystem needs its own builder because its Build takes a second argument, which the plain
    // factory in the template above can't supply.
    static MusicSystem& BuildMusic() {
        return Instantiate(Template<MusicSystem>{
            "Music", [](Object& object) -> MusicSystem& { return MusicSystem::Build(object, Vec3(4)); }});
    }
    // The object and its AudioSource are used without a null test, so the name must belong to an
    // object already built. A source that plays while muted counts as silent.
    static bool IsSounding(std::string_view name) {
        const AudioSource& source = *World::Current().FindObject(name)->Get<AudioSource>();
        return source.IsPlaying() && !source.IsMuted();
    }
    /// Opens the pause menu, throws the Sound switch and closes the menu.
    static void SwitchSound(bool isOn) {
        PauseUI::OnEnterPauseUI.Raise();
        Settings::Instance()->UpdateSound(isOn);
        PauseUI::OnExitPauseUI.Raise();
    }
    // Empties the list as it returns it, so a test sees just the clips played since its previous
    // call. Volumes is not emptied.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    std::vector<float> Volumes;

private:
    std::vector<std::string> _heard;
    // Declared after the two lists its callback writes to, so it is made after them and destroyed
    // before them.
    Subscription _ear = Mixer::OnPlay.Subscribe([this](const AudioSource&, const AudioClip& clip, float volume) {
        _heard.push_back(clip.Name());
        Volumes.push_back(volume);
    });
};

TEST_F(SoundTest, StepsTakeTurnsExceptJustAfterALoadInAJumpOrWithNoClips) {
    const AudioClips snow = AudioClip::Variants("steps/snow");
    const auto step = [] { FirstPersonCharacter::OnFootStep.Raise({}); };
    SurfaceHandler::OnChangeSurface.Raise(snow);
    // This step comes too soon after the load, and the next one falls within the 0.3 seconds of
    // the jump, so neither is heard.
    step();
    RunFor(1.1f);
    FirstPersonCharacterInput::OnJump.Raise(0.3f);
    step();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // At time scale 0 the 0.4 seconds still outlast the jump's 0.3, so that wait must run on
    // unscaled time.
    Time::SetScale(0);
    RunFor(0.4f);
    // The four steps start at variant 2 and wrap round after 3, giving 2, 3, 1, 2. The fifth step
    // has an empty clip list and adds nothing.
    for (int count = 0; count < 4; ++count) step();
    SurfaceHandler::OnChangeSurface.Raise({});
    step();
    EXPECT_THAT(TakeHeard(), ElementsAre("steps/snow_2", "steps/snow_3", "steps/snow_1", "steps/snow_2"));
}

TEST_F(SoundTest, EachDecisionHasItsOwnLinesWhichHoldTheirPlaceWhileSoundIsOff) {
    const auto decide = [](ZoneTypes zone) { NPCInspectionUI::OnDecisionButtonClick.Raise(zone); };
    decide(ZoneTypes::Camp);
    SwitchSound(false);
    // With sound off this decision neither plays nor uses up a line, so the last Camp in the loop
    // gets camp_2 and not camp_3. Queue plays nothing.
    decide(ZoneTypes::Camp);
    SwitchSound(true);
    for (const ZoneTypes zone : {ZoneTypes::Elimination, ZoneTypes::Queue, ZoneTypes::Camp}) decide(zone);
    EXPECT_THAT(TakeHeard(), ElementsAre("speech/camp_1", "speech/elimination_1", "speech/camp_2"));
}

TEST_F(SoundTest, TheNextButtonIsFollowedByItsLineUnlessSoundGoesOff) {
    NextButtonUI::OnNextButton.Raise();
    RunFor(0.4f);
    EXPECT_THAT(TakeHeard(), ElementsAre("inspection/next_button"));
    RunFor(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre(testing::StartsWith("speech/next_")));
    // The button's own sound plays at once, but its line comes between 0.4 and 0.6 seconds later.
    // Switching sound off in between cancels it, so a further second brings nothing.
    NextButtonUI::OnNextButton.Raise();
    SwitchSound(false);
    RunFor(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("inspection/next_button"));
}

TEST_F(SoundTest, EarningsRingByTheirKind) {
    for (const ProfitTypes type : {ProfitTypes::CampConvoy_Happy, ProfitTypes::DetectSymptom, ProfitTypes::ComboBonus})
        GlobalEventsManager::OnEarn.Raise(type, {});
    EXPECT_THAT(Volumes, ElementsAre(0.05f, 0.2f));
}

TEST_F(SoundTest, LoopsComeBackAfterAPauseOnlyIfTheyRanAndSoundIsStillOn) {
    // Closing the menu when no loop ran before it must not start one.
    SwitchSound(true);
    EXPECT_FALSE(IsSounding("UVLampSound"));
    UVModeButton::OnUVModeStatusChanged.Raise(true);
    SymptomObject::OnStartLooking.Raise();
    for (const bool isOn : {true, false}) {
        SwitchSound(isOn);
        EXPECT_EQ(IsSounding("UVLampSound"), isOn);
        EXPECT_EQ(IsSounding("SymptomFillerSound"), isOn);
    }
    // The filler's loop is ended while sound is off, so turning sound back on must not revive it.
    SymptomObject::OnStopLooking.Raise();
    SwitchSound(true);
    EXPECT_FALSE(IsSounding("SymptomFillerSound"));
}

TEST_F(SoundTest, MusicFadesWithTheDoorAndObeysBothSwitches) {
    MusicSystem& music = BuildMusic();
    const AudioSource& source = *music.Owner().Get<AudioSource>();
    RunFor(0.5f);
    EXPECT_NEAR(source.Volume(), 0.15f, 0.01f);
    music.OnPlayerStartsOpenDoorFromOutside();
    RunFor(0.5f);
    EXPECT_NEAR(source.Volume(), 0.1f, 0.01f);
    GameController::OnStartTransferLocation.Raise(SceneNames::Game);
    RunFor(1.1f);
    EXPECT_EQ(source.Volume(), 0);

    for (const bool isMusicOn : {false, true}) {
        for (const bool isSoundOn : {false, true}) {
            Settings::Instance()->UpdateMusic(isMusicOn);
            SwitchSound(isSoundOn);
            EXPECT_EQ(source.IsMuted(), !(isMusicOn && isSoundOn));
        }
    }
    // The last round left both switches on, so this mute can come only from the open menu.
    PauseUI::OnEnterPauseUI.Raise();
    EXPECT_TRUE(source.IsMuted());
}

TEST_F(SoundTest, MusicSinksWhileThePlayerIsIndoors) {
    Object::Create("Ground").Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
    const MusicSystem& music = BuildMusic();
    const AudioSource& source = *music.Owner().Get<AudioSource>();
    Object& start = Object::Create("Start");
    start.SetPosition({10, 0, 0});
    ControlUI& controls = Instantiate(Template<ControlUI>{"ControlUI", ControlUI::Build});
    Object& view = Object::Create("MainCamera");
    PlayerManager& player =
        Instantiate(Template<PlayerManager>{"Player", [&](Object& object) -> PlayerManager& {
                                                return PlayerManager::Build(object, controls, view, start);
                                            }});
    SaveSystem::OnLoadSave.Raise(SaveSystem::Data());
    RunFor(1.5f);
    EXPECT_NEAR(source.Volume(), 0.3f, 0.01f);

    // The volume is 0.3 at the start point, x = 10, sinks to 0.05 at x = 1 and returns to 0.3 at x
    // = -10. The 1.2 seconds give each fade time to finish.
    for (const auto& [position, volume] : {std::pair(Vec3(1, 0, 0), 0.05f), {Vec3(-10, 0, 0), 0.3f}}) {
        player.Character().Motor().SetPosition(position);
        RunFor(1.2f);
        EXPECT_NEAR(source.Volume(), volume, 0.01f) << position.x;
    }
}

TEST_F(SoundTest, OnlyAMoreUrgentEventInterruptsAVoice) {
    auto& voice =
        SoundController::Build(Object::Create("Zombie"), &LoadSettings<SoundEventRegistry>("sound/zombie_voice"));
    using enum SoundEventType;
    // No time passes between these events, so a later one is heard only if it may interrupt: five
    // events leave two clips, alert_1 and attack_1.
    for (const SoundEventType type : {SpottedVictim, Whining, ReadyForAttack, Undefined, Attack}) voice.PlayEvent(type);
    RunFor(2);
    // After two seconds Idle gets through as well, while Death adds nothing because the voice is
    // paused.
    voice.PlayEvent(Idle);
    voice.Pause();
    voice.PlayEvent(Death);
    EXPECT_THAT(TakeHeard(), ElementsAre("zombies/alert_1", "zombies/attack_1", "zombies/idle_1"));
    EXPECT_FALSE(IsSounding("Zombie"));
}

TEST_F(SoundTest, ABrokenOffVoiceIsStillCutOnTimeAndNeverStartsAgain) {
    const SoundEvent moan{{"zombies/whine"}, true, 3};
    auto& voice = SoundController::Build(Object::Create("Zombie"), nullptr);
    voice.PlayEvent(moan);
    // The sound goes on but keeps its limit of 3 seconds: still heard at 2.9, gone at 3.1. After
    // that neither Resume nor a new event starts the voice.
    voice.DisableWithoutInterruption();
    RunFor(2.9f);
    EXPECT_TRUE(IsSounding("Zombie"));
    RunFor(0.2f);
    voice.Resume();
    voice.PlayEvent(moan);
    EXPECT_FALSE(IsSounding("Zombie"));
}

TEST_F(SoundTest, ATimedPlayerWaitsAfreshAfterEachSoundAndEachPause) {
    const SoundEvent click{{"ui/click"}};
    Object& zombie = Object::Create("Zombie");
    auto& player =
        TimedSoundPlayer::Build(zombie, SoundController::Build(zombie, nullptr), {2, 3}, SoundEventType::Idle, &click);
    RunFor(5.5f);
    EXPECT_EQ(TakeHeard().size(), 2u);
    player.Pause();
    // The pause earns no credit: after Resume the wait begins from zero, so nothing is heard by
    // 1.9 seconds and one click by 2.1.
    RunFor(5);
    player.Resume();
    RunFor(1.9f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunFor(0.2f);
    EXPECT_EQ(TakeHeard().size(), 1u);
}

TEST_F(SoundTest, APulseIsDroppedTooSoonAfterAnotherOrWithVibrationOff) {
    struct Motor final : platform::Haptics {
        std::vector<TapticTypes> Pulses;
        void Pulse(TapticTypes kind) override { Pulses.push_back(kind); }
    };
    const auto& motor = static_cast<Motor&>(World::Install<platform::Haptics>(std::make_unique<Motor>()));
    VibrateSystem& system = Build<VibrateSystem>();
    Time::SetScale(0);
    // Pulses are asked for at about 0, 0.07 and 0.14 seconds. Medium is dropped as too close to
    // Light, yet Heavy passes, so the gap is counted from the last pulse that went out and not
    // from the dropped one.
    for (const TapticTypes kind : {TapticTypes::Light, TapticTypes::Medium, TapticTypes::Heavy}) {
        system.TryToTaptic(kind);
        RunFor(0.07f);
    }
    // A full second rules out the gap, so Click is dropped because of the vibration switch alone.
    RunFor(1);
    Settings::Instance()->UpdateVibrate(false);
    system.TryToTaptic(TapticTypes::Click);
    EXPECT_THAT(motor.Pulses, ElementsAre(TapticTypes::Light, TapticTypes::Heavy));
}

} // namespace
