// Writing and reading the parameters of back-navigation records: numbers travel as decimal texts.
#pragma once

#include "ZUtility/ZUtility.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace back {

using Record = ZUtility::SZUBackUIInfo;
using Type = ZUtility::EZU_BackType;

/// A parameter as the record keeps it: "%d" for ints, "%lld" for 64-bit ids, "%f" for fractions, "1" or "0" for flags,
/// texts as they are.
template <class Value>
std::string param(const Value& value)
{
    if constexpr (std::same_as<Value, bool>)
        return value ? "1" : "0";
    else if constexpr (std::floating_point<Value>)
        return fmt::format("{:f}", value);
    else if constexpr (std::integral<Value>)
        return fmt::format("{}", value);
    else
        return std::string(value);
}

/// `back::record(Type::BattlePreparation, stage, battleType)`.
template <class... Values>
Record record(Type type, const Values&... values)
{
    return {type, {param(values)...}};
}

/// The parameter's text; empty when the record lacks it.
std::string_view textParam(const Record& record, size_t index);
/// A 32-bit int as the C library reads one: blanks, a sign, digits up to the first other character; 0 without digits.
int32_t intParam(const Record& record, size_t index);
/// A fraction; 0 when there is none.
float fractionParam(const Record& record, size_t index);
/// A 64-bit id, a leading minus included.
int64_t idParam(const Record& record, size_t index);

}
