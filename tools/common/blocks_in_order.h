#pragma once

// A long output made in blocks on several threads and written in its order: the answer key
// of cyclonym-name --all names its 149,812 rings on every core the machine offers, while
// one thread writes the blocks as they come due.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace cyclonym {

// Makes block `index` of the output into `buffer`, a string kept from block to block (its
// contents are what the last block left), and returns how many of its first characters
// are the block. It may throw; the run then stops and the exception reaches the caller.
using MakeBlock = std::function<std::size_t(std::size_t index, std::string& buffer)>;

// Writes a block. Returns false once the output has failed, which stops the run.
using WriteBlock = std::function<bool(std::string_view block)>;

// Readies block `index` for make on the calling thread: for the part of the work that must
// stay on it, such as Qt's painting of text. May throw, as make may.
using PrepareBlock = std::function<void(std::size_t index)>;

// The threads a run of WriteBlocksInOrder takes by default: one for each processor the
// process may run on, at most 8.
unsigned BlockThreads();

// Makes blocks 0 to count - 1 with make, on `threads` threads, the caller's among them,
// and passes each to write in the order of their indexes, always on the calling thread.
// At most four times as many blocks as threads are in the making and waiting at a time.
// Where a thread cannot be started, the threads already running do the work, the caller
// alone at worst; the output is the same whatever the threads. Returns false when write
// did.
bool WriteBlocksInOrder(std::size_t count, const MakeBlock& make, const WriteBlock& write,
                        unsigned threads = BlockThreads());

// The same, with each block prepared first, on the calling thread and in order: at most
// `ahead` blocks (1 at least, four times the threads at most) are prepared and not yet
// written at a time, so that what prepare leaves for make stays bounded.
bool WriteBlocksInOrder(std::size_t count, const PrepareBlock& prepare, std::size_t ahead,
                        const MakeBlock& make, const WriteBlock& write,
                        unsigned threads = BlockThreads());

}  // namespace cyclonym
