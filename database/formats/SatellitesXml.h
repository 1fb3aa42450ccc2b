#pragma once
// satellites.xml: the transponder list of every satellite, in the form that receivers and channel
// editors share and the community publishes.
//
//   <satellites>
//     <sat name="19.2E Astra 1N/1P" flags="1" position="192">
//       <transponder frequency="10729000" symbol_rate="22000000" polarization="1" ... />
//
// Read: `position` in tenths of a degree, east positive (a value above 1800 is west, written as
// 3600 + position); `frequency` in kHz and `symbol_rate` in symbols per second, both rounded to the
// database's MHz and kS/s; `polarization` 0 horizontal, 1 vertical, 2 circular left (read as
// horizontal), 3 circular right (read as vertical); `system` 0 DVB-S, 1 DVB-S2 (missing: 0).
// Every other attribute and element is ignored. A <transponder> that lacks one of the three
// values, or gives one that is not a whole number or does not fit the database's field, is
// skipped with its line and reason; a <sat> without a usable position makes the file unusable.
//
// The file is read as UTF-8, with no DTD: a file with a DOCTYPE is refused, so no entity is
// declared, expanded or fetched. The five predefined entities and character references are part
// of XML's own syntax and are read (a name may hold "&amp;"); any other reference stays as plain
// text. A file over kSatellitesXmlLimit is refused before it is parsed.
#include "database/compare/TransponderUpdate.h"
#include "database/model/CVelmor2Doc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

inline constexpr std::size_t kSatellitesXmlLimit = std::size_t{64} << 20;

// Parses the text of a satellites.xml file into `out`. A refusal says why, with the line and the
// column where the file goes wrong.
[[nodiscard]] DocResult ParseSatellitesXml(std::string_view text, TransponderList& out);

// Reads and parses a file: only a regular file, not over the limit.
[[nodiscard]] DocResult ReadSatellitesXml(const std::string& path, TransponderList& out);

struct SatellitesXmlExport
{
    std::string text;
    // The satellites left out, each with why ("satellite 3 \"Movies\": no orbital position in its
    // name").
    std::vector<std::string> leftOut;
};

// Every satellite with an orbital position in its name as a <sat> (its name as UTF-8 text,
// flags="0"), with its transponders in table order (`polarization` 1 for vertical, 0 for
// horizontal and auto; `fec_inner` 0, `system` 0, `modulation` 1).
[[nodiscard]] SatellitesXmlExport ExportSatellitesXml(const CVelmor2Doc& doc);

} // namespace velmor2
