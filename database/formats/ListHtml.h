#pragma once
// The lists of a ListDocument as one self-contained web page: UTF-8, an inline style sheet, no
// script, a <table> with its <thead> per list. On a narrow screen (a phone) each row becomes a
// block of its own that wraps within the screen's width, its values labelled.
#include "database/formats/ListDocument.h"

#include <string>
#include <string_view>

namespace velmor2
{

[[nodiscard]] std::string ListDocumentHtml(const ListDocument& doc);

// Text for HTML: & < > " ' as character references, each control character (which HTML cannot
// carry as text) as a visible \xHH in a span of class "ctl", and bytes that are not UTF-8 as
// U+FFFD, so that the page is UTF-8 whatever it is given.
void AppendHtmlText(std::string& out, std::string_view utf8);

} // namespace velmor2
