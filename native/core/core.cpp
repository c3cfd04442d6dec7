/*
 * Drives the game's libraries from its tick, behind C entry points that turn exceptions into
 * `kRefused`. A tick calls the living services first and then runs the main queue, so what a
 * service posts there still runs in that tick. Other queues run when the caller ticks them by
 * name. The queues are guarded by a mutex; the game and the list of services are not, and so stay
 * with the ticking thread.
 */
#include "vexl/core.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "common/boundary.h"
#include "core/loop.h"

namespace vexl {
namespace {

using Tasks = std::vector<std::function<void()>>;

/// Named lists of tasks, filled by any thread.
class Queues {
public:
    void Create(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        // A name already in use is refused without touching the tasks that wait under it.
        Require(!name.empty() && mQueues.try_emplace(name).second, "queue name not free");
    }

    void Destroy(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        Require(name != kMainQueue && mQueues.erase(name) > 0, "no such queue");
    }

    // The main queue is put back at once, empty, because `Run` throws for a name that is not
    // there.
    void Reset() {
        const std::scoped_lock lock(mMutex);
        mQueues = {{kMainQueue, {}}};
    }

    bool Has(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        return mQueues.contains(name);
    }

    void Push(const std::string& name, std::function<void()> task) {
        const std::scoped_lock lock(mMutex);
        if (const auto queue = mQueues.find(name); queue != mQueues.end()) queue->second.push_back(std::move(task));
    }

    /// What the tasks post waits for the next run, and one that fails does not take the others with it.
    void Run(const std::string& name) {
        for (const auto& task : Take(name)) Guarded(task);
    }

private:
    // Swaps the list for an empty one under the lock, so that the tasks run without it. A task may
    // then post or change the queues; with the mutex still held it would deadlock. An unknown name
    // throws, whereas `Push` drops the task quietly.
    Tasks Take(const std::string& name) {
        const std::scoped_lock lock(mMutex);
        return std::exchange(mQueues.at(name), {});
    }

    std::mutex mMutex;
    std::map<std::string, Tasks> mQueues{{kMainQueue, {}}};
};

struct Game {
    std::string name;
    int handle;
    VexlCoreCallbacks callbacks;
};

Queues sQueues;
std::optional<Game> sGame;
std::vector<std::weak_ptr<Service>> sServices;
// One for each thread, so that texts handed over by callbacks on different threads cannot mix.
thread_local std::string sStored;

void TellServices(void (Service::*notice)()) {
    Require(sGame.has_value(), "core not started");
    std::erase_if(sServices, [](const auto& service) { return service.expired(); });
    // Walks a copy, since a service may call `AddService` from its notice, and the growing vector
    // would invalidate the loop. A service added that way gets its first notice next time. The
    // locked pointer keeps a service alive through its own call.
    for (const auto& entry : std::vector(sServices)) {
        if (const auto service = entry.lock()) ((*service).*notice)();
    }
}

std::string WithoutSeparators(std::string value) {
    std::ranges::replace_if(
        value, [](char c) { return c == '=' || c == '&' || c == '\n'; }, ' ');
    return value;
}

}  // namespace

void AddService(std::weak_ptr<Service> service) {
    sServices.push_back(std::move(service));
}

bool HasQueue(const std::string& queue) {
    return sQueues.Has(queue);
}

void Post(const std::string& queue, std::function<void()> task) {
    sQueues.Push(queue, std::move(task));
}

// The pairs {"event", "sync"} and {"result", "a=b"} become "event=sync&result=a b". Only values
// are cleaned of separators, so keys must not contain them. The text is built on the calling
// thread, but the game is looked up when the task runs, and a report that finds none is dropped.
void Report(std::string_view topic, std::initializer_list<std::pair<std::string_view, std::string>> pairs) {
    std::string data;
    for (const auto& [key, value] : pairs) {
        data.append(data.empty() ? "" : "&").append(key).append("=").append(WithoutSeparators(value));
    }
    Post(kMainQueue, [suffix = "_an_" + std::string(topic), data] {
        if (sGame) sGame->callbacks.OnReportTolmi(sGame->handle, (sGame->name + suffix).c_str(), data.c_str());
    });
}

std::string TakeStored() {
    return std::exchange(sStored, {});
}

}  // namespace vexl

using namespace vexl;

int vexlcore_init(const char* gameName, int handle, const void* table, int tableSize) {
    return Guarded([&] {
        Require(!sGame, "core already started");
        // If the table is refused, the exception comes before the assignment, so the core stays
        // unstarted and can be started again.
        sGame = Game{Text(gameName), handle, ReadTable<VexlCoreCallbacks>(table, tableSize)};
    });
}

// Drops waiting tasks and created queues, but not the services: those still alive are ticked again
// after the next start.
int vexlcore_destroy() {
    return Guarded([] {
        sGame.reset();
        sQueues.Reset();
    });
}

int vexlcore_pause() {
    return Guarded([] { TellServices(&Service::OnPauseOrResume); });
}

int vexlcore_resume() {
    return Guarded([] { TellServices(&Service::OnPauseOrResume); });
}

int vexlcore_tick(uint64_t) {
    return Guarded([] {
        TellServices(&Service::Tick);
        sQueues.Run(kMainQueue);
    });
}

int vexlcore_store(const char* text) {
    return Guarded([&] { return (sStored = Text(text)).size(); });
}

// Unlike `vexlcore_store`, keeps NUL bytes within the data. Both return the number of bytes
// stored.
int vexlcore_store2(const char* data, int len) {
    return Guarded([&] { return (sStored = Bytes(data, len)).size(); });
}

// The name has 9 characters, so the buffer needs at least 10 bytes for the NUL; the result is 9.
int vexlcore_getMainRecvQueue(char* out, int len) {
    return Guarded([&] { return CopyTextOut(kMainQueue, out, len); });
}

int vexlcore_createRecvQueue(const char* namedGuid) {
    return Guarded([&] { sQueues.Create(Text(namedGuid)); });
}

int vexlcore_tickRecvQueue(const char* namedGuid) {
    return Guarded([&] { sQueues.Run(Text(namedGuid)); });
}

int vexlcore_destroyRecvQueue(const char* namedGuid) {
    return Guarded([&] { sQueues.Destroy(Text(namedGuid)); });
}
