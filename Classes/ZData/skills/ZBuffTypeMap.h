// The rule of each buff kind: whether a new buff replaces an old one of its kind, when it acts and when it is given.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <unordered_map>

class ZBuffTypeMap : public ZSingleton<ZBuffTypeMap> {
public:
    struct SBuffTypeRule {
        int32_t kind = 0;
        bool replaceSameKind = true;
        /// 0 end of round, 1 start of round, 2 after every attack.
        int32_t execMoment = 0;
        /// Handed out before the attack is resolved, else after the attack has ended.
        bool applyAtStart = true;
    };

    /// Copies every row of the buff-type table; run again after every load of the tables.
    void loadFromTable();
    void setRule(const SBuffTypeRule& rule) { rules_[rule.kind] = rule; }
    /// The kind's rule, or {0, true, 0, true} for a kind without one.
    SBuffTypeRule getBuffTypeOnly(int32_t kind) const;

private:
    std::unordered_map<int32_t, SBuffTypeRule> rules_;
};
