#pragma once

#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "support/world_test.h"

/// A world with the save system and the settings running on a new game.
class SaveTest : public WorldTest {
protected:
    SaveTest() { StartManagers(); }

    /// The live record.
    static sequora::SaveData& Data() { return sequora::SaveSystem::Data(); }
    /// What is on the disk.
    static sequora::SaveData Stored();

    /// Hands the live record to everything that listens for a load, as the game scene's start would.
    static void PublishSave() { sequora::SaveSystem::OnLoadSave.Raise(Data()); }
    /// A new run of the game on what has been saved.
    void RestartGame();

private:
    void StartManagers();
};
