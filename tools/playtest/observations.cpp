/*
 * Turns the state of the running game into text and counts that a script can print or test. Three
 * sources feed it: the save system's live data, the canvas elements on screen, and the objects
 * under the current world's scene root. Values travel as JSON text, so what RecordValue returns
 * can go straight into Compare or Sum. Nothing is cached, so each call sees the game as it stands
 * at that moment. What cannot be read is thrown as an exception, mostly Failure.
 */
#include "playtest/observations.h"

#include "combat/horde/horde_zombie.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "playtest/failure.h"
#include "playtest/hands.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace playtest {
namespace {

// Text that is not valid JSON becomes a JSON string, so a script may write Day for "Day" without
// quotes. 12 still parses as a number and true as a boolean.
Json ParseValue(std::string_view text) {
    const Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

} // namespace

std::string RecordText() {
    const auto saveSystem = sequora::SaveSystem::Instance();
    if (!saveSystem) throw Failure("the game has no record yet");
    return ToJson(saveSystem->Data());
}

std::string RecordValue(std::string_view pointer) {
    const bool wantsLength = pointer.ends_with("/#");
    // The suffix has to go before the lookup, since "#" is no part of the path: "/NPC/NPCList/#"
    // looks up "/NPC/NPCList" and returns its size.
    if (wantsLength) pointer.remove_suffix(2);
    const Json record = Json::parse(RecordText());
    try {
        const Json& value = record.at(Json::json_pointer(std::string(pointer)));
        return wantsLength ? ToText(value.size()) : value.dump();
    } catch (const Json::exception&) {
        throw Failure("the record has no {}", pointer);
    }
}

bool Compare(std::string_view leftText, std::string_view comparison, std::string_view rightText) {
    const Json left = ParseValue(leftText);
    const Json right = ParseValue(rightText);
    if (comparison == "==") return left == right;
    if (comparison == "!=") return left != right;
    // Equality works on all JSON types, but order is left to numbers; otherwise "10" and "9" as
    // strings would compare by their characters.
    if (!left.is_number() || !right.is_number()) throw Failure("{} and {} are not both numbers", leftText, rightText);
    if (comparison == "<") return left < right;
    if (comparison == "<=") return left <= right;
    if (comparison == ">") return left > right;
    if (comparison == ">=") return left >= right;
    throw Failure("{} is not a comparison", comparison);
}

std::string Sum(std::string_view left, std::string_view right) {
    return ToText(ParseValue(left).get<double>() + ParseValue(right).get<double>());
}

std::string InterfaceText() {
    Json list = Json::array();
    for (const canvas::Element& element : canvas::VisibleElements()) {
        // As in scripts: 0..1 from the top left, then width and height.
        const Area& area = element.ScreenArea;
        // Screen areas count y upwards, so the top edge is the height minus Max.y. On a 1280 by
        // 720 screen, an area from (128, 540) to (384, 648) gives the corner (0.1, 0.1) and the
        // size (0.2, 0.15).
        const Vec2 corner = Vec2(area.Min.x, Screen::Size().y - area.Max.y) / Screen::Size();
        Json rect;
        JsonOut(rect).Write(glm::round(Vec4(corner, area.Size() / Screen::Size()) * 1000.0f) / 1000.0f);
        list.push_back({{"name", element.Name},
                        {"text", element.Text},
                        {"rect", rect},
                        {"interactable", element.IsInteractable},
                        {"overflows", element.Overflows}});
    }
    return list.dump();
}

std::string TextOf(std::string_view name) {
    Object* object = FindShown(name);
    if (!object) throw Failure("{} is not shown", name);
    std::string all;
    for (const Handle<Text>& text : object->GetAllInChildren<Text>())
        if (text->IsRunning() && canvas::IsShown(text->Owner())) all += (all.empty() ? "" : " ") + text->PlainText();
    return all;
}

std::vector<Handle<sequora::NPC>> LyingBodies() {
    std::vector<Handle<sequora::NPC>> found;
    for (const Handle<sequora::NPC>& npc : World::Current().SceneRoot().GetAllInChildren<sequora::NPC>())
        if (npc->Owner().IsActive() && npc->IsDead() && !npc->IsInDestroyProccess()) found.push_back(npc);
    return found;
}

int AliveHordeZombies() {
    int alive = 0;
    for (const Handle<sequora::HordeZombie>& zombie :
         World::Current().SceneRoot().GetAllInChildren<sequora::HordeZombie>())
        alive += zombie->Owner().IsActive() && zombie->IsAlive();
    return alive;
}

} // namespace playtest
