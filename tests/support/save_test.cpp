/*
 * Builds the save system before the settings on every start, and on a restart only once the new
 * world stands.
 */
#include "support/save_test.h"

#include "engine/storage/save_store.h"
#include "foundation/settings/settings.h"

using namespace sequora;

SaveData SaveTest::Stored() {
    SaveData data;
    engine::SaveStore::Current().Load(SaveSystem::FileName, data);
    return data;
}

void SaveTest::RestartGame() {
    RestartWorld();
    StartManagers();
}

void SaveTest::StartManagers() {
    Make<SaveSystem>();
    Make<Settings>();
}
