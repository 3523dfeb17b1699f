// The check both drawing-reading fuzz targets make of the HTML written from the table they
// read: the CF_HTML header and offsets hold, and the fragment is one well-formed table with the
// model's rows whose cells tile its columns.
#pragma once

#include <string>
#include <string_view>

#include "app/html/html_writer.h"
#include "app/table/table_model.h"
#include "fuzz_check.h"
#include "support/html_table_reader.h"

namespace fuzz_html {

inline void CheckHtmlOfModel(const app::TableModel& model, bool quote) {
  const std::string html = app::BuildHtmlClipboard(model, quote);
  testsupport::CfHtmlOffsets offsets;
  const std::string header_error = testsupport::CheckCfHtml(html, offsets);
  FUZZ_CHECK(header_error.empty(), header_error.c_str());
  const std::string_view fragment = std::string_view(html).substr(
      offsets.start_fragment, offsets.end_fragment - offsets.start_fragment);
  testsupport::HtmlTableRead table = testsupport::ReadHtmlTable(fragment);
  FUZZ_CHECK(table.error.empty(), table.error.c_str());
  FUZZ_CHECK(table.rows.size() == model.rows, "the HTML has another number of rows");
  const std::string place_error = testsupport::PlaceCells(table, model.columns);
  FUZZ_CHECK(place_error.empty(), place_error.c_str());
}

}  // namespace fuzz_html
