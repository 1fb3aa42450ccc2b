#pragma once
// What Rename Many finds in a name and what it puts in its place: plain text, or a regular
// expression in the ECMAScript form (Perl-compatible, through PCRE2) with $1 for its groups.
#include <memory>
#include <string>
#include <string_view>

namespace velmor2
{

class NamePattern
{
  public:
    // `find` and `replace` as UTF-8 text. Case is ignored for ASCII and Latin-1 letters alike.
    NamePattern(std::string_view find, std::string_view replace, bool regex, bool ignoreCase);
    ~NamePattern();
    NamePattern(const NamePattern&) = delete;
    NamePattern& operator=(const NamePattern&) = delete;

    // Empty when the pattern can be used; else why not, for the user.
    [[nodiscard]] const std::string& Error() const { return error_; }

    // The text (UTF-8) with every match replaced; false with `why` set when the replacement
    // cannot be made (a group it names that the pattern does not have, a match that takes too
    // long).
    bool Replace(std::string_view text, std::string& out, std::string& why) const;

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
    std::u32string replace_;
    std::string error_;
};

} // namespace velmor2
