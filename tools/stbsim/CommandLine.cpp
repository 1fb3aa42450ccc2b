/*
 * Turns the command line into Options by way of a table that pairs each option name with a pointer
 * to the field it fills. ParseArgs looks up each word, takes a following argument unless the field
 * is a bool, and lets Store convert by the field's type; the rules between options are checked
 * once at the end. FaultPlan::Matches is used later, during the transfer, to decide whether a unit
 * is the one named in a fault.
 */
#include "tools/stbsim/CommandLine.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace stbsim
{

namespace
{

// Where each option puts its value: a flag sets a bool, the others take the next argument.
using Target = std::variant<bool*, std::string*, int*, long*, double*>;

// The pointers lead into the caller's Options, so the table must not outlive it. A new option
// needs one entry here, as long as its field has one of the types in Target; its type alone
// decides whether it takes a value.
std::vector<std::pair<const char*, Target>> Targets(Options& o)
{
    FaultPlan& f = o.faults;
    return {
        {"--pty", &o.pty},
        {"--port", &o.port},
        {"--send", &o.sendFile},
        {"--receive", &o.receiveOut},
        {"--baud", &o.baud},
        {"--timeout", &o.timeout},
        {"--verbose", &o.verbose},
        {"--realtime", &o.realtime},
        {"--line-report", &o.lineReport},
        {"--drop-byte", &f.dropByte},
        {"--corrupt-byte", &f.corruptByte},
        {"--drop-packet", &f.dropPacket},
        {"--corrupt-packet", &f.corruptPacket},
        {"--corrupt-packet-always", &f.corruptAlways},
        {"--bad-magic", &f.badMagic},
        {"--bad-checksum", &f.badChecksum},
        {"--unknown-model", &f.unknownModel},
        {"--claim-size", &f.claimSize},
        {"--header-nack", &f.headerNack},
        {"--nack-packet", &f.nackPacket},
        {"--fail-terminate", &f.failTerminate},
        {"--terminate-ack-at", &f.terminateAckAt},
        {"--silent-at", &f.silentAt},
        {"--noise", &f.noise},
    };
}

// Stores `value` (nullptr when the arguments ran out) into `target`; false when it does not fit.
bool Store(const Target& target, const char* value)
{
    // The lambda is compiled once for each pointer type. The branches must be if constexpr,
    // because assigning a C string to a number would not compile.
    return std::visit(
        [value](auto* field)
        {
            using Field = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, bool>)
            {
                *field = true;
                return true;
            }
            else
            {
                if (value == nullptr)
                    return false;
                if constexpr (std::is_same_v<Field, std::string>)
                {
                    *field = value;
                }
                else
                {
                    char* end = nullptr;
                    // All numbers go through strtod, integers included, so "1e3" gives 1000 and
                    // "2.9" in an int field gives 2. The end pointer rejects text with no number
                    // at all and text with something after it, such as "10s".
                    const double d = std::strtod(value, &end);
                    if (end == value || *end != 0)
                        return false;
                    *field = static_cast<Field>(d);
                }
                return true;
            }
        },
        target);
}

bool TakesValue(const Target& target)
{
    return !std::holds_alternative<bool*>(target);
}

} // namespace

// Options keep their defaults unless named, and a repeated option overwrites the earlier value. On
// false the options may be partly filled.
bool ParseArgs(int argc, char** argv, Options& options)
{
    const auto targets = Targets(options);
    for (int i = 1; i < argc; ++i)
    {
        const char* a = argv[i];
        bool ok = false;
        for (const auto& [name, target] : targets)
        {
            if (std::strcmp(a, name) != 0)
                continue;
            const char* value = nullptr;
            // The next word is taken whatever it looks like, so "--port --pty" sets the port to
            // "--pty". Moving i here keeps the loop from reading the value as an option.
            if (TakesValue(target) && i + 1 < argc)
                value = argv[++i];
            ok = Store(target, value);
            break;
        }
        // Reached for an unknown name, a missing value or one that does not convert; the message
        // names the option, not its value.
        if (!ok)
        {
            std::fprintf(stderr, "stb-sim: bad argument '%s'\n", a);
            return false;
        }
    }
    // Exactly one line and exactly one direction. With --pty and no port both sides are true, with
    // only a port both are false; giving both or neither makes them differ. These combinations
    // fail without a message here.
    return options.pty == options.port.empty() && options.sendFile.empty() != options.receiveOut.empty() &&
           options.baud >= 0;
}

void Usage(std::FILE* to)
{
    std::fputs("usage: stb-sim (--port DEV | --pty) (--send FILE.ird | --receive OUT.ird) [options]\n"
               "  --baud RATE            pace both directions as a line at RATE (10 bit times a byte)\n"
               "  --timeout SECONDS      give up after this much silence from the editor (10); its first\n"
               "                         byte is waited for at least 10 s\n"
               "  --verbose              log the box's side on stderr\n"
               "  --realtime             run at real-time priority where allowed, so the host's load\n"
               "                         does not stretch the paced line (for measurements)\n"
               "  --line-report          with --baud, print how the transfer used the line at the end\n"
               "  -h, --help             print this help and exit\n"
               "  --version              print the version and exit\n"
               "faults:\n"
               "  --drop-byte N | --corrupt-byte N    the N-th byte the box writes (from 0; as sender,\n"
               "                         counted from its CONNECT_RE_ACK)\n"
               "  --drop-packet K | --corrupt-packet K  data packet K, the first time it is sent\n"
               "  --corrupt-packet-always K   data packet K damaged every time it goes, either way\n"
               "  --bad-magic N          send the header with its magic bytes reversed N times\n"
               "  --bad-checksum | --unknown-model | --claim-size N   header faults\n"
               "  --header-nack N        refuse the first N headers\n"
               "  --nack-packet K        answer DATA_NACK to packet K once\n"
               "  --fail-terminate       end with FAIL_TERMINATE_REQ\n"
               "  --terminate-ack-at UNIT[:K]   TERMINATE_ACK in place of that unit\n"
               "  --silent-at UNIT[:K]   fall silent instead of sending that unit\n"
               "  --noise N              N noise bytes before every control byte the box sends\n"
               "units: connect-req connect-ack connect-re-ack header-req header header-ack header-rcv-ack\n"
               "       data-req data data-ack data-rcv-ack terminate-req terminate-ack\n"
               "       K: for a data unit its packet number, so the fault hits that packet every time it\n"
               "       goes; for the others how often the unit went before (0, the first time)\n"
               "exit: 0 success, 1 the transfer ended in failure, 2 usage, 3 the editor fell silent\n",
               to);
}

bool FaultPlan::Matches(const std::string& unit, const char* name, int k)
{
    if (unit.empty())
        return false;
    const auto colon = unit.find(':');
    // The name is compared whole, so "header" does not match the unit "header-req". Without a
    // colon, substr takes the entire string.
    if (unit.substr(0, colon) != name)
        return false;
    // "data:3" hits packet 3, and plain "data" means number 0. atoi gives 0 for text that is not a
    // number, so "data:x" also means packet 0.
    const int want = colon == std::string::npos ? 0 : std::atoi(unit.c_str() + colon + 1);
    return want == k;
}

} // namespace stbsim
