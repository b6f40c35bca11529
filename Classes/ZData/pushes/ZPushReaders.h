// How the pushes read their lists. Every list ends when its count is reached or the body is used up, whichever
// comes first: a count that the body cannot hold must not run on for billions of empty entries.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZBucketMap.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace zpush {

/// Replaces `held` by the `count` entries of the body, in message order. An entry whose key `held` already has
/// keeps its object: `fill(object, buf)` refills it, or makes it when the pointer is still empty.
template <class Key, class Object, class PeekKey, class Fill>
void refillKeeping(ZByteBuffer* buf, int64_t count, ZBucketMap<Key, std::unique_ptr<Object>>& held, PeekKey peekKey,
                   Fill fill)
{
    ZBucketMap<Key, std::unique_ptr<Object>> fresh;
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        const Key key = peekKey(buf);
        auto* slot = fresh.find(key);
        if (!slot) {
            std::unique_ptr<Object> kept;
            if (auto* old = held.find(key)) {
                kept = std::move(*old);
                held.erase(key);
            }
            slot = &fresh.set(key, std::move(kept));
        }
        fill(*slot, buf);
    }
    held = std::move(fresh);
}

/// Empties `map` and stores `count` records, each under the key that `keyOf` takes from it.
template <class Key, class Record, class KeyOf>
void readKeyed(ZByteBuffer* buf, int64_t count, ZBucketMap<Key, Record>& map, KeyOf keyOf)
{
    map.clear();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        Record record;
        record.initInfo(buf);
        const Key key = keyOf(record);
        map.set(key, std::move(record));
    }
}

/// Empties `map` and stores `count` pairs of an int32 key and a value of type `Wire`.
template <class Wire, class Key, class Value>
void readPairs(ZByteBuffer* buf, int64_t count, ZBucketMap<Key, Value>& map)
{
    map.clear();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        const Key key = buf->readInt();
        map.set(key, static_cast<Value>(buf->read<Wire>()));
    }
}

/// Shop goods: six int32 each, stored under the first.
template <class Goods>
void readGoods(ZByteBuffer* buf, int64_t count, ZBucketMap<int32_t, Goods>& map)
{
    readKeyed(buf, count, map, [](const Goods& goods) { return goods.goodsId; });
}

}
