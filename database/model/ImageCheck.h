#pragma once
// Consistency findings of an image the editor can open: header fields, every CRC word the
// receiver checks, and the references between the tables.
#include "database/model/Endian.h"
#include "database/model/ImageHeader.h"

#include <string>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

// One finding, with what it is about, so that findings can be told in a few words.
struct Finding
{
    enum class Kind
    {
        CrcWord,
        TransponderSatellite, // a transponder names a satellite that does not exist
        ServiceTransponder,   // a service names a transponder that does not exist
        GroupMember,          // a group entry names a service that does not exist
        GroupRepeat           // a group lists a service twice
    };
    Kind kind;
    std::string part; // CrcWord: the part of the image ("service table", "settings block")
    std::string text; // as velmor2-cli check prints it
};

// Findings about the header and the CRC words of a buffer that CVelmor2Doc::CheckImage accepts.
[[nodiscard]] std::vector<std::string> CheckHeaderAndCrcs(ConstBytes buffer);
// The same for the CRC words alone: the header may carry what it was loaded with.
[[nodiscard]] std::vector<std::string> CheckCrcWords(ConstBytes buffer);

// Findings about references in a decoded database: a transponder's satellite, a service's
// transponder, group members below the service count, no member listed twice.
[[nodiscard]] std::vector<std::string> CheckReferences(const CVelmor2Doc& doc);

[[nodiscard]] std::vector<Finding> FindCrcFaults(ConstBytes buffer);
[[nodiscard]] std::vector<Finding> FindReferenceFaults(const CVelmor2Doc& doc);
// The findings in words for the user, counted by kind: "3 services name a transponder that does
// not exist", "the CRC word of the service table does not match".
[[nodiscard]] std::vector<std::string> DescribeFindings(const std::vector<Finding>& findings);
// The CRC words and the references of a buffer that CVelmor2Doc::CheckImage accepts, in words.
[[nodiscard]] std::vector<std::string> DescribeImageFaults(ConstBytes buffer);
// The same joined into one sentence's part: "3 services name ...; the CRC word of ... does not
// match"; empty when there is none.
[[nodiscard]] std::string ImageFaultsText(ConstBytes buffer);

} // namespace velmor2
