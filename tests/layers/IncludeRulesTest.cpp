// The layering of the sources, read from their #include lines: every folder includes only the
// folders below it, the batch tool stays clear of the windows, only the benchmarks that measure
// the card window reach into the editor, and no two files need each other (a header and its
// source count as one file, so a .cpp including a header that includes its own header back is a
// circle too).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lower layers first. A folder may include its own headers and those of folders of a lower rank;
// folders of the same rank are neighbours that do not include each other.
const std::map<std::string, int> kLayerRank = {
    {"imaging", 0},   {"codecs", 1},  {"model", 2}, {"address", 3}, {"platform", 4}, {"text", 5},
    {"design", 5},    {"carddav", 5}, {"card", 6},  {"output", 7},  {"editor", 8},   {"browsers", 8},
    {"addressui", 8}, {"cli", 9},     {"app", 10},  {"", 11},  // src/main.cpp
};

// What the batch tool must never build on: it runs without the program's windows.
const std::set<std::string> kBarredFromCli = {"editor", "addressui", "app"};

// Circles that were there before this check and are being taken apart, named as FindCircles
// names them. A circle not listed fails, and so does a listed one that is gone or has grown, so
// this list only shrinks.
const std::set<std::string> kKnownCircles = {};

// The benchmarks that measure the card window itself (dragging, undo through the window).
const std::set<std::string> kCardWindowBenchmarks = {"editor_drag.cpp", "undo_redo.cpp"};

struct Include {
    std::string from;  // path below the source root, e.g. "card/CardItems.cpp"
    std::string to;  // as written, e.g. "model/CHagiroDoc.h"
};

const fs::path& SourceDir()
{
    static const fs::path dir(HAGIRO_SOURCE_DIR);
    return dir;
}

// The name in a line `#include "name"` (spaces allowed around the '#' and the word), or empty.
// Read by hand: GCC 12 warns inside std::regex at -O2, and warnings are errors here.
std::string QuotedInclude(const std::string& line)
{
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return {};
    at = line.find_first_not_of(" \t", at + 1);
    static const std::string kWord = "include";
    if (at == std::string::npos || line.compare(at, kWord.size(), kWord) != 0)
        return {};
    at = line.find_first_not_of(" \t", at + kWord.size());
    if (at == std::string::npos || line[at] != '"')
        return {};
    const size_t end = line.find('"', at + 1);
    return end == std::string::npos || end == at + 1 ? std::string() : line.substr(at + 1, end - at - 1);
}

std::vector<std::string> QuotedIncludes(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> found;
    std::string text;
    while (std::getline(in, text))
        if (std::string name = QuotedInclude(text); !name.empty())
            found.push_back(std::move(name));
    return found;
}

std::vector<Include> IncludesBelow(const fs::path& root)
{
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        for (std::string& to : QuotedIncludes(entry.path()))
            all.push_back({from, std::move(to)});
    }
    std::sort(all.begin(), all.end(),
              [](const Include& a, const Include& b) { return std::tie(a.from, a.to) < std::tie(b.from, b.to); });
    return all;
}

// The folder a path below src/ lies in ("" for a file at the top).
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A header and its source as one unit: "card/CardItems".
std::string UnitOf(const std::string& path)
{
    return fs::path(path).replace_extension().generic_string();
}

std::string Describe(const std::vector<std::string>& faults)
{
    std::ostringstream out;
    for (const std::string& fault : faults)
        out << "\n  " << fault;
    return out.str();
}

