#pragma once
#include <functional>
#include <iterator>
#include <ranges>
#include <unordered_set>
#include <utility>

namespace gb::tools {

// A lazy view of the elements of V whose key (of type Key, hashable) has not occurred
// earlier, in source order. Every enumeration starts with no key seen, so a view may
// be walked any number of times with the same result.
template <std::ranges::input_range V, class Key>
    requires std::ranges::view<V>
class DistinctByView : public std::ranges::view_interface<DistinctByView<V, Key>> {
public:
    // Type-erased so that the view stays assignable whatever the caller's lambda captures.
    using KeySelector = std::function<Key(std::ranges::range_reference_t<V>)>;

    DistinctByView(V base, KeySelector keySelector) : base_(std::move(base)), keySelector_(std::move(keySelector)) {}

    // Holds the keys seen in one enumeration, so it moves but is not copied.
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<V>;
        using difference_type = std::ranges::range_difference_t<V>;

        explicit Iterator(DistinctByView& parent) : parent_(&parent), current_(std::ranges::begin(parent.base_)) {
            SkipSeen();
        }
        Iterator(Iterator&&) = default;
        Iterator& operator=(Iterator&&) = default;

        std::ranges::range_reference_t<V> operator*() const { return *current_; }
        Iterator& operator++() {
            ++current_;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current_ == std::ranges::end(parent_->base_); }

    private:
        // Stops at the next element whose key is new, remembering that key.
        void SkipSeen() {
            while (current_ != std::ranges::end(parent_->base_) &&
                   !seen_.insert(parent_->keySelector_(*current_)).second) {
                ++current_;
            }
        }

        DistinctByView* parent_;
        std::ranges::iterator_t<V> current_;
        std::unordered_set<Key> seen_;
    };

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    V base_;
    KeySelector keySelector_;
};

}  // namespace gb::tools
