#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/fields.h"

namespace vorn {
namespace {

std::string Failure(const std::filesystem::path& file, std::string_view reason) {
    return fmt::format("{}: {}", file.string(), reason);
}

/// The reason of the last call that failed.
std::string CannotRead() {
    return fmt::format("cannot be read: {}", std::strerror(errno));
}

/// A number of bytes in the largest unit that holds it whole: "16 MiB", "512 KiB", "1000 bytes".
std::string Amount(uintmax_t bytes) {
    constexpr uintmax_t kKiB = uintmax_t{1} << 10;
    constexpr uintmax_t kMiB = uintmax_t{1} << 20;
    if (bytes >= kMiB && bytes % kMiB == 0) return fmt::format("{} MiB", bytes / kMiB);
    if (bytes >= kKiB && bytes % kKiB == 0) return fmt::format("{} KiB", bytes / kKiB);
    return fmt::format("{} {}", bytes, bytes == 1 ? "byte" : "bytes");
}

/// What is wrong with a file of this kind and size, if anything.
std::optional<std::string> FaultOf(bool isFolder, bool isRegular, uintmax_t size, uintmax_t most) {
    if (isFolder) return "is a folder, not a file";
    if (!isRegular) return "is no regular file";
    if (size > most) return "is larger than " + Amount(most);
    return std::nullopt;
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : mDescriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mDescriptor >= 0) close(mDescriptor);
    }
    int Get() const { return mDescriptor; }

private:
    int mDescriptor;
};

}  // namespace

void CheckFile(const std::filesystem::path& file, uintmax_t most) {
    std::error_code unknown;
    const auto status = std::filesystem::status(file, unknown);
    if (!std::filesystem::exists(status)) return;
    const bool isRegular = std::filesystem::is_regular_file(status);
    const uintmax_t size = isRegular ? std::filesystem::file_size(file, unknown) : 0;
    if (const auto fault = FaultOf(std::filesystem::is_directory(status), isRegular, size, most)) {
        throw DataError(Failure(file, *fault));
    }
}

void CheckRegularFile(const std::filesystem::path& file) {
    CheckFile(file, std::numeric_limits<uintmax_t>::max());
}

std::string ReadFileText(const std::filesystem::path& file, uintmax_t most) {
    // Not waiting for a writer, so that a pipe is refused at once rather than read.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.Get() < 0) throw DataError(Failure(file, CannotRead()));
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0) {
        throw DataError(Failure(file, CannotRead()));
    }
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (const auto fault = FaultOf(S_ISDIR(status.st_mode), S_ISREG(status.st_mode), size, most)) {
        throw DataError(Failure(file, *fault));
    }
    // The file may grow while it is read; no more than the limit is taken.
    std::string text(static_cast<size_t>(size), '\0');
    size_t length = 0;
    for (;;) {
        if (length == text.size()) text.resize(std::min<uintmax_t>(text.size() * 2 + 4096, most + 1));
        const ssize_t read = ::read(descriptor.Get(), text.data() + length, text.size() - length);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) throw DataError(Failure(file, CannotRead()));
        if (read == 0) break;
        length += static_cast<size_t>(read);
        if (length > most) throw DataError(Failure(file, *FaultOf(false, true, length, most)));
    }
    text.resize(length);
    return text;
}

}  // namespace vorn
