#pragma once
// The bytes of a saved image that come from the loaded image rather than from the database: the
// bits of the records in use that the model's format has and the database does not carry, the
// settings block's spare bytes and the satellite slots behind the count that travel with it (x09
// family), and the bytes that the header's image size announces past the model's image. Saving
// lays the database over them; a database written out as text carries them beside its fields so
// that it can be saved again byte for byte.
#include "database/model/CVelmor2Doc.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmor2
{

// Bytes at an image offset (the header not counted).
struct ByteRun
{
    std::uint32_t offset = 0;
    std::vector<std::uint8_t> bytes;

    bool operator==(const ByteRun&) const = default;
};

// What saving `doc` takes from its layout and tail, as runs in ascending order; the other bytes
// it takes from there are zero. Empty without a layout.
[[nodiscard]] std::vector<ByteRun> KeptBytes(const CVelmor2Doc& doc);

// Lays a run into `layout` or into `tail` (the bytes behind the model's image). Empty on success,
// else why the run does not fit: it reaches past the tail or into bytes that a saved image never
// takes from the layout (the gaps between the sections and their CRC words).
[[nodiscard]] std::string PlaceKeptBytes(const ByteRun& run, ModelLayout& layout,
                                         std::span<std::uint8_t> tail);

} // namespace velmor2
