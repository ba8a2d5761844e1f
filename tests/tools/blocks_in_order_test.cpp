#include "tools/common/blocks_in_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace cyclonym {
namespace {

// Block i is its number and a line end; some blocks take longer than the ones after them,
// so that the threads finish them out of order.
std::size_t MakeNumbered(std::size_t index, std::string& buffer) {
  if (index % 5 == 1) std::this_thread::sleep_for(std::chrono::microseconds(300));
  buffer = std::to_string(index) + "\n";
  return buffer.size();
}

std::string Numbered(std::size_t count) {
  std::string all;
  for (std::size_t i = 0; i < count; ++i) all += std::to_string(i) + "\n";
  return all;
}

TEST(BlocksInOrder, WritesEveryBlockInOrderOnTheCallersThreadWhateverTheThreads) {
  const std::thread::id caller = std::this_thread::get_id();
  for (unsigned threads : {1U, 2U, 3U, 8U}) {
    for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{300}}) {
      SCOPED_TRACE(::testing::Message() << threads << " threads, " << count << " blocks");
      std::atomic<std::size_t> made{0};
      std::atomic<bool> made_elsewhere{false};
      const MakeBlock make = [&](std::size_t index, std::string& buffer) {
        ++made;
        if (std::this_thread::get_id() != caller) made_elsewhere = true;
        return MakeNumbered(index, buffer);
      };
      std::string written;
      bool written_elsewhere = false;
      const WriteBlock write = [&](std::string_view block) {
        written_elsewhere |= std::this_thread::get_id() != caller;
        written += block;
        return true;
      };
      EXPECT_TRUE(WriteBlocksInOrder(count, make, write, threads));
      EXPECT_EQ(written, Numbered(count));
      EXPECT_EQ(made, count) << "each block made once";
      EXPECT_FALSE(written_elsewhere);
      if (threads == 1) {
        EXPECT_FALSE(made_elsewhere) << "one thread is the caller's";
      }
    }
  }
}

TEST(BlocksInOrder, OnlyTheFirstCharactersOfTheBufferAreTheBlock) {
  // The buffer keeps what the block before it in the slot left, and room beyond the block.
  const MakeBlock make = [](std::size_t index, std::string& buffer) -> std::size_t {
    if (buffer.size() < 64) buffer.resize(64, '#');
    buffer[0] = static_cast<char>('a' + index);
    return 1;
  };
  std::string written;
  const WriteBlock write = [&](std::string_view block) {
    written += block;
    return true;
  };
  EXPECT_TRUE(WriteBlocksInOrder(26, make, write, 4));
  EXPECT_EQ(written, "abcdefghijklmnopqrstuvwxyz");
}

TEST(BlocksInOrder, EachBlockIsPreparedOnTheCallersThreadInOrderBeforeItIsMade) {
  // And no more than `ahead` of them are prepared and not yet written.
  const std::thread::id caller = std::this_thread::get_id();
  for (unsigned threads : {1U, 3U, 8U}) {
    for (std::size_t ahead : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
      SCOPED_TRACE(::testing::Message() << threads << " threads, " << ahead << " ahead");
      constexpr std::size_t Count = 200;
      std::vector<std::atomic<bool>> prepared(Count);
      std::size_t next_prepared = 0, written = 0, most_ahead = 0;
      bool out_of_order = false, elsewhere = false;
      std::atomic<bool> made_unprepared{false};
      const PrepareBlock prepare = [&](std::size_t index) {
        out_of_order |= index != next_prepared++;
        elsewhere |= std::this_thread::get_id() != caller;
        most_ahead = std::max(most_ahead, next_prepared - written);
        prepared[index] = true;
      };
      const MakeBlock make = [&](std::size_t index, std::string& buffer) {
        if (!prepared[index]) made_unprepared = true;
        return MakeNumbered(index, buffer);
      };
      std::string text;
      const WriteBlock write = [&](std::string_view block) {
        ++written;
        text += block;
        return true;
      };
      EXPECT_TRUE(WriteBlocksInOrder(Count, prepare, ahead, make, write, threads));
      EXPECT_EQ(text, Numbered(Count));
      EXPECT_EQ(next_prepared, Count);
      EXPECT_FALSE(out_of_order);
      EXPECT_FALSE(elsewhere);
      EXPECT_FALSE(made_unprepared);
      EXPECT_LE(most_ahead, ahead);
    }
  }
}

TEST(BlocksInOrder, AFailedWriteStopsTheRunSoon) {
  // Nothing is written after the failure, and no more blocks are made than the slots
  // ahead of the writer hold.
  for (unsigned threads : {1U, 4U}) {
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    std::atomic<std::size_t> made{0};
    const MakeBlock make = [&](std::size_t index, std::string& buffer) {
      ++made;
      return MakeNumbered(index, buffer);
    };
    std::size_t writes = 0;
    const WriteBlock write = [&](std::string_view) { return ++writes < 10; };
    EXPECT_FALSE(WriteBlocksInOrder(100'000, make, write, threads));
    EXPECT_EQ(writes, 10u);
    EXPECT_LE(made, 10u + 4 * threads);
  }
}

TEST(BlocksInOrder, AnExceptionOfABlockReachesTheCallerAfterTheBlocksBeforeIt) {
  for (unsigned threads : {1U, 2U, 8U}) {
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    const MakeBlock make = [](std::size_t index, std::string& buffer) -> std::size_t {
      if (index == 7) throw std::runtime_error("block 7");
      return MakeNumbered(index, buffer);
    };
    std::string written;
    const WriteBlock write = [&](std::string_view block) {
      written += block;
      return true;
    };
    try {
      WriteBlocksInOrder(1000, make, write, threads);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "block 7");
    }
    // The blocks before it may or may not be written by then, but in order, and none
    // after it.
    EXPECT_EQ(written, Numbered(7).substr(0, written.size()));
  }
}

#if defined(__linux__)
TEST(BlocksInOrder, TheThreadsAreThoseOfTheProcessorsTheProcessMayRunOn) {
  // As under taskset or in a container's share of the machine: more threads than
  // processors only wait for each other.
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &before)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned on_one = BlockThreads();
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(on_one, 1U);
  EXPECT_EQ(BlockThreads(), std::min(static_cast<unsigned>(CPU_COUNT(&before)), 8U));
}
#endif

}  // namespace
}  // namespace cyclonym
