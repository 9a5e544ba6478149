// The report as one self-contained HTML page: each section's chart as inline
// SVG (drawn by the same Qt Charts code as the Report window) and its table.
// Needs no display: without an application it makes one on the offscreen
// platform for as long as it draws, so the batch program writes the page too.
#pragma once

#include <filesystem>
#include <string>

#include "generationreport.h"

namespace tarvex::ui {

// The page's text, UTF-8.
std::string ReportPageHtml(const GenerationReport& report);
// Writes the page; the reason when it could not, else empty.
std::string WriteReportPage(const GenerationReport& report, const std::filesystem::path& file);

}  // namespace tarvex::ui
