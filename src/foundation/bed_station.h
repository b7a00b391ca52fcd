#pragma once

#include "player/stations/mini_game.h"

#include <functional>

namespace sequora {

struct SaveData;

enum class CantSleepReasonTypes {
    QueueNotEmpty,
    SomeoneInRecheckZone,
    SomeoneIsMoving,
    BossFight,
    ClearSequora,
    HordeBossFight,
};

/// What the bed asks of the parts of the scene that keep a day going. A question without an answer never stands
/// in the way of sleep, so the bed works in a scene that lacks some of them.
struct BedConditions {
    std::function<bool()> IsSomeoneMoving;       ///< A living NPC is walking.
    std::function<bool()> IsSomeoneInRecheck;    ///< A living NPC waits at the recheck point.
    std::function<bool()> IsSequoraBeingCleared; ///< The Sequora zone's zombies must be cleared first.
    std::function<bool()> IsFightDay;            ///< Today is a fight day, and its fight is not won yet.
    std::function<bool()> IsHordeFight;          ///< Today's fight is against a horde.
    std::function<void()> StartFight;
};

/// The bed: it opens the sleep screen once the day's work is done, and otherwise says what is left. On a fight
/// day it starts the fight instead.
class BedStation final : public MiniGame {
public:
    static constexpr float SleepStateCheckPeriod = 0.5f;
    /// From a load to the first check, so that every NPC has found its place.
    static constexpr float FirstSleepStateCheckDelay = 1;

    /// The night begins; the day manager runs it inside this event.
    static inline engine::Event<> OnStartSleep;
    static inline engine::Event<CantSleepReasonTypes> OnCantSleep;

    /// On an object at the level's bed anchor.
    static BedStation& Build(engine::Object& object, BedConditions conditions);

    BedStation() : MiniGame(MiniGames::Sleep) {}

    /// Whether sleep was allowed at the last check.
    bool IsReadyToSleep() const { return _isReadyToSleep; }
    /// Now, by the rules of the readiness check: a fight day does not count, and neither does walking during the
    /// tutorial.
    bool CanSleepNow() const;

    bool TryToEnterMiniGame() override;
    /// The player is near: the outline shows whenever sleep is allowed, until DisableOutline.
    void EnableOutline() override;
    void DisableOutline() override;

private:
    void OnEnable() override;
    void OnExitButtonClicked() override;
    void OnLoadSave(SaveData& data);
    void OnSleepButtonClick();
    engine::Routine CheckSleepState();
    void UpdateSleepState();
    /// The first of the refusals that come before a fight day's.
    std::optional<CantSleepReasonTypes> WorkLeftToDo() const;

    static bool Ask(const std::function<bool()>& question) { return question && question(); }

    BedConditions _conditions;
    engine::Handle<engine::Object> _sleepStateFx;
    bool _isReadyToSleep = false;
    bool _isOutlineRequested = false;
    engine::RoutineHandle _check;
};

} // namespace sequora
