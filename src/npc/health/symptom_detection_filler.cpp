/*
 * Drives a ring round the crosshair from the events that SymptomObject raises. Starting to look
 * resets and shows the ring, the look timer fills it, and stopping hides it at once. A detection
 * fades it to the success colour first and hides it afterwards.
 */
#include "npc/health/symptom_detection_filler.h"

#include "engine/canvas/image.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "npc/health/symptom_object.h"
#include "ui/kit/kit.h"

namespace sequora {

SymptomDetectionFiller& SymptomDetectionFiller::Build(engine::Object& crosshair) {
    engine::Object& object = kit::AddBox(crosshair, "SymptomFiller", engine::box::Fill());
    SymptomDetectionFiller& filler = object.Add<SymptomDetectionFiller>();
    filler._fillColor = kit::theme::Accent;
    filler._successColor = kit::theme::Good;
    engine::Image& ring = kit::AddImage(object, "Ring", "kit/dial", filler._fillColor,
                                        engine::box::Around(engine::anchor::Center, {}, {58, 58}));
    ring.SetFillKind(engine::FillKind::Clockwise);
    ring.SetBlocksInput(false);
    // Only the ring is switched off. The filler's own object stays as it is, so its listeners can
    // still bring the ring back.
    ring.Owner().SetActive(false);
    filler._filler = ring;
    return filler;
}

bool SymptomDetectionFiller::IsShown() const { return _filler->Owner().IsActiveSelf(); }

float SymptomDetectionFiller::Fill() const { return _filler->Fill(); }

void SymptomDetectionFiller::OnEnable() {
    Listen(SymptomObject::OnStartLooking, &SymptomDetectionFiller::OnStartLooking);
    Listen(SymptomObject::OnUpdateLookTimer, [this](float progress) { _filler->SetFill(progress); });
    Listen(SymptomObject::OnStopLooking, &SymptomDetectionFiller::Hide);
    Listen(SymptomObject::OnSuccessDetection, [this](SymptomObject&) { OnSuccessDetection(); });
}

void SymptomDetectionFiller::OnStartLooking() {
    // Both leftovers of an earlier detection must go: the colour fade on the ring and the delayed
    // Hide on this. Otherwise a new look begun during the flash would be recoloured and then
    // hidden.
    engine::tween::Kill(*_filler);
    engine::tween::Kill(*this);
    _filler->Owner().SetActive(true);
    _filler->SetColor(_fillColor);
    _filler->SetFill(0);
}

void SymptomDetectionFiller::OnSuccessDetection() {
    engine::tween::Property(*_filler, &engine::Image::GetColor, &engine::Image::SetColor, _successColor,
                            GlobalConstants::AnimationDuration02);
    // The same delay as the fade, so the ring goes as the success colour is reached.
    engine::tween::DelayedCall(*this, GlobalConstants::AnimationDuration02, [this] { Hide(); });
}

void SymptomDetectionFiller::Hide() { _filler->Owner().SetActive(false); }

} // namespace sequora