// Every circle through the units: each group of units that reach one another, named by its
// units in name order, "a <-> b <-> c" (Tarjan's strongly connected components).
std::set<std::string> FindCircles(const std::map<std::string, std::set<std::string>>& graph)
{
    struct Visit {
        int index;
        int low;
        bool onStack;
    };
    std::map<std::string, Visit> visits;
    std::vector<std::string> stack;
    std::set<std::string> circles;
    int next = 0;

    auto visit = [&](auto&& self, const std::string& unit) -> void {
        visits[unit] = {next, next, true};
        ++next;
        stack.push_back(unit);
        if (const auto edges = graph.find(unit); edges != graph.end()) {
            for (const std::string& to : edges->second) {
                if (!visits.contains(to)) {
                    self(self, to);
                    visits[unit].low = std::min(visits[unit].low, visits[to].low);
                } else if (visits[to].onStack) {
                    visits[unit].low = std::min(visits[unit].low, visits[to].index);
                }
            }
        }
        if (visits[unit].low != visits[unit].index)
            return;
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            visits[member].onStack = false;
            group.insert(member);
        } while (member != unit);
        if (group.size() < 2)
            return;
        std::string name;
        for (const std::string& each : group)
            name += (name.empty() ? "" : " <-> ") + each;
        circles.insert(name);
    };
    for (const auto& [unit, edges] : graph)
        if (!visits.contains(unit))
            visit(visit, unit);
    return circles;
}

TEST(IncludeRules, EveryFolderIncludesOnlyTheLayersBelowIt)
{
    std::vector<std::string> faults;
    for (const Include& inc : IncludesBelow(SourceDir() / "src")) {
        const std::string from = FolderOf(inc.from);
        const std::string to = FolderOf(inc.to);
        if (to.empty() || from == to)
            continue;
        const auto fromRank = kLayerRank.find(from);
        const auto toRank = kLayerRank.find(to);
        if (fromRank == kLayerRank.end() || toRank == kLayerRank.end()) {
            faults.push_back(inc.from + " includes " + inc.to +
                             ": a folder without a layer (give it its rank in kLayerRank)");
        } else if (toRank->second >= fromRank->second) {
            faults.push_back(inc.from + " includes " + inc.to + ": " + to + " is not below " + from);
        } else if (from == "cli" && kBarredFromCli.contains(to)) {
            faults.push_back(inc.from + " includes " + inc.to + ": the batch tool builds on no window");
        }
    }
    EXPECT_TRUE(faults.empty()) << "have " << faults.size()
                                << " includes against the layers, want none:" << Describe(faults);
}

TEST(IncludeRules, OnlyTheCardWindowBenchmarksIncludeTheEditor)
{
    std::vector<std::string> faults;
    for (const Include& inc : IncludesBelow(SourceDir() / "bench")) {
        if (FolderOf(inc.to) == "editor" && !kCardWindowBenchmarks.contains(inc.from))
            faults.push_back("bench/" + inc.from + " includes " + inc.to);
    }
    EXPECT_TRUE(faults.empty()) << "have editor headers in benchmarks that do not measure the card window:"
                                << Describe(faults);
}

TEST(IncludeRules, NoTwoFilesNeedEachOther)
{
    std::map<std::string, std::set<std::string>> graph;
    for (const Include& inc : IncludesBelow(SourceDir() / "src")) {
        const std::string from = UnitOf(inc.from);
        const std::string to = UnitOf(inc.to);
        if (from != to)
            graph[from].insert(to);
    }
    std::vector<std::string> added;
    std::vector<std::string> gone;
    const std::set<std::string> circles = FindCircles(graph);
    std::set_difference(circles.begin(), circles.end(), kKnownCircles.begin(), kKnownCircles.end(),
                        std::back_inserter(added));
    std::set_difference(kKnownCircles.begin(), kKnownCircles.end(), circles.begin(), circles.end(),
                        std::back_inserter(gone));
    EXPECT_TRUE(added.empty()) << "have include circles, want none:" << Describe(added);
    EXPECT_TRUE(gone.empty()) << "have known circles that are gone, want them off kKnownCircles:" << Describe(gone);
}

// The search itself: circles are found and named, two roads to one file are no circle.
TEST(IncludeRules, CircleSearchFindsCirclesOnly)
{
    EXPECT_EQ(FindCircles({{"c", {"a"}}, {"a", {"b"}}, {"b", {"c"}}}), std::set<std::string>{"a <-> b <-> c"});
    EXPECT_EQ(FindCircles({{"a", {"b", "d"}}, {"b", {"a"}}, {"d", {"e"}}, {"e", {"d"}}}),
              (std::set<std::string>{"a <-> b", "d <-> e"}));
    EXPECT_TRUE(FindCircles({{"a", {"b", "c"}}, {"b", {"c"}}}).empty());
}

}  // namespace
