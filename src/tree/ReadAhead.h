#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace spellbough {

/// Hides the wait for memory in a walk that visits the same scattered blocks frame after frame. The walk names each
/// block as it gets there, and the processor is asked for the one that came a little later last time.
/// An address that has gone stale does no harm: it is only a hint, and is never read.
class ReadAhead {
public:
    /// Before each walk.
    void rewind() { next_ = 0; }

    template <class T>
    void visit(const T& object) {
        visitBlock(std::as_bytes(std::span(&object, 1)));
    }
    template <class T>
    void visit(const std::vector<T>& list) {
        if (!list.empty()) visitBlock(std::as_bytes(std::span(list)));
    }

private:
    using Block = std::span<const std::byte>;
    static constexpr std::size_t lead = 24;
    static constexpr std::size_t cacheLine = 64;

    void visitBlock(Block block) {
        if (next_ + lead < blocks_.size()) {
            const Block coming = blocks_[next_ + lead];
            for (std::size_t at = 0; at < coming.size(); at += cacheLine) __builtin_prefetch(coming.data() + at);
            __builtin_prefetch(coming.data() + coming.size() - 1);
        }
        if (next_ == blocks_.size()) blocks_.emplace_back();
        blocks_[next_++] = block;
    }

    std::vector<Block> blocks_;
    std::size_t next_ = 0;
};

} // namespace spellbough
