/*
 * Holds one receiver database and moves it between image buffers, the staged model layout and the
 * generic tables in db. Decoding runs buffer, CheckImage, SelectModel, layout sections,
 * ImportDatabase; encoding runs ExportDatabase, layout sections, then a zeroed buffer with a CRC
 * behind each block. Layout() finds the staged layout through modelId, so the two have to change
 * together. Undo and Redo work on the raw bytes of db and derive the modified flag from the
 * history's saved state.
 */
#include "database/model/CVelmor2Doc.h"

#include "database/model/Crc32.h"
#include "database/model/Translate.h"

#include <algorithm>
#include <cstring>

namespace velmor2
{

// The host is borrowed: the destructor does not delete it, so it must outlive the document or be
// replaced through SetHost. It may be null, which is why the calls to it here test the pointer
// first.
CVelmor2Doc::CVelmor2Doc(DocumentHost* host) : host_(host) {}

CVelmor2Doc::~CVelmor2Doc() = default;

void CVelmor2Doc::SetModifiedFlag(bool modified)
{
    // Clear: the database as it is now is the saved one. Set with no step to show for it (a
    // received or converted database): no step leads back to the saved one.
    history_.SetSaved(!modified);
    modified_ = modified;
    if (host_ != nullptr)
        host_->ModifiedChanged(modified);
}

// Reads the saved state without moving it. Going through SetModifiedFlag instead would call
// SetSaved and make the state just reached the new reference point.
void CVelmor2Doc::FollowHistory()
{
    modified_ = !history_.AtSavedState();
    if (host_ != nullptr)
        host_->ModifiedChanged(modified_);
}

std::span<std::uint8_t> CVelmor2Doc::DatabaseBytes()
{
    // The history sees the database as one flat run of bytes. That works because the tables are
    // fixed-size arrays of plain values inside db; a member owning heap memory, such as a string
    // or vector, would break undo.
    return {reinterpret_cast<std::uint8_t*>(&db), sizeof db};
}

// With no step to take back, returns nullopt before the flag is recomputed or the host is told.
std::optional<EditPlace> CVelmor2Doc::Undo()
{
    const auto* step = history_.Undo(DatabaseBytes());
    if (step == nullptr)
        return std::nullopt;
    FollowHistory();
    return step->place;
}

std::optional<EditPlace> CVelmor2Doc::Redo()
{
    const auto* step = history_.Redo(DatabaseBytes());
    if (step == nullptr)
        return std::nullopt;
    FollowHistory();
    return step->place;
}

void CVelmor2Doc::ClearHistory()
{
    // Touches the history alone: modified_ keeps its value and the host is not notified.
    history_.Clear();
}

// Stages the layout but leaves modelId alone, so Layout() looks in the old slot until the caller
// sets modelId to the same id. An unknown id still drops the staged layout, while limits keeps its
// former values.
bool CVelmor2Doc::SelectModel(std::uint32_t id)
{
    const int slot = ModelSlot(id);
    // Selecting the model that is already staged gives the same fresh, zero-filled layout; the
    // object and its memory are reused instead of being made anew.
    std::unique_ptr<ModelLayout> reuse;
    if (slot >= 0 && layouts[static_cast<std::size_t>(slot)] != nullptr)
    {
        // Moved out before the loop below, which would otherwise destroy the layout meant for
        // reuse.
        reuse = std::move(layouts[static_cast<std::size_t>(slot)]);
        reuse->Clear();
    }
    for (auto& layout : layouts)
        layout.reset();
    if (slot < 0)
        return false;
    layouts[static_cast<std::size_t>(slot)] = reuse != nullptr ? std::move(reuse) : CreateModelLayout(id);
    limits = layouts[static_cast<std::size_t>(slot)]->limits;
    return true;
}

ModelLayout* CVelmor2Doc::Layout() const
{
    const int slot = ModelSlot(modelId);
    return slot < 0 ? nullptr : layouts[static_cast<std::size_t>(slot)].get();
}

void CVelmor2Doc::RefreshAfterLoad()
{
    if (host_ != nullptr)
        host_->RefreshAfterLoad();
}

namespace
{

// `pattern`: "The settings block holds %1 satellites, more than the %2 that model %3 has room for."
DocResult CountTooLarge(const std::string& pattern, std::uint32_t count, std::int32_t capacity,
                        std::uint32_t modelId)
{
    return DocResult::Fail(
        FillIn(pattern, {std::to_string(count), std::to_string(capacity), ModelIdText(modelId)}));
}

} // namespace

// The checks build on each other: the header must be present before its fields are read, and the
// size must be proved before the image is sliced. DecodeImage copies by these counts without
// testing them again.
DocResult CVelmor2Doc::CheckImage(ConstBytes buffer)
{
    if (buffer.size() < kImageHeaderSize)
        return DocResult::Fail(FillIn(
            Translate("CVelmor2Doc", "The file holds %1 bytes, fewer than the 64 bytes of an image header."),
            {std::to_string(buffer.size())}));
    const std::uint32_t id = ReadU32(buffer, HeaderField::modelId);
    const ModelInfo* model = FindModel(id);
    if (model == nullptr)
        return DocResult::Fail(FillIn(Translate("CVelmor2Doc", "%1 (ModelId %2 is not a known model)"),
                                      {Translate("CVelmor2Doc", kInvalidMagicNumber), ModelIdText(id)}));
    const std::uint32_t imageSize = ReadU32(buffer, HeaderField::imageSize);
    if (imageSize > kLargestImage)
        return DocResult::Fail(FillIn(Translate("CVelmor2Doc", "The header gives an image size of %1 bytes, "
                                                               "more than the largest image (%2 bytes)."),
                                      {std::to_string(imageSize), std::to_string(kLargestImage)}));
    // A larger size than the model's is accepted; DecodeImage keeps the surplus as imageTail.
    if (imageSize < model->imageLength)
        return DocResult::Fail(FillIn(
            Translate("CVelmor2Doc", "The header gives an image size of %1 bytes, "
                                     "less than the %2 bytes of model %3."),
            {std::to_string(imageSize), std::to_string(model->imageLength), ModelIdText(model->modelId)}));
    // The subtraction cannot wrap, because a buffer shorter than the header was refused above. A
    // 1064-byte buffer has 1000 bytes after the header, so an announced 1200 is refused; bytes
    // beyond the announced size are ignored.
    if (buffer.size() - kImageHeaderSize < imageSize)
        return DocResult::Fail(
            FillIn(Translate("CVelmor2Doc", "The image is cut short: the header announces %1 "
                                            "bytes after the header, but only %2 follow."),
                   {std::to_string(imageSize), std::to_string(buffer.size() - kImageHeaderSize)}));

    const ConstBytes image = buffer.subspan(kImageHeaderSize, imageSize);
    const ConstBytes settings = image.subspan(model->settingsOffset, model->settings.size);
    const ModelLimits& lim = model->limits;
    const auto satellites = ReadU16(settings, SettingsCount::satelliteCount);
    const auto transponders = ReadU16(settings, SettingsCount::transponderCount);
    const auto services = ReadU16(settings, SettingsCount::serviceCount);
    const auto groups = ReadU8(settings, SettingsCount::groupCount);
    if (satellites > lim.satelliteCapacity)
        return CountTooLarge(Translate("CVelmor2Doc",
                                       "The settings block holds %1 satellites, more than the %2 "
                                       "that model %3 has room for."),
                             satellites, lim.satelliteCapacity, model->modelId);
    if (transponders > lim.transponderCapacity)
        return CountTooLarge(Translate("CVelmor2Doc",
                                       "The settings block holds %1 transponders, more than the %2 "
                                       "that model %3 has room for."),
                             transponders, lim.transponderCapacity, model->modelId);
    if (services > lim.serviceCapacity)
        return CountTooLarge(Translate("CVelmor2Doc",
                                       "The settings block holds %1 services, more than the %2 "
                                       "that model %3 has room for."),
                             services, lim.serviceCapacity, model->modelId);
    if (groups > lim.groupCapacity)
        return CountTooLarge(Translate("CVelmor2Doc",
                                       "The settings block holds %1 favourite groups, more than the "
                                       "%2 that model %3 has room for."),
                             groups, lim.groupCapacity, model->modelId);
    const std::uint32_t slots = model->MemberSlots();
    for (std::uint32_t g = 0; g < groups; ++g)
    {
        // The member count sits at byte 10 of a group record, so group 2 is read at the section
        // offset plus two record sizes plus 10. Groups past the count are not examined.
        const auto count = ReadU16(image, model->groups.offset + g * model->groups.recordSize + 10);
        if (count > slots)
            return DocResult::Fail(
                FillIn(Translate("CVelmor2Doc", "Group %1 lists %2 members, more than its %3 member slots."),
                       {std::to_string(g), std::to_string(count), std::to_string(slots)}));
    }
    return DocResult::Ok();
}

DocResult CVelmor2Doc::DecodeImage(ConstBytes buffer)
{
    // Everything is checked before anything is replaced, so a refused image leaves the document,
    // its model layout included, as it was.
    if (DocResult check = CheckImage(buffer); !check)
        return check;
    std::copy_n(buffer.begin(), kImageHeaderSize, imageHeader.begin());
    const std::uint32_t id = ReadU32(imageHeader, HeaderField::modelId);
    SelectModel(id);
    // Must come before Layout(), which looks the layout up by modelId.
    modelId = id;
    ModelLayout& layout = *Layout();
    const ModelInfo& info = layout.Info();
    const ConstBytes image = buffer.subspan(kImageHeaderSize);

    // Settings go in first because the section counts below are read from this copy.
    std::copy_n(image.begin() + info.settingsOffset, info.settings.size, layout.settings.begin());
    // Each section as long as its count in the settings block; the import gives the database the
    // same counts.
    const ConstBytes settings(layout.settings);
    const auto copy = [&](const TableSection& table, int count, std::vector<std::uint8_t>& records)
    {
        // Three 16-byte transponder records copy 48 bytes; the rest of the section stays zero from
        // the fresh layout.
        std::ranges::copy(image.subspan(table.offset, static_cast<std::size_t>(count) * table.recordSize),
                          records.begin());
    };
    copy(info.services, ReadU16(settings, SettingsCount::serviceCount), layout.services);
    copy(info.transponders, ReadU16(settings, SettingsCount::transponderCount), layout.transponders);
    if (info.HasSatelliteSection())
        copy(info.satellites, ReadU16(settings, SettingsCount::satelliteCount), layout.satellites);
    copy(info.groups, ReadU8(settings, SettingsCount::groupCount), layout.groups);
    std::copy_n(image.begin() + info.extraWordOffset, 4, layout.extraWord.begin());
    // The tail is empty when the header's size equals the model's length. With a length of 1000
    // and a size of 1040, 40 bytes are kept.
    imageTail.assign(image.begin() + info.imageLength,
                     image.begin() + ReadU32(imageHeader, HeaderField::imageSize));

    // Needs modelId set and the layout sections filled, since they are what it converts.
    ImportDatabase(modelId);
    // A new database: the steps of the one before do not apply to it.
    ClearHistory();
    return DocResult::Ok();
}

void CVelmor2Doc::EncodeImage(std::uint8_t* buffer, std::int32_t& length)
{
    // Set first, so the early return without a layout reports zero bytes and leaves the buffer
    // untouched.
    length = 0;
    ModelLayout* layout = Layout();
    if (layout == nullptr)
        return;
    const ModelInfo& info = layout->Info();
    const std::uint32_t total = info.ImageLengthWithHeader();
    length = static_cast<std::int32_t>(total);
    // Refreshes the layout from db; the copies below take their bytes from the layout, so edits
    // would be missing without it.
    ExportDatabase(modelId);
    BuildCrcTable();

    // Bytes no section covers are zero.
    std::memset(buffer, 0, total);
    // The header goes out as loaded. Its size field may therefore exceed what is written here, as
    // imageTail is not appended.
    std::memcpy(buffer, imageHeader.data(), kImageHeaderSize);
    std::uint8_t* image = buffer + kImageHeaderSize;
    const Bytes out(image, info.imageLength);

    const auto table = [&](const TableSection& t, const std::vector<std::uint8_t>& records, int count)
    {
        // The count is clamped to the model's capacity so the copy stays inside the section.
        const std::size_t used =
            static_cast<std::size_t>(InUse(count, static_cast<int>(t.capacity))) * t.recordSize;
        std::memcpy(image + t.offset, records.data(), used);
        // Two checksums per table, in this order: one right behind the used records, then one
        // behind the full section that also covers the first and the zero fill. With 3
        // transponders the first sits at byte 48. In a full table both land on the same spot with
        // the same value.
        WriteU32(out, t.offset + used, ComputeCrc32(kCrcStart, records.data(), used));
        WriteU32(out, t.offset + t.Bytes(), ComputeCrc32(kCrcStart, image + t.offset, t.Bytes()));
    };
    table(info.groups, layout->groups, NumGroups());
    table(info.services, layout->services, NumServices());
    table(info.transponders, layout->transponders, NumTransponders());
    if (info.HasSatelliteSection())
        table(info.satellites, layout->satellites, NumSatellites());

    std::memcpy(image + info.settingsOffset, layout->settings.data(), info.settings.size);
    WriteU32(out, info.settingsOffset + info.settings.size,
             ComputeCrc32(kCrcStart, layout->settings.data(), info.settings.size));
    std::memcpy(image + info.extraWordOffset, layout->extraWord.data(), 4);
    WriteU32(out, info.extraWordOffset + 4, ComputeCrc32(kCrcStart, layout->extraWord.data(), 4));
}

// Works in a full-size buffer, then trims it to the written length; the result is empty when no
// layout is staged.
std::vector<std::uint8_t> CVelmor2Doc::EncodeImage()
{
    std::vector<std::uint8_t> buffer(kWorkBufferSize);
    std::int32_t length = 0;
    EncodeImage(buffer.data(), length);
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

} // namespace velmor2
