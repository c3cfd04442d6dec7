#pragma once
#include <filesystem>
#include <stdexcept>

namespace vorn {

/// The profile cannot be used without risk to what is saved in it. `what` is one line, meant for the player.
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps other copies of the game out of a profile folder. The system lets go of it however the process ends.
class ProfileLock {
public:
    /// Makes the folder when it is missing. Throws `ProfileError` when another copy holds it, and
    /// `std::system_error` when it can be neither made nor opened.
    explicit ProfileLock(const std::filesystem::path& folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int mDescriptor = -1;
};

}  // namespace vorn
