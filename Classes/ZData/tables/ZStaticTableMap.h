// The rows of one design-data table by key, in a hash map whose walk order screens show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// A walk visits the buckets in ascending order and each bucket newest row first; a key's bucket is the key modulo
/// the bucket count. With at most 193 rows and keys below 193 that is ascending key order. The bucket count starts
/// at the first size of the series not below the hint and grows along the series whenever the rows would outnumber
/// the buckets; growing keeps every bucket newest first.
template <class Row>
class ZStaticTableMap {
    static constexpr uint32_t kEnd = UINT32_MAX;

    struct Node {
        unsigned key;
        std::unique_ptr<Row> row;
        uint32_t next;
    };

public:
    static constexpr std::array<size_t, 29> kBucketSeries{
        5,        53,       97,        193,       389,       769,       1543,       3079,       6151,      12289,
        24593,    49157,    98317,     196613,    393241,    786433,    1572869,    3145739,    6291469,   12582917,
        25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473, 4294967291};

    static constexpr size_t bucketCountFor(size_t wanted)
    {
        for (size_t size : kBucketSeries) {
            if (size >= wanted)
                return size;
        }
        return kBucketSeries.back();
    }

    explicit ZStaticTableMap(size_t hint = 100) : heads_(bucketCountFor(hint), kEnd) {}

    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    size_t bucketCount() const { return heads_.size(); }

    const Row* find(unsigned key) const
    {
        for (uint32_t at = heads_[key % heads_.size()]; at != kEnd; at = nodes_[at].next) {
            if (nodes_[at].key == key)
                return nodes_[at].row.get();
        }
        return nullptr;
    }

    /// A new key goes to the front of its bucket; a key already there keeps its place and its old row is destroyed.
    /// Returns whether the key was new.
    bool insertOrAssign(unsigned key, std::unique_ptr<Row> row)
    {
        for (uint32_t at = heads_[key % heads_.size()]; at != kEnd; at = nodes_[at].next) {
            if (nodes_[at].key == key) {
                nodes_[at].row = std::move(row);
                return false;
            }
        }
        if (nodes_.size() + 1 > heads_.size())
            rebucket(bucketCountFor(nodes_.size() + 1));
        const size_t bucket = key % heads_.size();
        nodes_.push_back({key, std::move(row), heads_[bucket]});
        heads_[bucket] = static_cast<uint32_t>(nodes_.size() - 1);
        return true;
    }

    /// Destroys every row; the bucket count stays.
    void clear()
    {
        nodes_.clear();
        std::fill(heads_.begin(), heads_.end(), kEnd);
    }

    class Iterator {
    public:
        using value_type = std::pair<unsigned, const Row*>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;

        value_type operator*() const { return {map_->nodes_[at_].key, map_->nodes_[at_].row.get()}; }
        Iterator& operator++()
        {
            at_ = map_->nodes_[at_].next;
            if (at_ == kEnd)
                skipToFilledBucket(bucket_ + 1);
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return bucket_ == other.bucket_ && at_ == other.at_; }

    private:
        friend class ZStaticTableMap;

        Iterator(const ZStaticTableMap* map, size_t bucket) : map_(map) { skipToFilledBucket(bucket); }

        void skipToFilledBucket(size_t bucket)
        {
            for (bucket_ = bucket; bucket_ < map_->heads_.size(); ++bucket_) {
                at_ = map_->heads_[bucket_];
                if (at_ != kEnd)
                    return;
            }
            at_ = kEnd;
        }

        const ZStaticTableMap* map_ = nullptr;
        size_t bucket_ = 0;
        uint32_t at_ = kEnd;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, heads_.size()); }

private:
    // Rows go back in the order they were first stored, each to the front of its new bucket, so that every bucket
    // stays newest first.
    void rebucket(size_t buckets)
    {
        heads_.assign(buckets, kEnd);
        for (uint32_t at = 0; at < nodes_.size(); ++at) {
            const size_t bucket = nodes_[at].key % buckets;
            nodes_[at].next = heads_[bucket];
            heads_[bucket] = at;
        }
    }

    std::vector<Node> nodes_;
    std::vector<uint32_t> heads_;
};
