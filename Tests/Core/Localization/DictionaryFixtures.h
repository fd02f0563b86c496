#pragma once
// Small dictionary workbooks in both spreadsheet forms, written by the tests.

#include "Tests/Support/FileContents.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace loctest {

using Rows = std::vector<std::vector<std::string>>;

// One "Row" per entry, one "Cell" with a "Data" per text of the entry; a
// text given as "<raw>..." is placed in the cell as written.
inline std::string Workbook(const Rows& rows, bool openOfficeForm) {
    const std::string sheet = openOfficeForm ? "ss:Worksheet" : "Worksheet";
    std::string xml =
        "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <DocumentProperties><Author>tests</Author></DocumentProperties>\n"
        " <" +
        sheet + " ss:Name=\"Sheet1\">\n  <Table>\n   <Column ss:Width=\"200\"/>\n";
    for (const auto& row : rows) {
        xml += "   <Row>";
        for (const std::string& cell : row) {
            if (cell.rfind("<raw>", 0) == 0)
                xml += cell.substr(5);
            else
                xml += "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    xml += "  </Table>\n  <WorksheetOptions/>\n </" + sheet + ">\n</Workbook>\n";
    return xml;
}

}  // namespace loctest
