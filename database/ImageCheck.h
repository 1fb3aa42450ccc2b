#pragma once
// Consistency findings of an image the editor can open: header fields, every CRC word the
// receiver checks, and the references between the tables.
#include "database/Endian.h"
#include "database/ImageHeader.h"

#include <string>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

// Findings about the header and the CRC words of a buffer that CVelmor2Doc::CheckImage accepts.
[[nodiscard]] std::vector<std::string> CheckHeaderAndCrcs(ConstBytes buffer);

// Findings about references in a decoded database: a transponder's satellite, a service's
// transponder, group members below the service count, no member listed twice.
[[nodiscard]] std::vector<std::string> CheckReferences(const CVelmor2Doc& doc);

} // namespace velmor2
