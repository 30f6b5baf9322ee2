#pragma once

// Threads that draw the image's slabs of rows at once. The image is always cut into
// kMostSlabs slabs, so that the picture is the same to the pixel on every machine; they are
// shared among as many threads as the machine has processors, up to kMostSlabs.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zl::solid {

inline constexpr int kMostSlabs = 4;

class SlabWorkers {
public:
    // Up to kMostSlabs − 1 threads of its own, as the machine has processors; the caller's
    // thread is one more.
    SlabWorkers();
    ~SlabWorkers();
    SlabWorkers(const SlabWorkers&) = delete;
    SlabWorkers& operator=(const SlabWorkers&) = delete;

    [[nodiscard]] static constexpr int slabs() { return kMostSlabs; }
    // Calls draw(context, slab) for every slab 0 … slabs() − 1, the slabs shared among the
    // threads, and returns when all are done.
    void run(void (*draw)(void* context, int slab), void* context);

private:
    void work(int thread);

    int m_count = 1;   // threads, the caller's among them
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    void (*m_draw)(void*, int) = nullptr;
    void* m_context = nullptr;
    unsigned m_round = 0;
    int m_busy = 0;
    bool m_stop = false;
};

} // namespace zl::solid
