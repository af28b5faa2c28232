#include "ExactWorker.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace baseconv::app {

namespace {

std::atomic<int> g_conversionsRunning{0};
// Conversions left to finish on their own; beyond MOST_ABANDONED, a cancel stops the running
// conversion at its next target and the next request waits for it, so that repeated cancels of
// long work cannot pile up threads and their memory.
constexpr int MOST_ABANDONED = 2;
std::atomic<int> g_abandonedRunning{0};

// Counts a conversion for as long as it runs.
struct RunningConversion {
    RunningConversion() { ++g_conversionsRunning; }
    ~RunningConversion() { --g_conversionsRunning; }
    RunningConversion(const RunningConversion&) = delete;
    RunningConversion& operator=(const RunningConversion&) = delete;
};

struct Request {
    std::uint64_t id;
    std::string number;
    ExactForm form;
};

} // namespace

// What the window and every thread share: the listener and the newest id.
struct ExactWorker::Shared {
    std::mutex mutex;
    Listener listener; // empty once the worker is gone
    std::uint64_t lastId = 0;
    std::uint64_t memoryLimit;
};

// One thread and its queue of at most one waiting request. A lane that is abandoned (cancel with
// a conversion running) finishes that conversion and ends.
struct ExactWorker::Lane {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> waiting;
    std::atomic<bool> stopRunning{false};
    bool running = false;
    bool abandoned = false;
    bool countedAbandoned = false; // abandoned while running: in g_abandonedRunning

    void run(const std::shared_ptr<Shared>& shared) {
        for (;;) {
            Request request;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return abandoned || waiting.has_value(); });
                if (abandoned)
                    return;
                request = std::move(*waiting);
                waiting.reset();
                stopRunning = false;
                running = true;
            }
            ExactAnswer answer;
            {
                const RunningConversion counted;
                answer =
                    convertForView(request.number, request.form, stopRunning, shared->memoryLimit);
            }
            {
                std::lock_guard lock(mutex);
                running = false;
                if (countedAbandoned) {
                    countedAbandoned = false;
                    --g_abandonedRunning;
                }
            }
            // Under the shared lock, so that a worker being destroyed waits for the call.
            std::lock_guard lock(shared->mutex);
            if (shared->listener && request.id == shared->lastId &&
                answer.kind != ExactAnswer::Kind::Cancelled)
                shared->listener(request.id, std::move(answer));
        }
    }
};

ExactWorker::ExactWorker(Listener listener, std::uint64_t memoryLimit)
    : shared_(std::make_shared<Shared>()) {
    shared_->listener = std::move(listener);
    shared_->memoryLimit = memoryLimit;
    startLane();
}

ExactWorker::~ExactWorker() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->listener = nullptr;
    }
    std::lock_guard lock(lane_->mutex);
    lane_->abandoned = true;
    lane_->stopRunning = true;
    lane_->wake.notify_one();
}

int ExactWorker::conversionsRunning() {
    return g_conversionsRunning.load();
}

void ExactWorker::startLane() {
    lane_ = std::make_shared<Lane>();
    // The thread keeps its lane and the shared state alive for as long as it runs.
    std::thread([lane = lane_, shared = shared_] { lane->run(shared); }).detach();
}

std::uint64_t ExactWorker::submit(std::string number, ExactForm form) {
    std::uint64_t id;
    {
        std::lock_guard lock(shared_->mutex);
        id = ++shared_->lastId;
    }
    std::lock_guard lock(lane_->mutex);
    lane_->waiting = Request{id, std::move(number), std::move(form)};
    lane_->stopRunning = true; // the running one is outdated
    lane_->wake.notify_one();
    return id;
}

void ExactWorker::cancel() {
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->lastId; // no request before this one is answered
    }
    bool wasRunning;
    {
        std::lock_guard lock(lane_->mutex);
        lane_->waiting.reset();
        lane_->stopRunning = true;
        wasRunning = lane_->running && g_abandonedRunning < MOST_ABANDONED;
        if (wasRunning) {
            lane_->abandoned = true;
            lane_->countedAbandoned = true;
            ++g_abandonedRunning;
            lane_->wake.notify_one();
        }
    }
    if (wasRunning)
        startLane();
}

} // namespace baseconv::app
