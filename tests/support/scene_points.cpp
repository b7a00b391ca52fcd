/*
 * Fills a world with named objects in rows and hands them on as handles, which BuildQueue passes
 * to the queue it builds.
 */
#include "support/scene_points.h"

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "npc/npc_manager.h"
#include "npc/queue/queue_system.h"

#include <vector>

using namespace engine;

Handle<sequora::NPCManager> BuildQueue(float front) {
    std::vector<Handle<Object>> points;
    for (int place = 0; place < 10; ++place) {
        Object& point = Object::Create(Format("QueuePoint{0}", place));
        // Places run along z: with the default front of 8.2, place 0 stands at 8.2 and place 9 at
        // 8.2 + 9 * 1.4 = 20.8.
        point.SetPosition({0, 0, front + 1.4f * static_cast<float>(place)});
        points.emplace_back(point);
    }
    Handle<sequora::NPCManager> manager = sequora::NPCManager::Build(Object::Create("NPCManager"));
    sequora::QueueSystem::Build(Object::Create("Queue"), points);
    return manager;
}

std::vector<Handle<Object>> PointRow(std::string_view name, int count, float z) {
    std::vector<Handle<Object>> points;
    for (int number = 0; number < count; ++number) {
        Object& point = Object::Create(Format("{0}Point{1}", name, number));
        point.SetPosition({static_cast<float>(number), 0, z});
        points.emplace_back(point);
    }
    return points;
}
