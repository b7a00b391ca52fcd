#pragma once

namespace sequora {

/// A mild sign (`Suspicious_`) or an infected one (`Danger_`). Each name completes the text key "Symptom_{0}".
enum class SymptomTypes {
    Suspicious_YellowEyes,
    Danger_RedEyes,
    Suspicious_LightSkin,
    Danger_GreenSkin,
    Suspicious_SmallRedLips,
    Danger_BloodyLips,
    Suspicious_Scratches,
    Danger_PurulentScratches,
    Suspicious_Bruises,
    Danger_Necrosis,
    Danger_Bite,
    Suspicious_RedSkinSpot,
    Danger_Blisters,
    Suspicious_UV_YellowSpot,
    Danger_UV_RedSpot,
    Suspicious_UV_YellowVeins,
    Danger_UV_RedVeins,
    Suspicious_UV_Scratches,
    Danger_UV_PurulentScratches,
    Danger_UV_VirusFingerprints,
    Suspicious_Temperature,
    Danger_Temperature,
    Suspicious_Lungs,
    Danger_Infected_Lungs,
};

enum class SymptomDangerTypes { Suspicious, Infection };

} // namespace sequora
