/*
 * Decides whether a double-clicked leaf stands for a file or a phrase, and builds the path that
 * goes with it.
 */
#include "browsers/TextPick.h"

std::string JoinFolderPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder adds no separator, so the result is the bare name and not a path from the
    // root.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool NamesTextFile(std::string_view label)
{
    return label.find(".txt") != std::string_view::npos || label.find(".TXT") != std::string_view::npos;
}

TextPick PickForLeaf(std::string_view folder, std::string_view leafShiftJis, std::string_view parentLabel)
{
    if (NamesTextFile(parentLabel))
        return {TextPickKind::File, {}, JoinFolderPath(folder, parentLabel)};
    return {TextPickKind::Phrase, std::string(leafShiftJis), JoinFolderPath(folder, kPhraseMarkerName)};
}
