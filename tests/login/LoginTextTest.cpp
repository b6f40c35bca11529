/*
 * Checks the text helpers used for sign-in: reading numbers, cutting separated fields, encoding
 * request values, hiding queries from the log and shortening text. They are free functions without
 * shared state, so each test feeds in literals and compares the result, mostly at the edges:
 * empty, overflowing or unterminated input and characters of several bytes.
 */
#include "login/ZLoginText.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginText, ReadsNumbersTheCWay)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    // Blanks and a sign may come first, and reading stops at the first other character. Text
    // without digits gives 0, and values outside 32 bits stop at the nearest limit instead of
    // wrapping.
    for (const auto& [text, value] : std::initializer_list<Case>{{"42", 42},
                                                                 {"  -7x", -7},
                                                                 {"+3;", 3},
                                                                 {"", 0},
                                                                 {"abc", 0},
                                                                 {"2147483648", 2147483647},
                                                                 {"-2147483649", -2147483647 - 1}})
        EXPECT_EQ(login::atoi(text), value) << text;
    EXPECT_EQ(login::atou64("18446744073709551615"), UINT64_MAX);
    // A minus sign is accepted and wraps around, as strtoull does.
    EXPECT_EQ(login::atou64("-1"), UINT64_MAX);
}

TEST(LoginText, CutsFields)
{
    EXPECT_EQ(login::field("a;b;c", 1), "a");
    EXPECT_EQ(login::field("a;b;c", 3), "c");
    // Fields count from 1; one past the end is empty, not an error.
    EXPECT_EQ(login::field("a;b;c", 4), "");
    EXPECT_EQ(login::afterField("a;b;c;d", 2), "c;d");
    EXPECT_EQ(login::afterField("a", 2), "");
    // A piece counts only when its mark follows: the "z" is dropped, while the empty piece between
    // two marks stays.
    const auto pieces = login::terminatedPieces("x^^y^z", '^');
    EXPECT_EQ(pieces, (std::vector<std::string_view>{"x", "", "y"}));
}

TEST(LoginText, EncodesEveryByteThatCouldChangeTheRequest)
{
    EXPECT_EQ(login::percentEncode("a&b=c#d%e+f\ng h?i/j"), "a%26b%3Dc%23d%25e%2Bf%0Ag%20h%3Fi%2Fj");
    EXPECT_EQ(login::percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(login::percentEncode("密"), "%E5%AF%86");
}

TEST(LoginText, KeepsQueriesOutOfLogLines)
{
    EXPECT_EQ(login::redactUrl("http://h:1/p/a.jsp?name=x&password=y"), "http://h:1/p/a.jsp?…");
    EXPECT_EQ(login::redactUrl("http://h/p"), "http://h/p");
    const std::string url = "http://h/p?sid=secret";
    EXPECT_EQ(login::redactError("Failed to reach http://h/p?sid=secret now", url).find("secret"), std::string::npos);
    // The query is removed even where the message quotes it without the rest of the address.
    EXPECT_EQ(login::redactError("Malformed input: sid=secret", url).find("secret"), std::string::npos);
    EXPECT_EQ(login::redactError("Could not resolve host: h", url), "Could not resolve host: h");
}

TEST(LoginText, CutsBetweenCharacters)
{
    EXPECT_EQ(login::cutAtCharacter("abc", 5), "abc");
    // The last character takes three bytes, so a limit of 4 would split it and the whole character
    // goes.
    EXPECT_EQ(login::cutAtCharacter("ab密", 4), "ab");
    EXPECT_EQ(login::cutAtCharacter("ab密", 5), "ab密");
}

}
