#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

enum class NPCFaceEmotionTypes { Neutral, Sad, Smile, Angry, Shocked, Disgust, Confused, Crazy, Drunk, Flirt, Bribe };

struct NPCFaceEmotionsData {
    NPCFaceEmotionTypes Emotion{};
    int StateNumber = 0;
    ENGINE_FIELDS(Emotion, StateNumber)
};

/// settings/npc/animation.json: which of the civilian controller's states each moment of a life plays. A range
/// (x, y) of state numbers is drawn whole, both ends included. Distances are squared, in square metres.
struct NPCAnimationSettingsSO {
    std::string Trigger = "AnimTrigger";
    std::string State = "AnimState";
    std::string HitTrigger = "HitTrigger";
    engine::Vec2 IdleNumbers{1, 1};
    engine::Vec2 InfectedIdleNumbers{1, 1};
    engine::Vec2 ZombieIdleNumbers{1, 1};
    engine::Vec2 MoveNumbers{1, 1};
    engine::Vec2 InfectedMoveNumbers{1, 1};
    engine::Vec2 ZombieMoveNumbers{1, 1};
    engine::Vec2 AttackNumbers{1, 1};
    int EnterSitNumber = 0;
    int ExitSitNumber = 0;
    /// Seconds from the stand-up to the idle.
    float ExitSitDuration = 1;
    std::string SitSpeedProperty = "SitSpeed";
    engine::Vec2 RandomSitSpeed{1, 1};
    int VaccineNumber = 0;
    float VaccineDuration = 3.95f;
    /// x is the first camp pose.
    engine::Vec2 CampIdleNumbers{1, 1};

    /// The share of the way to its target that the neck turns in a second.
    float RotateNeckSpeed = 1;
    float DistanceToRotateNeck = 500;
    engine::Vec3 AdditiveAngleToNeck{0};
    /// The bands of pitch and yaw, in 0..360, that a neck never takes: it snaps to the nearer edge.
    engine::Vec2 NeckAngleXRange{0};
    engine::Vec2 NeckAngleYRange{0};
    engine::Vec3 AdditiveAngleToCampNeck{0};
    engine::Vec2 CampNeckAngleXRange{0};
    engine::Vec2 CampNeckAngleYRange{0};

    float DistanceToEnablePose = 500;
    int CheckLayerNumber = 2;
    /// Seconds for the check pose to come in fully, and to go.
    float SetCheckLayerWeightDuration = 2;
    float ClearCheckLayerWeightDuration = 3;
    std::string CheckPoseBribeFlag = "Bribe";

    std::string FaceTrigger = "AnimFaceTrigger";
    std::string FaceState = "AnimFaceState";
    std::vector<NPCFaceEmotionsData> Emotions;
    ENGINE_FIELDS(Trigger, State, HitTrigger, IdleNumbers, InfectedIdleNumbers, ZombieIdleNumbers, MoveNumbers,
                  InfectedMoveNumbers, ZombieMoveNumbers, AttackNumbers, EnterSitNumber, ExitSitNumber, ExitSitDuration,
                  SitSpeedProperty, RandomSitSpeed, VaccineNumber, VaccineDuration, CampIdleNumbers, RotateNeckSpeed,
                  DistanceToRotateNeck, AdditiveAngleToNeck, NeckAngleXRange, NeckAngleYRange, AdditiveAngleToCampNeck,
                  CampNeckAngleXRange, CampNeckAngleYRange, DistanceToEnablePose, CheckLayerNumber,
                  SetCheckLayerWeightDuration, ClearCheckLayerWeightDuration, CheckPoseBribeFlag, FaceTrigger,
                  FaceState, Emotions)

    static const NPCAnimationSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// A whole number from the range, both ends included.
    static int Draw(engine::Vec2 range);
    /// The first entry's, for an emotion that the table lacks.
    int FaceNumber(NPCFaceEmotionTypes emotion) const;
    /// The face held while a bribe is offered: the controller's eleventh, if the table does not say.
    int FaceBribeNumber() const;
};

/// An angle in 0..max that must not lie inside the band: it goes to the nearer edge, the upper one from midway.
float ClampAndSnap(float angle, engine::Vec2 band, float minimum, float maximum);

} // namespace sequora
