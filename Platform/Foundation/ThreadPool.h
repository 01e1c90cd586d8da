#pragma once

// fnd::ThreadPool: a few worker threads for work that must stay off the main thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Foundation/MainActor.h"

namespace fnd {

// Runs jobs on a fixed set of threads, in submission order as threads free up. Results go back
// to the main actor with submit(work, deliver), or with co_await fnd::background(...) in a
// Task. Destroying the pool lets running jobs finish, drops jobs not yet started and joins the
// threads. Work must not touch main-actor state; it hands values back instead.
class ThreadPool {
public:
    explicit ThreadPool(unsigned threadCount = 3);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // A process-wide pool of three threads, started on first use.
    static ThreadPool& shared();

    // Any thread.
    void submit(std::function<void()> work);
    // Runs `work` on the pool, then `deliver(result)` on the main actor.
    template <class T>
    void submit(std::function<T()> work, std::function<void(T)> deliver, MainActor& actor = MainActor::shared()) {
        submit([work = std::move(work), deliver = std::move(deliver), &actor]() mutable {
            auto result = std::make_shared<std::optional<T>>(work());
            actor.post([deliver = std::move(deliver), result] { deliver(std::move(**result)); });
        });
    }

    unsigned threadCount() const noexcept { return static_cast<unsigned>(threads_.size()); }

private:
    void runWorker();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace fnd
