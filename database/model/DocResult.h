#pragma once
#include <string>
#include <utility>

namespace velmor2
{

// Outcome of an operation that can be refused, with a message for the user (the editor or the
// command-line tool shows it once).
struct DocResult
{
    bool ok = true;
    std::string message;

    static DocResult Ok() { return {}; }
    static DocResult Fail(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace velmor2
