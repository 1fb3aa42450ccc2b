/*
 * Stores each received image as a file named after its time and model, trims the oldest copies and
 * lists those that remain. The file name is the index: the writer builds it from a time stamp and
 * a model id, and trimming and listing both find copies by matching one pattern and take their
 * order from the name. A change to the name format therefore has to reach the writer, the pattern,
 * the sort key and the listing together.
 */
#include "database/io/ReceivedLists.h"

#include "database/io/AtomicFile.h"
#include "database/io/RegularFile.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/Endian.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace velmor2
{
namespace
{

namespace fs = std::filesystem;

// "2026-12-15-181203-0x00300005.ird", with "-2", "-3" ... before ".ird" for a second list of the
// same second.
const std::regex& NamePattern()
{
    // Callers use the groups by number: 1 to 6 are the date and time, 7 the model's hex digits
    // without "0x", 8 the optional suffix with its dash. A new group in the middle would shift
    // them.
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})-(\d{2})(\d{2})(\d{2})-0x([0-9A-F]{8})(-\d+)?\.ird)");
    return pattern;
}

// The copies' names, newest first: the names sort as their times do.
std::vector<std::string> KeptNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets `ec`, so the loop does not run and the
    // result is empty rather than an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (std::regex_match(name, NamePattern()) && it->is_regular_file(ec))
            names.push_back(name);
    }
    // By time, and within one second by the number a second copy's name carries ("-2").
    const auto key = [](const std::string& name)
    {
        // The first 17 characters are the time, "2026-12-15-181203". The suffix is compared as a
        // number, because as text "-10" would sort before "-2"; a name without one counts as 1.
        std::smatch m;
        std::regex_match(name, m, NamePattern());
        return std::make_pair(name.substr(0, 17), m[8].matched ? std::atoi(m[8].str().c_str() + 1) : 1);
    };
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return key(a) > key(b); });
    return names;
}

} // namespace

std::string ReceivedFolder()
{
    // A relative or empty XDG_DATA_HOME is passed over and HOME is tried instead.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && fs::path(data).is_absolute())
        return (fs::path(data) / "velmor2" / "received").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / "velmor2" / "received").string();
    return {};
}

KeptList KeepReceivedList(std::span<const std::uint8_t> image, std::time_t when)
{
    const std::string folder = ReceivedFolder();
    if (folder.empty())
        return {{}, "neither XDG_DATA_HOME nor HOME names a folder"};
    if (DocResult error = MakePrivateFolder(folder); !error)
        return {{}, error.message};

    // The stamp is local time, so the order of the copies follows the wall clock, including an
    // hour that repeats when clocks go back.
    std::tm local{};
    ::localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    // An image too short to hold a header is still kept, under model id 0.
    const std::string model =
        ModelIdText(image.size() >= kImageHeaderSize ? ReadU32(image, HeaderField::modelId) : 0u);
    // Two receives of one second each get a name of their own, and neither replaces the other.
    std::string path;
    if (DocResult error = WriteNewFile((fs::path(folder) / (std::string(stamp) + "-" + model)).string(),
                                       ".ird", image, path, {.ownerOnly = true});
        !error)
        return {{}, error.message};
    // The oldest copies beyond the last kReceivedKept go, never this one, wherever its name sorts
    // (a clock set wrong once gives other copies later names).
    std::vector<std::string> names = KeptNames(folder);
    // With the new copy out of the list, the 19 newest others stay and removal starts at index 19,
    // which makes 20 in all. A copy that cannot be removed is ignored, since the new one is
    // already written.
    std::erase(names, fs::path(path).filename().string());
    std::error_code ec;
    for (std::size_t i = kReceivedKept - 1; i < names.size(); ++i)
        fs::remove(fs::path(folder) / names[i], ec);
    return {path, {}};
}

// A copy that cannot be read or fails the image check is still listed, with `readable` false and
// its counts at 0.
std::vector<ReceivedList> ListReceived()
{
    std::vector<ReceivedList> lists;
    const std::string folder = ReceivedFolder();
    if (folder.empty())
        return lists;
    std::vector<std::uint8_t> bytes;
    for (const std::string& name : KeptNames(folder))
    {
        std::smatch m;
        std::regex_match(name, m, NamePattern());
        ReceivedList list;
        list.path = (fs::path(folder) / name).string();
        list.stamp = m[1].str() + "-" + m[2].str() + "-" + m[3].str() + " " + m[4].str() + ":" + m[5].str() +
                     ":" + m[6].str();
        list.modelId = static_cast<std::uint32_t>(std::strtoul(m[7].str().c_str(), nullptr, 16));
        // CheckImage has to come first: the result of FindModel is dereferenced untested, and the
        // settings are cut out at offsets taken from that model.
        if (ReadRegularFile(list.path, bytes, kWorkBufferSize) && CVelmor2Doc::CheckImage(bytes))
        {
            const ModelInfo& info = *FindModel(ReadU32(bytes, HeaderField::modelId));
            // `settingsOffset` counts from the end of the header, not from the start of the file.
            const ConstBytes settings =
                ConstBytes(bytes).subspan(kImageHeaderSize + info.settingsOffset, info.settings.size);
            list.readable = true;
            list.satellites = ReadU16(settings, SettingsCount::satelliteCount);
            list.transponders = ReadU16(settings, SettingsCount::transponderCount);
            list.services = ReadU16(settings, SettingsCount::serviceCount);
            list.groups = ReadU8(settings, SettingsCount::groupCount);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

} // namespace velmor2
