// The exact view's conversions, off the window's thread: the window hands each new input over
// and stays responsive, whatever the number's length.
//
// - The newest input wins: a request waiting to start is replaced by a newer one, and the one
//   running is told to stop at its next target base; only the newest request is answered.
// - cancel() drops the waiting request and stops the running one. A single target's conversion
//   cannot be interrupted inside the engine, so the thread that runs it is left to finish on its
//   own, its answer thrown away, and a fresh thread takes the requests that follow: a stopped
//   conversion does not hold up the next one. At most two such conversions run at once (in all
//   workers); a cancel beyond them stops the running conversion at its next target base, and
//   the next request waits for it.
// - The listener runs on a worker thread; a window passes the answer on to its own thread (a
//   queued call, a posted message). It is never called once the worker is destroyed.
#pragma once

#include "ExactAnswer.h"
#include "ExactForm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace baseconv::app {

class ExactWorker {
public:
    using Listener = std::function<void(std::uint64_t id, ExactAnswer answer)>;

    ExactWorker(Listener listener, std::uint64_t memoryLimit);
    // Returns at once: a conversion still running finishes on its own and is not answered.
    ~ExactWorker();
    ExactWorker(const ExactWorker&) = delete;
    ExactWorker& operator=(const ExactWorker&) = delete;

    // Queues a conversion and returns its id (1, 2, ... in order of submission).
    std::uint64_t submit(std::string number, ExactForm form);
    // Stops the waiting and the running conversion; neither is answered.
    void cancel();

    // How many conversions are under way on threads of any worker, those left to finish on their
    // own among them. A program that ends while one runs ends at once (std::_Exit), since its
    // static objects must not be destroyed under a conversion that may still read them.
    static int conversionsRunning();

private:
    struct Shared;
    struct Lane;
    void startLane();

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Lane> lane_;
};

} // namespace baseconv::app
