// CRC-32/MPEG-2 against Boost.CRC and memcpy; decode and encode of a full image against memcpy.
#include "database/Crc32.h"
#include "tests/support/FullDatabase.h"

#include <benchmark/benchmark.h>
#include <boost/crc.hpp>

#include <cstring>
#include <random>
#include <vector>

namespace
{

std::vector<std::uint8_t> RandomBytes(std::size_t n)
{
    // The seed is fixed and the standard sets the sequence of mt19937, so equal sizes give equal
    // bytes: both CRC benchmarks and the 1 MiB copy work on the same input in every run.
    std::mt19937 rng(1);
    std::vector<std::uint8_t> out(n);
    for (auto& b : out)
        b = static_cast<std::uint8_t>(rng());
    return out;
}

constexpr std::size_t kMiB = 1 << 20;

void BM_Crc32(benchmark::State& state)
{
    const auto data = RandomBytes(kMiB);
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor2::ComputeCrc32(velmor2::kCrcStart, data.data(), data.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_Crc32);

void BM_BoostCrc(benchmark::State& state)
{
    const auto data = RandomBytes(kMiB);
    for (auto _ : state)
    {
        // The object carries its remainder from call to call, so a new one per iteration starts
        // again from 0xFFFFFFFF. There is no final xor and no bit reflection; with other
        // parameters the two CRC figures would compare different sums.
        boost::crc_optimal<32, 0x04C11DB7, 0xFFFFFFFF, 0, false, false> crc;
        crc.process_bytes(data.data(), data.size());
        benchmark::DoNotOptimize(crc.checksum());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_BoostCrc);

void BM_Memcpy1MiB(benchmark::State& state)
{
    const auto data = RandomBytes(kMiB);
    std::vector<std::uint8_t> out(kMiB);
    for (auto _ : state)
    {
        std::memcpy(out.data(), data.data(), kMiB);
        // Nothing reads the copy, so without this barrier the compiler could drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_Memcpy1MiB);

// Encoded on the first call and shared by reference afterwards. The benchmarks below call it ahead
// of their loops, so building the database is not part of any figure.
const std::vector<std::uint8_t>& FullImage()
{
    static const std::vector<std::uint8_t> image = velmor2::test::MakeFullDatabase()->EncodeImage();
    return image;
}

void BM_MemcpyFullImage(benchmark::State& state)
{
    const auto& image = FullImage();
    std::vector<std::uint8_t> out(image.size());
    for (auto _ : state)
    {
        std::memcpy(out.data(), image.data(), image.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyFullImage);

void BM_DecodeFullImage(benchmark::State& state)
{
    const auto& image = FullImage();
    // One document takes every decode, which keeps its allocation out of the timing.
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->DecodeImage(image).ok);
}
BENCHMARK(BM_DecodeFullImage);

void BM_EncodeFullImage(benchmark::State& state)
{
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    // Done before the loop, so that only the encoding is timed.
    doc->DecodeImage(FullImage());
    // EncodeImage is handed a bare pointer and no capacity, so the buffer has to be large enough
    // beforehand.
    std::vector<std::uint8_t> buffer(velmor2::kWorkBufferSize);
    for (auto _ : state)
    {
        std::int32_t length = 0;
        doc->EncodeImage(buffer.data(), length);
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_EncodeFullImage);

// Open and save as the editor does them, without the disk: decode the file's bytes, encode them.
void BM_OpenSaveFullImage(benchmark::State& state)
{
    const auto& image = FullImage();
    auto doc = std::make_unique<velmor2::CVelmor2Doc>();
    std::vector<std::uint8_t> buffer(velmor2::kWorkBufferSize);
    for (auto _ : state)
    {
        doc->DecodeImage(image);
        std::int32_t length = 0;
        doc->EncodeImage(buffer.data(), length);
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_OpenSaveFullImage);

} // namespace

BENCHMARK_MAIN();
