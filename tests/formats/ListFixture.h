#pragma once
// A small database for the printed lists, built field by field: names with the degree sign, Latin-1
// letters and characters HTML must escape, every scramble value, a group member that names no
// service, a service whose transponder is not in use and one whose satellite is not, an empty
// group. The expected rows are written out in the tests.
#include "database/model/CVelmor2Doc.h"

#include <memory>
#include <string>

namespace velmor2::test
{

inline constexpr std::uint32_t kListModel = 0x00300005;

// Stored bytes of the service names, in table order.
inline constexpr const char* kHostileName = "<i>&\"'\x01\x85";

[[nodiscard]] std::unique_ptr<CVelmor2Doc> ListDatabase();

// A database of the model holding `services` services named "Service N", on as many transponders
// and satellites as it holds, with `groups` groups (0 TV, 1 radio, ...) each listing every
// service.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> PlainDatabase(int services, int groups);

// Saves `doc` as `path` (the fixture's file, written by the editor's own save); false when it
// cannot.
bool SaveAs(CVelmor2Doc& doc, const std::string& path);

} // namespace velmor2::test
