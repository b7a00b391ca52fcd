/*
 * Shows the waiting count on a world sign and keeps it current from game events. A load, a new
 * turn to call and a death lead to a delayed Show, which asks the manager for the number when the
 * delay ends; a call from the queue at once writes the count that came with the event. Both paths
 * set the same icon and two texts, and differ only at zero, where Show adds a sleep hint and the
 * call leaves the count blank.
 */
#include "npc/queue/queue_capacity_sign.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_system.h"
#include "ui/kit/kit.h"

namespace sequora {

QueueCapacitySign& QueueCapacitySign::Build(engine::Object& object, NPCManager& manager) {
    QueueCapacitySign& sign = object.Add<QueueCapacitySign>();
    sign._npcManager = manager;
    engine::Object& column =
        kit::AddWorldSign(object, "QueueSign", {.Metres = {1.2f, 0.7f}, .UnitsPerMetre = 220, .HasPlate = false});
    column.SetLocalEuler({0, 180, 0});
    sign._nameText = kit::AddHeading(column, "", {.Name = "QueueSignName", .Size = 40});
    engine::Object& row = kit::AddRow(column);
    // The icon's owner is kept, not the icon, because the whole object is switched off when nobody
    // waits.
    sign._npcIcon = kit::AddIcon(row, "npc/person", {.Color = kit::theme::Accent}).Owner();
    sign._signText = kit::AddHeading(row, "", {.Name = "QueueSignCount", .Size = 64, .Color = kit::theme::Accent});
    return sign;
}

const std::string& QueueCapacitySign::NameText() const { return _nameText->GetText(); }
const std::string& QueueCapacitySign::CountText() const { return _signText->GetText(); }

void QueueCapacitySign::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &QueueCapacitySign::UpdateValues);
    Listen(QueueSystem::OnCallFromQueue, &QueueCapacitySign::OnCallFromQueue);
    Listen(QueueSystem::OnReadyToCallNextNPC, &QueueCapacitySign::UpdateValues);
    Listen(NPC::OnDeath, [this] {
        // The number is read in the inner lambda, after the delay, so changes to the queue made in
        // between are counted.
        Invoke("UpdateValues", GlobalConstants::AnimationDuration02, [this] { Show(_npcManager->QueueSize()); });
    });
}

void QueueCapacitySign::UpdateValues() {
    Invoke("UpdateValues", GlobalConstants::AnimationDuration05, [this] { Show(_npcManager->QueueSize()); });
}

void QueueCapacitySign::Show(int waiting) {
    _npcIcon->SetActive(waiting > 0);
    _nameText->SetText(engine::Localize(waiting > 0 ? "ZoneInfo_Queue" : "ZoneInfo_Queue_Empty"));
    _signText->SetText(waiting > 0 ? engine::Format("{0}", waiting) : engine::Localize("ZoneInfo_Queue_GoToSleep"));
}

void QueueCapacitySign::OnCallFromQueue(NPC&, int, int remaining) {
    // The go-to-bed hint waits for the last decision; until then the sign only says that nobody is left.
    _npcIcon->SetActive(remaining > 0);
    _nameText->SetText(engine::Localize(remaining > 0 ? "ZoneInfo_Queue" : "ZoneInfo_Queue_Empty"));
    _signText->SetText(remaining > 0 ? engine::Format("{0}", remaining) : "");
}

} // namespace sequora
