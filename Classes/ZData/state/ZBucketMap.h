// The keyed lists of the player's state, walked in the order that the screens show them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

/// A hash map whose walk order is part of what the player sees: buckets in ascending number, a key's bucket being the
/// key modulo the bucket count, and within a bucket the entry stored last first. There are 193 buckets, grown along a
/// fixed series of sizes once the entries outnumber them (each bucket stays newest first); emptying the map keeps
/// the buckets. So for fewer than 194 entries with keys below 193 the walk is in ascending key order. Replacing the
/// value of a present key keeps its place in the walk. The design-data tables keep their rows in the same order.
template <class Key, class Value>
class ZBucketMap {
    struct Slot;
    using Bucket = std::vector<Slot>;

public:
    using Entry = std::pair<Key, Value>;

    ZBucketMap() : buckets_(kInitialBuckets) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    size_t bucketCount() const { return buckets_.size(); }

    Value* find(const Key& key)
    {
        for (auto& slot : bucketOf(key))
            if (slot.entry.first == key)
                return &slot.entry.second;
        return nullptr;
    }
    const Value* find(const Key& key) const { return const_cast<ZBucketMap*>(this)->find(key); }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    /// Stores the value under the key, in place of any value the key had.
    Value& set(const Key& key, Value value)
    {
        if (Value* present = find(key)) {
            *present = std::move(value);
            return *present;
        }
        growFor(count_ + 1);
        auto& bucket = bucketOf(key);
        bucket.insert(bucket.begin(), Slot{Entry{key, std::move(value)}, nextOrder_++});
        ++count_;
        return bucket.front().entry.second;
    }

    /// The value under the key, made with its default when the key is new.
    Value& operator[](const Key& key)
    {
        if (Value* present = find(key))
            return *present;
        return set(key, Value{});
    }

    bool erase(const Key& key)
    {
        auto& bucket = bucketOf(key);
        const auto found =
            std::find_if(bucket.begin(), bucket.end(), [&](auto& slot) { return slot.entry.first == key; });
        if (found == bucket.end())
            return false;
        bucket.erase(found);
        --count_;
        return true;
    }

    /// Removes every entry for which `drop(key, value)` is true, keeping the order of the others.
    template <class Predicate>
    void eraseIf(Predicate drop)
    {
        for (auto& bucket : buckets_) {
            const auto before = bucket.size();
            std::erase_if(bucket, [&](Slot& slot) { return drop(slot.entry.first, slot.entry.second); });
            count_ -= before - bucket.size();
        }
    }

    void clear()
    {
        for (auto& bucket : buckets_)
            bucket.clear();
        count_ = 0;
    }

    /// A map of the same keys in the same walk order, each value made by `convert`.
    template <class Convert>
    auto transformed(Convert convert) const
    {
        using Converted = std::decay_t<decltype(convert(std::declval<const Value&>()))>;
        ZBucketMap<Key, Converted> copy;
        copy.buckets_ = std::vector<typename ZBucketMap<Key, Converted>::Bucket>(buckets_.size());
        for (size_t b = 0; b < buckets_.size(); ++b)
            for (const auto& slot : buckets_[b])
                copy.buckets_[b].push_back({{slot.entry.first, convert(slot.entry.second)}, slot.order});
        copy.count_ = count_;
        copy.nextOrder_ = nextOrder_;
        return copy;
    }

    template <class BucketType, class EntryType>
    class Walk {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = EntryType*;
        using reference = EntryType&;

        Walk() = default;
        Walk(BucketType* bucket, BucketType* end) : bucket_(bucket), end_(end) { skipEmpty(); }

        reference operator*() const { return (*bucket_)[index_].entry; }
        pointer operator->() const { return &(*bucket_)[index_].entry; }
        Walk& operator++()
        {
            ++index_;
            skipEmpty();
            return *this;
        }
        Walk operator++(int)
        {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Walk& other) const { return bucket_ == other.bucket_ && index_ == other.index_; }

    private:
        void skipEmpty()
        {
            while (bucket_ != end_ && index_ >= bucket_->size()) {
                ++bucket_;
                index_ = 0;
            }
        }

        BucketType* bucket_ = nullptr;
        BucketType* end_ = nullptr;
        size_t index_ = 0;
    };

    using iterator = Walk<Bucket, Entry>;
    using const_iterator = Walk<const Bucket, const Entry>;

    iterator begin() { return {buckets_.data(), buckets_.data() + buckets_.size()}; }
    iterator end() { return {buckets_.data() + buckets_.size(), buckets_.data() + buckets_.size()}; }
    const_iterator begin() const { return {buckets_.data(), buckets_.data() + buckets_.size()}; }
    const_iterator end() const { return {buckets_.data() + buckets_.size(), buckets_.data() + buckets_.size()}; }

    /// The keys in walk order.
    std::vector<Key> keys() const
    {
        std::vector<Key> all;
        all.reserve(count_);
        for (const auto& entry : *this)
            all.push_back(entry.first);
        return all;
    }

private:
    template <class, class>
    friend class ZBucketMap;

    struct Slot {
        Entry entry;
        /// When the key was stored, so that growing can keep every bucket newest first.
        uint64_t order = 0;
    };

    static constexpr size_t kInitialBuckets = 193;
    static constexpr std::array<uint64_t, 26> kSizes{
        5,       53,       97,       193,      389,       769,       1543,      3079,     6151,
        12289,   24593,    49157,    98317,    196613,    393241,    786433,    1572869,  3145739,
        6291469, 12582917, 25165843, 50331653, 100663319, 201326611, 402653189, 805306457};

    static size_t bucketIndex(const Key& key, size_t buckets)
    {
        return static_cast<size_t>(static_cast<uint64_t>(key) % buckets);
    }
    Bucket& bucketOf(const Key& key) { return buckets_[bucketIndex(key, buckets_.size())]; }

    void growFor(size_t entries)
    {
        if (entries <= buckets_.size())
            return;
        const auto size = std::find_if(kSizes.begin(), kSizes.end(), [&](uint64_t s) { return s >= entries; });
        const size_t grown = size != kSizes.end() ? *size : kSizes.back();
        std::vector<Slot> all;
        all.reserve(count_);
        for (auto& bucket : buckets_)
            for (auto& slot : bucket)
                all.push_back(std::move(slot));
        // Oldest first, each to the front of its new bucket.
        std::sort(all.begin(), all.end(), [](const Slot& a, const Slot& b) { return a.order < b.order; });
        buckets_ = std::vector<Bucket>(grown);
        for (auto& slot : all) {
            auto& target = buckets_[bucketIndex(slot.entry.first, grown)];
            target.insert(target.begin(), std::move(slot));
        }
    }

    std::vector<Bucket> buckets_;
    size_t count_ = 0;
    uint64_t nextOrder_ = 0;
};
