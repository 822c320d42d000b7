#pragma once

#include <filesystem>

#include "engine/scene/System.h"

namespace kerbside {

/// Makes the data folder and keeps other copies of the game out of it. The system lifts the lock if we are killed.
class DataFolderLock : public System {
public:
    /// Throws StartupError when another copy has the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() override;

private:
    int descriptor = -1;
};

}  // namespace kerbside
