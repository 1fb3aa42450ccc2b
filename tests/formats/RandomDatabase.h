#pragma once
// Databases for the format round trips: opened from a random image of the model (every byte
// random, the counts chosen by the seed, now and then bytes past the image), then given names
// that are hard to carry through text (quotes, separators, line breaks, degree signs, Latin-1
// bytes, control characters) and groups that list services in use, a few twice and a few not in
// use at all.
#include "database/model/CVelmor2Doc.h"
#include "tests/support/ImageBuilder.h"

#include <memory>

namespace velmor2::test
{

struct RandomShape
{
    int maxSatellites = 12;
    int maxTransponders = 20;
    int maxServices = 40;
    int maxGroups = 30; // never more than the model holds
};

[[nodiscard]] std::unique_ptr<CVelmor2Doc> RandomDatabase(const TestModel& model, std::uint32_t seed,
                                                          const RandomShape& shape = {});

// The bundled demo database, opened as the editor opens it.
[[nodiscard]] std::unique_ptr<CVelmor2Doc> Demo();

// The bytes a save of `doc` writes: the encoded image and the bytes past it.
[[nodiscard]] std::vector<std::uint8_t> SavedBytes(CVelmor2Doc& doc);

} // namespace velmor2::test
