#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Errors.h"

namespace kerbside {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made is reported by the preference store, and the game goes on without saving.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StartupError("another copy of the game is using " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace kerbside
