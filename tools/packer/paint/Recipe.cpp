/*
 * Splits a recipe line into a painter name, an optional size and a map of values, and converts a
 * value when someone asks for it. The map holds plain strings, so a malformed number or colour is
 * noticed by the method that reads it, not by parse. Errors leave through fail, which throws with
 * the recipe's file and line, so the code after such a call can rely on the check.
 */
#include "tools/packer/paint/Recipe.h"

#include "tools/packer/core/Problems.h"

#include <charconv>

namespace packer {

namespace {

// A cursor over the line. word and value skip no blanks, so done has to be called before the next
// word is read.
class Words {
public:
    explicit Words(std::string_view text) : text_(text) {}

    bool done()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
        return at_ >= text_.size();
    }

    // A bare word ends at a space or '='.
    std::string word()
    {
        std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\t' && text_[at_] != '=')
            ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    bool eat(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // After '=': "a quoted text" with \" and \\, or a bare word.
    std::optional<std::string> value()
    {
        if (!eat('"'))
            return word();
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            // The backslash is dropped and the character after it taken as it is, so an escaped
            // quote does not end the text.
            if (text_[at_] == '\\' && at_ + 1 < text_.size())
                ++at_;
            out += text_[at_++];
        }
        if (!eat('"'))
            return std::nullopt;
        return out;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Takes "64x32" as width 64 and height 32. Both halves have to be whole numbers from 1 to 2048
// with nothing left over.
bool readSize(const std::string& word, int& width, int& height)
{
    auto x = word.find('x');
    if (x == std::string::npos)
        return false;
    auto whole = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size() && out > 0 && out <= 2048;
    };
    std::string_view text = word;
    return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

}

Recipe Recipe::parse(std::string_view text, const std::filesystem::path& file, int line)
{
    Recipe recipe;
    recipe.source_ = std::string(text);
    recipe.file_ = file;
    recipe.line_ = line;
    Words words(text);
    if (words.done())
        recipe.fail("the recipe is empty");
    recipe.painter_ = words.word();
    if (!words.done()) {
        // The size is tried on a copy of the cursor. In "bar color=red" the second word is no
        // size, so `words` stays put and color is read again as a key.
        Words peek = words;
        std::string size = peek.word();
        if (readSize(size, recipe.width_, recipe.height_))
            words = peek;
    }
    while (!words.done()) {
        std::string key = words.word();
        // done has just skipped the blanks, so an empty word means that the cursor stands on '='.
        // "a=b=c" ends up here at its second '='.
        if (key.empty())
            recipe.fail("a value needs a name before '='");
        std::string value = "true";
        if (words.eat('=')) {
            auto read = words.value();
            if (!read)
                recipe.fail(fmt::format("the text of '{}' lacks its closing quote", key));
            value = *read;
        }
        // emplace leaves an existing key alone and reports it, which is how a repeat is found.
        if (!recipe.values_.emplace(key, value).second)
            recipe.fail(fmt::format("'{}' is given twice", key));
    }
    return recipe;
}

std::string Recipe::text(const std::string& key, std::string fallback) const
{
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

double Recipe::number(const std::string& key, double fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    double value = 0;
    const std::string& text = it->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading has to reach the end of the text, so "12px" is refused rather than taken as 12.
    if (error != std::errc() || end != text.data() + text.size())
        fail(fmt::format("{}={} is not a number", key, text));
    return value;
}

Colour Recipe::colour(const std::string& key, Colour fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return fallback;
    auto colour = parseColour(it->second);
    if (!colour)
        fail(fmt::format("{}={} is no colour; use #rrggbb, #rrggbbaa or a palette name", key, it->second));
    return *colour;
}

bool Recipe::flag(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end() || it->second == "false")
        return false;
    if (it->second != "true")
        fail(fmt::format("{} is a flag: give it alone, or as {}=true", key, key));
    return true;
}

std::string Recipe::choice(const std::string& key, std::initializer_list<std::string_view> choices) const
{
    auto it = values_.find(key);
    // `choices` must not be empty, since an absent key takes the first one.
    if (it == values_.end())
        return std::string(*choices.begin());
    if (std::find(choices.begin(), choices.end(), it->second) == choices.end())
        fail(fmt::format("{}={} is not one of: {}", key, it->second, fmt::join(choices, ", ")));
    return it->second;
}

void Recipe::fail(const std::string& reason) const
{
    throw SourceError(file_, line_, reason);
}

}
