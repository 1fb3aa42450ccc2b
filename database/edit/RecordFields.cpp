// UpdateSatellite and UpdateService: set the given fields of one record and nothing else. Every
// value is checked before the record is touched, so a refused update changes nothing.
#include "database/edit/RecordFields.h"

#include "database/edit/EditHistory.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/DatabaseFields.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmor2
{
namespace
{

// Both visitors below ask this about bit fields, so the one key it rejects is neither offered nor
// written.
bool Updatable(std::string_view key)
{
    return key != "transponderIndex";
}

// Lists the fields an update may set.
struct Describe
{
    // The field walk calls one member of this visitor per field and passes the field by reference,
    // from which the templates deduce its type and length. The members with empty bodies keep
    // their fields off the list, and FieldsFit then refuses those keys.
    std::vector<FieldSpec>& out;

    template <class T> void Number(const char* key, const T&)
    {
        out.push_back({key, FieldKind::Number, std::numeric_limits<T>::max(), 0});
    }
    void Word(const char*, const std::uint32_t&) {}
    void Bits(const char* key, const std::uint32_t&, BitGroup group)
    {
        // The mask shifted down is the largest value the bits can hold: mask 0x70 with shift 4
        // gives 7.
        if (Updatable(key))
            out.push_back({key, FieldKind::Number, group.Mask() >> group.shift, 0});
    }
    template <std::size_t N> void Hex(const char* key, const std::array<std::uint8_t, N>&)
    {
        // The key alone tells a name from other byte arrays: a name may have any length and is cut
        // later, while the rest must be exactly N bytes.
        out.push_back({key, std::string_view(key) == "name" ? FieldKind::Name : FieldKind::Hex, 0, N});
    }
    template <std::size_t N> void NameText(const char*, const std::array<std::uint8_t, N>&) {}
    template <class T, std::size_t N> void Numbers(const char* key, const std::array<T, N>&)
    {
        out.push_back({key, FieldKind::Numbers, std::numeric_limits<T>::max(), N});
    }
    template <class T> void HexList(const char*, const T&) {}
};

// Writes the values given into one record. The values have been checked against the list.
struct Apply
{
    // Held by reference, so the list must outlive the visitor; the update functions build one for
    // a single walk.
    const RecordFields& fields;

    [[nodiscard]] const FieldValue* Find(const char* key) const
    {
        const auto it =
            std::find_if(fields.begin(), fields.end(), [key](const FieldValue& f) { return f.key == key; });
        // Null means that the field was not given, and the writers below then leave it as it is.
        return it == fields.end() ? nullptr : &*it;
    }

    template <class T> void Number(const char* key, T& v)
    {
        if (const FieldValue* f = Find(key))
            v = static_cast<T>(f->number);
    }
    void Word(const char*, std::uint32_t&) {}
    void Bits(const char* key, std::uint32_t& word, BitGroup group)
    {
        if (!Updatable(key))
            return;
        // FieldsFit has already bounded the number by the group's mask, so the cast to 32 bits
        // loses nothing.
        if (const FieldValue* f = Find(key))
            SetBits(word, group, static_cast<std::uint32_t>(f->number));
    }
    template <std::size_t N> void Hex(const char* key, std::array<std::uint8_t, N>& bytes)
    {
        const FieldValue* f = Find(key);
        if (f == nullptr)
            return;
        if (std::string_view(key) == "name")
        {
            // Up to a zero byte, cut to the field without splitting a degree sign.
            std::string_view name = f->bytes;
            // Without a zero byte find gives npos and substr keeps the whole text; the bytes A, B,
            // zero, C become AB.
            name = name.substr(0, name.find('\0'));
            StoreName(bytes, CutName(name, N));
        }
        else
        {
            // Copies N bytes whatever the string holds, and so relies on Fits having refused any
            // other length.
            std::memcpy(bytes.data(), f->bytes.data(), N);
        }
    }
    template <std::size_t N> void NameText(const char*, std::array<std::uint8_t, N>&) {}
    template <class T, std::size_t N> void Numbers(const char* key, std::array<T, N>& values)
    {
        if (const FieldValue* f = Find(key))
        {
            // A shorter list sets only the leading entries: two numbers for a field of four leave
            // entries 2 and 3 unchanged.
            for (std::size_t i = 0; i < f->numbers.size(); ++i)
                values[i] = static_cast<T>(f->numbers[i]);
        }
    }
    template <class T> void HexList(const char*, T&) {}
};

bool Fits(const FieldSpec& spec, const FieldValue& value)
{
    switch (spec.kind)
    {
    case FieldKind::Number:
        return value.number <= spec.max;
    case FieldKind::Name:
        // Any length will do, because Apply cuts the name to the field.
        return true;
    case FieldKind::Hex:
        return value.bytes.size() == spec.size;
    case FieldKind::Numbers:
        return value.numbers.size() <= spec.size &&
               std::all_of(value.numbers.begin(), value.numbers.end(),
                           [&spec](std::uint64_t n) { return n <= spec.max; });
    }
    return false;
}

} // namespace

const std::vector<FieldSpec>& SatelliteUpdateFields()
{
    // Built once, on the first call, from a blank record, since only the types of its fields
    // matter; later calls return the same list.
    static const std::vector<FieldSpec> fields = []
    {
        std::vector<FieldSpec> out;
        Describe describe{out};
        const SatelliteEntry sat{};
        WalkSatelliteFields(describe, sat);
        return out;
    }();
    return fields;
}

const std::vector<FieldSpec>& ServiceUpdateFields()
{
    static const std::vector<FieldSpec> fields = []
    {
        std::vector<FieldSpec> out;
        Describe describe{out};
        const ServiceEntry svc{};
        WalkServiceFields(describe, svc);
        return out;
    }();
    return fields;
}

// Null when no field has the key. The result points into the given vector and holds only while
// that is unchanged.
const FieldSpec* FindField(const std::vector<FieldSpec>& fields, std::string_view key)
{
    const auto it =
        std::find_if(fields.begin(), fields.end(), [key](const FieldSpec& f) { return f.key == key; });
    return it == fields.end() ? nullptr : &*it;
}

bool FieldsFit(const std::vector<FieldSpec>& specs, const RecordFields& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        const FieldSpec* spec = FindField(specs, fields[i].key);
        if (spec == nullptr || !Fits(*spec, fields[i]))
            return false;
        // A repeated key is refused because Apply would find the first value and drop the second
        // without notice.
        for (std::size_t j = 0; j < i; ++j)
        {
            if (fields[j].key == fields[i].key)
                return false;
        }
    }
    return true;
}

bool CVelmor2Doc::UpdateSatellite(int s, const RecordFields& fields)
{
    // An empty list of fields fits, so it counts as an update that succeeds without changing a
    // value.
    if (s < 0 || s >= db.SatellitesInUse() || !FieldsFit(SatelliteUpdateFields(), fields))
        return false;
    auto& sat = db.satellites[static_cast<std::size_t>(s)];
    EditRecord record(*this, TranslateLater("EditStep", "Update Satellite"));
    // The whole record is touched at once, before the walk, which may write several of its fields.
    record.Touch(sat);
    Apply apply{fields};
    WalkSatelliteFields(apply, sat);
    return true;
}

bool CVelmor2Doc::UpdateService(int v, const RecordFields& fields)
{
    if (v < 0 || v >= db.ServicesInUse() || !FieldsFit(ServiceUpdateFields(), fields))
        return false;
    auto& svc = db.services[static_cast<std::size_t>(v)];
    EditRecord record(*this, TranslateLater("EditStep", "Update Program"));
    record.Touch(svc);
    Apply apply{fields};
    // The check above has refused the key transponderIndex, so this walk leaves the service on its
    // transponder.
    WalkServiceFields(apply, svc);
    return true;
}

} // namespace velmor2
