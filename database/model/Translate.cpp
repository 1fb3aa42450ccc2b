/*
 * Sends user-visible text through one process-wide hook and falls back to the English source
 * without it. FillIn is independent of the hook and puts arguments into a pattern already chosen.
 */
#include "database/model/Translate.h"

#include <atomic>

namespace velmor2
{

namespace
{
std::atomic<TranslateHook> gHook{nullptr};
} // namespace

void SetTranslateHook(TranslateHook hook)
{
    gHook.store(hook);
}

std::string Translate(const char* context, const char* source)
{
    // Read once, so the null test and the call use the same pointer even if another thread sets
    // the hook in between.
    const TranslateHook hook = gHook.load();
    return hook != nullptr ? hook(context, source, nullptr, -1) : std::string(source);
}

std::string TranslateCount(const char* context, const char* singular, const char* plural, int n)
{
    const TranslateHook hook = gHook.load();
    std::string text = hook != nullptr ? hook(context, singular, plural, n) : std::string();
    // The hook's text is returned as it comes, so the hook must have put the count in already.
    if (!text.empty())
        return text;
    text = n == 1 ? singular : plural;
    for (auto at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
        text.replace(at, 2, std::to_string(n));
    return text;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
        {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size())
            {
                // One digit is read: %12 gives the first argument followed by a 2.
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace velmor2
