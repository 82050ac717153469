#pragma once
// A contact's history as text, for the exports: one year a line,
// "2025 喪中 送=年賀状,寒中見舞い 受=年賀状" (each part there only when it holds something).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "address/Contact.h"

std::string YearText(int year, const YearRecord& record);
// nullopt when the line does not start with a year or holds a part that does not read.
std::optional<std::pair<int, YearRecord>> YearFromText(std::string_view line);

// Every year with something in it, one line each (LF between them).
std::string HistoryText(const std::map<int, YearRecord>& history);
// The years of HistoryText; a line that does not read is left out and counted in badLines.
std::map<int, YearRecord> HistoryFromText(std::string_view text, size_t& badLines);
