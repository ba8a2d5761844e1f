#include "tools/common/blocks_in_order.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace cyclonym {

unsigned BlockThreads() {
  // The processors this process may run on (taskset, a container's share), where the system
  // says; else all the machine's: 0 where it does not say, 1 in a browser's build without
  // threads.
  unsigned offered = std::thread::hardware_concurrency();
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    offered = static_cast<unsigned>(CPU_COUNT(&allowed));
  }
#endif
  return std::clamp(offered, 1U, 8U);
}

namespace {

// The blocks prepared, in the making or made and waiting, for each thread: room enough
// that a worker seldom waits for the writer, which wakes it at a cost.
constexpr std::size_t SlotsPerThread = 4;

// What the threads share. The blocks in the making and waiting to be written sit in a
// ring of slots: block k in slot k % slots_.size(), which is free again once block
// k - slots_.size() is written. A block is claimed without the lock, and the lock is
// taken once for each block prepared, made and written; a thread sleeps only when it has
// nothing to do, and is woken only for what it waits for.
class Run {
 public:
  Run(std::size_t count, std::size_t slots, const PrepareBlock* prepare, std::size_t ahead,
      const MakeBlock& make)
      : count_(count),
        prepare_(prepare),
        ahead_(std::clamp<std::size_t>(ahead, 1, slots)),
        make_(make),
        slots_(slots),
        prepared_(prepare ? 0 : count) {}

  // A worker's thread: claims and makes blocks until none are left or the run stops.
  void Work() {
    while (!stopped_.load(std::memory_order_relaxed)) {
      const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
      if (index >= count_) return;
      if (!Ready(index, written_.load(std::memory_order_acquire))) {
        // Too far ahead of the writer, whose slot still holds a block to write, or of the
        // caller's preparing.
        std::unique_lock lock(mutex_);
        ++workers_waiting_;
        room_.wait(lock, [&] { return stopped_ || Ready(index, written_); });
        --workers_waiting_;
        if (stopped_) return;
      }
      Make(index);
    }
  }

  // The caller's thread: writes each block as it comes due; while the next one is still
  // being made, prepares the blocks up to ahead_ beyond it, and makes a block of its own if
  // one can be claimed.
  bool WriteAll(const WriteBlock& write) {
    for (std::size_t index = 0; index < count_;) {
      Slot& slot = slots_[index % slots_.size()];
      std::unique_lock lock(mutex_);
      if (slot.made) {
        std::string text = std::move(slot.text);
        const std::size_t size = slot.size;
        lock.unlock();
        const bool ok = write(std::string_view(text.data(), size));
        lock.lock();
        slot.text = std::move(text);  // the next block in the slot reuses its room
        slot.made = false;
        written_.store(++index, std::memory_order_release);
        if (workers_waiting_ > 0) room_.notify_all();
        if (!ok) {
          StopLocked();
          return false;
        }
        continue;
      }
      if (failure_) std::rethrow_exception(failure_);
      const std::size_t prepared = prepared_.load(std::memory_order_relaxed);
      if (prepared < count_ && prepared < index + ahead_) {
        lock.unlock();
        (*prepare_)(prepared);
        lock.lock();
        prepared_.store(prepared + 1, std::memory_order_release);
        if (workers_waiting_ > 0) room_.notify_all();
        continue;
      }
      lock.unlock();
      if (const std::size_t claimed = TryClaim(index); claimed < count_) {
        Make(claimed);
        continue;
      }
      lock.lock();
      writer_waiting_ = true;
      made_.wait(lock, [&] { return slot.made || failure_; });
      writer_waiting_ = false;
    }
    return true;
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    StopLocked();
  }

 private:
  struct Slot {
    std::string text;
    std::size_t size = 0;
    bool made = false;
  };

  // Whether block index may be made once `written` blocks are written: its slot is free,
  // and it is prepared.
  bool Ready(std::size_t index, std::size_t written) const {
    return index < written + slots_.size() && index < prepared_.load(std::memory_order_acquire);
  }

  // The next block, if it may be made now that `written` blocks are written; count_ when
  // there is none.
  std::size_t TryClaim(std::size_t written) {
    std::size_t index = next_.load(std::memory_order_relaxed);
    while (index < count_ && Ready(index, written)) {
      if (next_.compare_exchange_weak(index, index + 1, std::memory_order_relaxed)) return index;
    }
    return count_;
  }

  // Makes a claimed block into its slot, without the lock held while it is made.
  void Make(std::size_t index) {
    Slot& slot = slots_[index % slots_.size()];
    std::size_t size = 0;
    std::exception_ptr failure;
    try {
      size = make_(index, slot.text);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    if (failure) {
      if (!failure_) failure_ = failure;
      StopLocked();
      return;
    }
    slot.size = size;
    slot.made = true;
    if (writer_waiting_ && index == written_.load(std::memory_order_relaxed)) made_.notify_one();
  }

  void StopLocked() {
    stopped_ = true;
    room_.notify_all();
    made_.notify_all();
  }

  const std::size_t count_;
  const PrepareBlock* prepare_;  // none: every block is ready from the start
  const std::size_t ahead_;      // the blocks prepared and not written, at most
  const MakeBlock& make_;
  std::vector<Slot> slots_;
  std::atomic<std::size_t> next_{0};      // the next block to claim
  std::atomic<std::size_t> written_{0};   // the blocks written, changed under the lock
  std::atomic<std::size_t> prepared_{0};  // the blocks prepared, changed under the lock
  std::atomic<bool> stopped_{false};      // changed under the lock

  std::mutex mutex_;
  std::condition_variable made_;  // the writer's, for the block it is to write next
  std::condition_variable room_;  // the workers', for a free and prepared slot
  bool writer_waiting_ = false;
  std::size_t workers_waiting_ = 0;
  std::exception_ptr failure_;
};

bool RunBlocks(std::size_t count, const PrepareBlock* prepare, std::size_t ahead,
               const MakeBlock& make, const WriteBlock& write, unsigned threads) {
  threads = std::max(threads, 1U);
  Run run(count, SlotsPerThread * std::size_t{threads}, prepare, ahead, make);
  std::vector<std::thread> workers;
  const auto wanted = static_cast<unsigned>(std::min<std::size_t>(threads - 1, count));
  try {
    for (unsigned i = 0; i < wanted; ++i) workers.emplace_back([&run] { run.Work(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones running, and the caller, do the work.
  }
  const auto finish = [&] {
    run.Stop();
    for (std::thread& worker : workers) worker.join();
  };
  bool whole = false;
  try {
    whole = run.WriteAll(write);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return whole;
}

}  // namespace

bool WriteBlocksInOrder(std::size_t count, const MakeBlock& make, const WriteBlock& write,
                        unsigned threads) {
  return RunBlocks(count, nullptr, 0, make, write, threads);
}

bool WriteBlocksInOrder(std::size_t count, const PrepareBlock& prepare, std::size_t ahead,
                        const MakeBlock& make, const WriteBlock& write, unsigned threads) {
  return RunBlocks(count, &prepare, ahead, make, write, threads);
}

}  // namespace cyclonym
