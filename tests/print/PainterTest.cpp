// The drawing itself, on pages of any size a printer offers: the pages it counts are the pages it
// draws, and text too wide for a small page is drawn smaller, and cut only below the smallest size.
#include "database/model/NameCodec.h"
#include "print/ListPainter.h"
#include "print/ListPdf.h"
#include "tests/formats/ListFixture.h"
#include "tests/support/PdfReader.h"
#include "tests/support/TempDir.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <regex>

namespace velmor2::test
{
namespace
{

// Draws `doc` into a PDF file of `size`, with the usual margins; the pages drawn and counted.
std::pair<int, int> Draw(const ListDocument& doc, QPageSize::PageSizeId size, const std::string& path)
{
    QPdfWriter writer(QString::fromStdString(path));
    print::SetUpPage(writer, Paper::A4);
    writer.setPageSize(QPageSize(size));
    print::ListPainter painter(doc);
    const int counted = painter.CountPages(writer);
    return {painter.Paint(writer), counted};
}

ListDocument WideNames()
{
    static auto doc = []
    {
        auto wide = ListDatabase();
        StoreName(wide->db.services[0].name, std::string(kServiceNameSize, 'W'));
        StoreName(wide->db.satellites[0].name, std::string(kSatelliteNameSize, 'W'));
        return wide;
    }();
    return MakeListDocument(*doc, std::vector<ServiceList>{{-1}}, "wide.ird", "2026-01-01");
}

TEST(ListPainter, PagesCountedAreThePagesDrawnAndFollowThePageHeight)
{
    TempDir dir;
    const auto many = PlainDatabase(400, 3);
    const auto lists = ListDatabase();
    const ListDocument docs[] = {
        MakeListDocument(*many, std::vector<ServiceList>{{-1}}, "many.ird", "2026-01-01"),
        MakeListDocument(*many, AllServiceLists(*many), "many.ird", "2026-01-01"),
        MakeListDocument(*lists, AllServiceLists(*lists), "lists.ird", "2026-01-01"),
    };
    for (const ListDocument& doc : docs)
    {
        // Taller pages hold more rows: A3, A4, Letter (shorter than A4), A6 take more pages each.
        int previous = 0;
        for (const QPageSize::PageSizeId size :
             {QPageSize::A3, QPageSize::A4, QPageSize::Letter, QPageSize::A6})
        {
            SCOPED_TRACE(QPageSize(size).name().toStdString() + " " + doc.Title());
            const std::string path = dir.File("pages.pdf");
            const auto [drawn, counted] = Draw(doc, size, path);
            EXPECT_EQ(drawn, counted);
            const PdfFile pdf = ReadPdf(path);
            ASSERT_TRUE(pdf.read) << pdf.error;
            EXPECT_EQ(pdf.pageCount, drawn);
            EXPECT_GE(drawn, std::max(previous, static_cast<int>(doc.lists.size())));
            if (doc.lists.front().rows.size() > 100)
            {
                EXPECT_GT(drawn, previous);
            }
            previous = drawn;
        }
    }
}

TEST(ListPainter, TextTooWideForThePageIsDrawnSmallerAndOnlyThenCut)
{
    TempDir dir;
    const struct
    {
        QPageSize::PageSizeId size;
        bool namesWhole;   // both names drawn whole (at the usual size, or smaller)
        bool numbersWhole; // the other columns drawn whole (the names gave up room first)
    } cases[] = {
        {QPageSize::A4, true, true},
        {QPageSize::B5, true, true},
        {QPageSize::A5, false, true},
        {QPageSize::A7, false, false}, // 74 mm: every column gives up room
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(QPageSize(c.size).name().toStdString());
        const std::string path = dir.File("wide.pdf");
        ASSERT_EQ(Draw(WideNames(), c.size, path).first, 1);
        const PdfFile pdf = ReadPdf(path);
        ASSERT_TRUE(pdf.read) << pdf.error;
        const std::string& text = pdf.pages.at(0);
        for (const std::size_t letters : {kServiceNameSize, kSatelliteNameSize})
        {
            const std::regex whole("(^|\\s)W{" + std::to_string(letters) + "}(\\s|$)");
            EXPECT_EQ(std::regex_search(text, whole), c.namesWhole) << letters << "\n" << text;
        }
        // A name cut ends in an ellipsis.
        EXPECT_EQ(std::regex_search(text, std::regex("\\b1\\s+W+\u2026")), !c.namesWhole) << text;
        for (const char* value : {"No.", "Symbol rate", "Service ID", "11494 H", "22000", "65535"})
            EXPECT_EQ(text.find(value) != std::string::npos, c.numbersWhole) << value << "\n" << text;
        EXPECT_NE(text.find("Page 1 of 1"), std::string::npos) << text;
    }
}

} // namespace
} // namespace velmor2::test
