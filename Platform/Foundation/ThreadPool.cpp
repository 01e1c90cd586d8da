/*
 * Worker threads sleep on one condition variable and take jobs from the front of a shared deque.
 * The mutex guards the deque and the stop flag, and jobs run with it released, so a slow job does
 * not block submitters.
 */
#include "Platform/Foundation/ThreadPool.h"

#include <algorithm>

namespace fnd {

ThreadPool::ThreadPool(unsigned threadCount) {
    threadCount = std::max(1u, threadCount);
    threads_.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) threads_.emplace_back([this] { runWorker(); });
}

ThreadPool::~ThreadPool() {
    // Declared outside the locked block, so the unstarted jobs are destroyed when the destructor
    // ends, after the joins and without the mutex held.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        isStopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

ThreadPool& ThreadPool::shared() {
    // Never destroyed: detached work may still be queued when static destruction begins.
    static ThreadPool* pool = new ThreadPool(3);
    return *pool;
}

void ThreadPool::submit(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (isStopping_) return;
        jobs_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void ThreadPool::runWorker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return isStopping_ || !jobs_.empty(); });
            // Stopping is tested before the queue, so a woken worker leaves without starting
            // another job.
            if (isStopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace fnd
