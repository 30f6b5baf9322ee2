/*
 * Splits a fixed number of slabs by stride between the calling thread and a standing pool. run()
 * publishes the job and a new round number under the mutex, draws its own share, then waits until
 * the workers have counted m_busy down to zero. The job's fields hold one job at a time, so calls
 * of run() must not overlap.
 */
#include "solid/slab_workers.h"

#include <algorithm>

namespace zl::solid {

SlabWorkers::SlabWorkers()
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0 when it cannot tell; that counts as one.
    m_count = std::clamp(processors, 1, kMostSlabs);
    m_threads.reserve(static_cast<std::size_t>(m_count - 1));
    for (int t = 1; t < m_count; ++t) m_threads.emplace_back([this, t] { work(t); });
}

SlabWorkers::~SlabWorkers()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_start.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void SlabWorkers::run(void (*draw)(void*, int), void* context)
{
    const int threads = m_count;
    if (threads > 1) {
        const std::lock_guard lock(m_mutex);
        m_draw = draw;
        m_context = context;
        m_busy = threads - 1;
        ++m_round;
    }
    m_start.notify_all();
    // With three threads the caller draws slabs 0 and 3, the workers 1 and 2.
    for (int slab = 0; slab < kMostSlabs; slab += threads) draw(context, slab);
    if (threads > 1) {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_busy == 0; });
    }
}

void SlabWorkers::work(int thread)
{
    unsigned seen = 0;
    for (;;) {
        void (*draw)(void*, int) = nullptr;
        void* context = nullptr;
        {
            std::unique_lock lock(m_mutex);
            // Comparing rounds keeps a notice sent before this wait from being lost.
            m_start.wait(lock, [&] { return m_stop || m_round != seen; });
            if (m_stop) return;
            seen = m_round;
            draw = m_draw;
            context = m_context;
        }
        for (int slab = thread; slab < kMostSlabs; slab += m_count) draw(context, slab);
        {
            const std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_one();
    }
}

} // namespace zl::solid
