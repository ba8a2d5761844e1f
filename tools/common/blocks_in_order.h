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

// The threads a run of WriteBlocksInOrder takes by default: the machine's, at most 8.
unsigned BlockThreads();

// Makes blocks 0 to count - 1 with make, on `threads` threads, the caller's among them,
// and passes each to write in the order of their indexes, always on the calling thread.
// At most four times as many blocks as threads are made and waiting at a time. Where a thread
// cannot be started, the threads already running do the work, the caller alone at
// worst; the output is the same whatever the threads. Returns false when write did.
bool WriteBlocksInOrder(std::size_t count, const MakeBlock& make, const WriteBlock& write,
                        unsigned threads = BlockThreads());

}  // namespace cyclonym
