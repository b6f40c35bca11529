// Per-target lists for the scheduler and the action manager, kept in the order targets first appeared.
#pragma once

#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// `Entry` needs a default constructor. Targets are held weakly; a dead target's entry is dropped at the next
/// compaction, while a new target at the same address gets a slot of its own.
template <class Target, class Entry>
class TargetList {
public:
    struct Slot {
        Target* key = nullptr;
        Weak<Target> target;
        Entry entry;
    };

    /// The entry of a target, made when missing. The reference stays valid until the next `at` or `compact`.
    Entry& at(Target* target)
    {
        const auto found = index_.find(target);
        if (found != index_.end() && slots_[found->second].target)
            return slots_[found->second].entry;
        // New, or at the address of a target that died since the last compaction: a slot of its own at the end, so
        // that a walk under way does not reach it and the compaction drops only the dead one.
        index_.insert_or_assign(target, slots_.size());
        slots_.push_back({target, Weak<Target>(target), Entry{}});
        return slots_.back().entry;
    }

    Entry* find(const Target* target)
    {
        const auto found = index_.find(const_cast<Target*>(target));
        return found == index_.end() ? nullptr : &slots_[found->second].entry;
    }
    const Entry* find(const Target* target) const { return const_cast<TargetList*>(this)->find(target); }

    size_t size() const { return slots_.size(); }
    Slot& slot(size_t index) { return slots_[index]; }

    /// Drops slots whose target died or for which `isEmpty(entry)` holds. Call only outside a walk.
    template <class IsEmpty>
    void compact(IsEmpty isEmpty)
    {
        size_t kept = 0;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].target || isEmpty(slots_[i].entry))
                continue;
            if (kept != i)
                slots_[kept] = std::move(slots_[i]);
            ++kept;
        }
        if (kept == slots_.size())
            return;
        slots_.resize(kept);
        index_.clear();
        for (size_t i = 0; i < slots_.size(); ++i)
            index_.emplace(slots_[i].key, i);
    }

    /// Forgets a target at once; only outside a walk.
    void erase(const Target* target)
    {
        if (auto* entry = find(target)) {
            *entry = Entry{};
            compact([](const Entry& e) { return e.empty(); });
        }
    }

private:
    std::vector<Slot> slots_;
    std::unordered_map<Target*, size_t> index_;
};

}
