#include "engine/storage/profile_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vorn {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Locking the folder itself, not a file in it, also works where nothing can be written.
    mDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mDescriptor < 0) throw std::system_error(errno, std::generic_category(), folder.string());

    // Any other failure is a file system without locks, which is no reason to refuse the player.
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(mDescriptor);
        throw ProfileError(fmt::format("Another copy of the game is already using the profile {}.", folder.string()));
    }
}

ProfileLock::~ProfileLock() {
    close(mDescriptor);
}

}  // namespace vorn
