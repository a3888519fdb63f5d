#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/tools/IProbabilityMap.h"

namespace gb::tools {

// A probability map over an ordered list of (item, weight) entries. Each entry owns
// the slice [lower, upper) of [0, ceil); a draw picks the entry whose slice holds a
// uniform integer. The same item may be listed more than once; weight 0 is never drawn.
template <class T>
class WeightedMap : public IProbabilityMap<T> {
public:
    using Entry = std::pair<T, std::int32_t>;
    using Range = std::pair<std::int32_t, std::int32_t>;
    using Predicate = typename IProbabilityMap<T>::Predicate;

    WeightedMap() : WeightedMap(std::make_shared<engine::core::RandomGenerator>()) {}
    // Draws from `random`, which other maps (and the caller) may share.
    explicit WeightedMap(std::shared_ptr<engine::core::RandomGenerator> random) : random_(std::move(random)) {
        if (!random_) throw ArgumentError("A WeightedMap needs a random generator");
    }

    // Weights are expected to be non-negative. A total beyond Int32 cannot be drawn
    // from, so such an entry is refused and the map stays as it was.
    void Add(const T& item, std::int32_t weight) override {
        std::int64_t total = weight;
        for (const auto& entry : tuples_) total += entry.second;
        if (total > std::numeric_limits<std::int32_t>::max()) {
            throw ArgumentError("The total weight of a WeightedMap cannot exceed 2147483647");
        }
        tuples_.emplace_back(item, weight);
        Recalculate();
    }
    void Add(const T& item) override { Add(item, 1); }

    // Removes the last entry of `item`; nothing changes when there is none.
    void Remove(const T& item) override {
        auto last = std::find_if(tuples_.rbegin(), tuples_.rend(), [&](const Entry& e) { return e.first == item; });
        if (last == tuples_.rend()) return;
        tuples_.erase(std::next(last).base());
        Recalculate();
    }

    void Clear() override {
        tuples_ = {};
        Recalculate();
    }

    std::unique_ptr<IProbabilityMap<T>> Where(const Predicate& predicate) const override {
        auto filtered = std::make_unique<WeightedMap<T>>(random_);
        for (const auto& entry : tuples_) {
            if (predicate(entry.first)) filtered->tuples_.push_back(entry);
        }
        filtered->Recalculate();
        return filtered;
    }

    T Get() override {
        std::int32_t r = random_->Range(0, ceil_);
        auto hit = std::find_if(weights_.begin(), weights_.end(),
                                [r](const Range& range) { return range.first <= r && r < range.second; });
        if (hit == weights_.end()) return T{};
        return tuples_[static_cast<std::size_t>(hit - weights_.begin())].first;
    }

    // The entries in insertion order; read-only, so the slices always match them.
    const std::vector<Entry>& GetTuples() const { return tuples_; }
    const std::vector<Range>& weights() const { return weights_; }
    std::int32_t ceil() const { return ceil_; }
    const std::shared_ptr<engine::core::RandomGenerator>& random() const { return random_; }

    // "WeightedMap :tuples=[(A, 1), (B, 0)]"
    std::string ToString() const {
        std::string text = "WeightedMap :tuples=[";
        for (std::size_t i = 0; i < tuples_.size(); ++i) {
            if (i > 0) text += ", ";
            text += "(" + ItemText(tuples_[i].first) + ", " + std::to_string(tuples_[i].second) + ")";
        }
        return text + "]";
    }

private:
    // With no entries ceil keeps its last value: a draw then finds no slice and yields T{}.
    void Recalculate() {
        std::vector<Range> weights;
        weights.reserve(tuples_.size());
        std::int32_t total = 0;
        for (const auto& entry : tuples_) {
            ceil_ = total + entry.second;
            weights.emplace_back(total, ceil_);
            total = ceil_;
        }
        weights_ = std::move(weights);
    }

    static std::string ItemText(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return Format("{0}", static_cast<const void*>(item));
        } else if constexpr (IsFormattable<T>) {
            return Format("{0}", item);
        } else {
            std::ostringstream text;
            text << item;
            return text.str();
        }
    }

    std::shared_ptr<engine::core::RandomGenerator> random_;
    std::int32_t ceil_ = 0;
    std::vector<Entry> tuples_;
    std::vector<Range> weights_;
};

}  // namespace gb::tools
